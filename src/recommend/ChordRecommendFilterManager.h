#pragma once

#include "model/editing/ChordsetDataFocusManager.h"
#include "recommend/ChordRecommendModeManager.h"
#include "recommend/RecommendationList.h"
#include "recommend/StandardFilterModeManager.h"

namespace chord_velvane
{

class SequenceDataFocusManager;

/** The Standard-mode recommendation list: the chords that may follow the selected chord-stock
    chord ("Velvane") or its other root-position voicings ("Voicing"). The list follows the
    chord-stock selection, that chord's notes, the filter mode and the recommendation mode; it is
    left untouched while Performance mode is selected. Message thread only. */
class ChordRecommendFilterManager : public Observable<ChordRecommendFilterManager>
    , private BaseStepData::Listener
    , private ChordRecommendModeManager::Listener
    , private ChordsetDataFocusManager::Listener
    , private StandardFilterModeManager::Listener
{
public:
    struct Listener : ListenerInterface
    {
        virtual void recommendationsChanged() {}
    };

    /** The sequence focus is part of the wiring but does not steer the list: selecting a
        sequencer step leaves the recommendations as they are. */
    ChordRecommendFilterManager (ChordRecommendModeManager& modeManager,
                                 SequenceDataFocusManager& sequenceFocus,
                                 ChordsetDataFocusManager& chordsetFocus);
    ~ChordRecommendFilterManager() override;

    int getNumRecommendations() const noexcept { return recommendations.getCount(); }

    /** The chord in a slot of the list (page * 32 + button position), adding empty slots up to
        it if needed; null for a negative index. */
    std::shared_ptr<BaseStepData> getRecommendedChord (int index) { return recommendations.getSlot (index); }

    StandardFilterModeManager& getFilterModeManager() noexcept { return filterModeManager; }

private:
    void stepDataChanged (BaseStepData& chord) override;
    void recommendModeChanged (int newMode) override;
    void focusedChordsChanged() override;
    void filterModeChanged (StandardFilterModeManager&) override;

    bool isStandardMode() const noexcept;
    void rebuild();

    ChordRecommendModeManager& modeManager;
    ChordsetDataFocusManager& chordsetFocus;
    StandardFilterModeManager filterModeManager;
    RecommendationList recommendations;
    bool resettingFilterMode = false;

    JUCE_DECLARE_NON_COPYABLE (ChordRecommendFilterManager)
};

} // namespace chord_velvane
