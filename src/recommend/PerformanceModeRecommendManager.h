#pragma once

#include "model/editing/ChordsetDataFocusManager.h"
#include "model/editing/StepDataFocusManager.h"
#include "recommend/ChordRecommendModeManager.h"
#include "recommend/RecommendationList.h"
#include "recommend/RecordModeManager.h"
#include "recommend/StandardFilterModeManager.h"

#include <array>

namespace chord_velvane
{

/** Performance mode: two panes of recommendations. The left pane (0) starts from the selected
    chord-stock chord; choosing a chord in one pane fills the other pane with the recommendations
    for it. Each pane keeps its follow-ups and its voicings, so that switching its filter mode
    needs no new lookup. With recording on, every choice is also written into the chord stock,
    one slot after another. Active only while the recommendation mode is Performance; the panes
    persist while the editor is closed. Message thread only. */
class PerformanceModeRecommendManager : public Observable<PerformanceModeRecommendManager>
    , private BaseStepData::Listener
    , private ChordRecommendModeManager::Listener
    , private ChordsetDataFocusManager::Listener
    , private StepDataFocusManager::Listener
    , private StandardFilterModeManager::Listener
    , private RecordModeManager::Listener
{
public:
    static constexpr int numPanes = 2;
    static constexpr int noPane = 2;

    struct Listener : ListenerInterface
    {
        virtual void paneChanged (int /*pane*/) {}
    };

    PerformanceModeRecommendManager (ChordRecommendModeManager& modeManager,
                                     ChordsetDataFocusManager& chordsetFocus,
                                     StepDataFocusManager& stepFocus);
    ~PerformanceModeRecommendManager() override;

    /** The chord in a slot of a pane's shown list (page * 16 + button position), adding empty
        slots up to it if needed; null for a pane other than 0 or 1 or a negative index. */
    std::shared_ptr<BaseStepData> getPerformanceChord (int pane, int index);

    /** The number of chords a pane shows; 0 for a pane other than 0 or 1. */
    int getNumShown (int pane) const noexcept;

    /** A pane's filter mode ("Velvane" or "Voicing"); a pane outside 0..1 is taken as pane 1. */
    StandardFilterModeManager& getFilterModeManager (int pane) noexcept;

    /** The pane to highlight: the one that last received recommendations if it shows any, else
        the other one if it shows any, else noPane. */
    int getActivePane() const noexcept;

    RecordModeManager& getRecordModeManager() noexcept { return recordModeManager; }

private:
    struct Pane
    {
        StandardFilterModeManager filterMode;
        RecommendationList shown, followUps, voicings;
    };

    void stepDataChanged (BaseStepData& chord) override;
    void recommendModeChanged (int newMode) override;
    void focusedChordsChanged() override;
    void focusChanged() override;
    void filterModeChanged (StandardFilterModeManager& changed) override;
    void recordModeChanged (bool isRecording) override;

    bool isPerformanceMode() const noexcept;
    static bool isValidPane (int pane) noexcept { return pane == 0 || pane == 1; }
    int paneShowing (const BaseStepData* chord) const noexcept;
    bool isStockChordFocused() const;

    void startFromChordStock();
    void fillPane (Pane& pane, const juce::Array<int>& notes);
    void recordChoice (const BaseStepData& chosen, int choicePane);
    void startRecording();
    std::shared_ptr<BaseStepData> recordingSeed() const;
    void notifyPaneChanged (int pane);

    ChordRecommendModeManager& modeManager;
    ChordsetDataFocusManager& chordsetFocus;
    StepDataFocusManager& stepFocus;
    int lastPane = 0;
    RecordModeManager recordModeManager;
    std::array<Pane, numPanes> panes;
    std::shared_ptr<BaseStepData> lastFocusedItem;
    std::shared_ptr<BaseStepData> lastFocusedChord;
    bool busy = false;

    JUCE_DECLARE_NON_COPYABLE (PerformanceModeRecommendManager)
};

} // namespace chord_velvane
