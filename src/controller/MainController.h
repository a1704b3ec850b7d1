#pragma once

#include "engine/MidiMessageBridge.h"
#include "engine/MidiMessageBroadcaster.h"
#include "model/ChordsetArrayData.h"
#include "model/editing/ChordsetDataSelector.h"
#include "model/editing/SequenceDataSelector.h"
#include "model/SequenceDataList.h"

#include <array>
#include <memory>
#include <optional>

namespace chord_velvane
{

class BaseStepData;
class ChordsetDataFocusManager;
class ChordRecommendFilterManager;
class ChordRecommendModeManager;
class PageStateManager;
class PerformanceModeRecommendManager;
class SequenceDataFocusManager;
class StepDataFocusManager;

/** The plug-in instance's coordinator on the message thread: maps incoming MIDI keys to chord
    triggers, page turns and stock-slot selections; keeps the working sequence and chordset in
    step with the library selections; holds the host-saved state. */
class MainController : public ChordsetArrayData::Listener
    , public MidiMessageBroadcaster::Listener
    , public SequenceDataSelector::Listener
    , public ChordsetDataSelector::Listener
{
public:
    static constexpr const char* noteOnTransactionName = "MainController: Note On";
    static constexpr const char* stateTag = "KestrixVelvanePluginState";

    MainController (std::shared_ptr<juce::UndoManager> undoManager,
                    SequenceDataList& sequenceDataList,
                    ChordsetArrayData& chordsetArrayData,
                    MidiMessageBroadcaster& midiMessageBroadcaster,
                    MidiMessageBridge& midiMessageBridge,
                    SequenceDataSelector& sequenceDataSelector,
                    SequenceDataFocusManager& sequenceDataFocusManager,
                    ChordsetDataSelector& chordsetDataSelector,
                    ChordsetDataFocusManager& chordsetDataFocusManager,
                    StepDataFocusManager& stepDataFocusManager,
                    ChordRecommendModeManager& chordRecommendModeManager,
                    ChordRecommendFilterManager& chordRecommendFilterManager,
                    PerformanceModeRecommendManager& performanceModeRecommendManager,
                    PageStateManager& pageStateManager,
                    std::array<PageStateManager*, 2> pmPageStateManagers);
    ~MainController() override;

    //==============================================================================
    void handleMidiMessages (const juce::Array<juce::MidiMessage>& messages) override;
    void selectionChanged (SequenceDataSelector&, bool duringUndoRedo) override;
    void selectionChanged (ChordsetDataSelector&, bool duringUndoRedo) override;

    /** Called by the shared controller once the library has been loaded. */
    void startupCompleted();

    /** Makes chord-stock slot 0 the edit focus, as at the end of start-up. */
    void focusFirstStockSlot();

    //==============================================================================
    /** Schedules the chord's notes as held chord triggers from the source, each note after
        beginning the named transaction. */
    void triggerChord (NoteSourceTag source, const juce::Array<int>& noteNumbers, const juce::String& transactionName);

    /** Ends the source's sounding notes and closes the gesture with "Empty Transaction". */
    void releaseSource (NoteSourceTag source);

    /** The tag that notes triggered by input key k carry. */
    NoteSourceTag getKeySource (int noteNumber) const noexcept;

    //==============================================================================
    // Host-saved state
    void getStateInformation (juce::MemoryBlock& destination);
    void setStateInformation (const void* data, int sizeInBytes);
    void updateStateXml();
    void restoreFromStateXml();
    const juce::XmlElement* getStateXml() const noexcept { return stateXml.get(); }

private:
    void handleNoteOn (int key);
    void handleNoteOff (int key);
    void triggerStockSlot (int key);
    void turnPage (int delta);
    void triggerRecommendation (int key, std::shared_ptr<BaseStepData> chord);

    /** A recommendation list (the Standard list, or Performance pane 0 or 1) and a position on
        its current page. */
    static constexpr int standardList = -1;
    struct ListPosition
    {
        int list;
        int indexOnPage;
    };

    std::optional<ListPosition> listPositionForKey (int key) const;
    std::shared_ptr<BaseStepData> recommendationForKey (int key) const;
    std::shared_ptr<BaseStepData> itemOnCurrentPage (int list, int indexOnPage) const;
    PageStateManager& pagesOf (int list) const;
    static int itemsPerPageOf (int list) noexcept;
    int pageKeysList() const;

    void reloadWorkingSequence();
    void reloadWorkingChordset();

    std::shared_ptr<juce::UndoManager> undoManager;
    SequenceDataList& sequenceDataList;
    ChordsetArrayData& chordsetArrayData;
    MidiMessageBroadcaster& midiMessageBroadcaster;
    MidiMessageBridge& midiMessageBridge;
    SequenceDataSelector& sequenceDataSelector;
    SequenceDataFocusManager& sequenceDataFocusManager;
    ChordsetDataSelector& chordsetDataSelector;
    ChordsetDataFocusManager& chordsetDataFocusManager;
    StepDataFocusManager& stepDataFocusManager;
    ChordRecommendModeManager& chordRecommendModeManager;
    ChordRecommendFilterManager& chordRecommendFilterManager;
    PerformanceModeRecommendManager& performanceModeRecommendManager;
    PageStateManager& pageStateManager;
    std::array<PageStateManager*, 2> pmPageStateManagers;

    /** One byte per key: their addresses are the 128 source tags, unique to this controller. */
    std::array<char, 128> keySources {};

    /** The recommendation each held recommendation key triggered, to clear the override it set. */
    std::array<std::shared_ptr<BaseStepData>, 128> heldRecommendations;

    std::unique_ptr<juce::XmlElement> stateXml;

    JUCE_DECLARE_NON_COPYABLE (MainController)
};

} // namespace chord_velvane
