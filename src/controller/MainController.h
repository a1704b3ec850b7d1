#pragma once

#include "engine/MidiMessageBridge.h"
#include "engine/MidiMessageBroadcaster.h"
#include "model/ChordsetArrayData.h"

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
class StepDataFocusManager;

/** The plug-in instance's MIDI input on the message thread: maps incoming keys to chord
    triggers, page turns and stock-slot selections, and holds the trigger and release procedure
    that every chord sounded from the model goes through.

    The notes of host keys are scheduled by the audio thread itself, from the table of what each
    key plays that this controller publishes (publishHostKeyChords); when the keys reach the
    message thread, the controller does everything else a key does (undo transactions, focus,
    override, page turns) and publishes the table again, so the next key plays from the lists as
    this one left them. */
class MainController : public ChordsetArrayData::Listener
    , public MidiMessageBroadcaster::Listener
{
public:
    static constexpr const char* noteOnTransactionName = "MainController: Note On";

    MainController (std::shared_ptr<juce::UndoManager> undoManager,
                    ChordsetArrayData& chordsetArrayData,
                    MidiMessageBroadcaster& midiMessageBroadcaster,
                    MidiMessageBridge& midiMessageBridge,
                    HostKeyChordPublisher& hostKeyChordPublisher,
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

    //==============================================================================
    /** Schedules the chord's notes as held chord triggers from the source, each note after
        beginning the named transaction. */
    void triggerChord (NoteSourceTag source, const juce::Array<int>& noteNumbers, const juce::String& transactionName);

    /** Ends the source's sounding notes and closes the gesture with "Empty Transaction". */
    void releaseSource (NoteSourceTag source);
    /** Ends every note of a source that goes away, started or not (MidiMessageBridge::silence). */
    void silenceSource (NoteSourceTag source);

    /** The tag that notes triggered by input key k carry. */
    NoteSourceTag getKeySource (int noteNumber) const noexcept;

    /** What every input key plays now, in the maps of the current mode. */
    HostKeyChords makeHostKeyChords() const;

    /** Hands makeHostKeyChords to the audio thread. */
    void publishHostKeyChords();

    //==============================================================================
    /** What a range of input keys does. */
    enum class KeyAction
    {
        playStockSlot,
        previousPage,
        nextPage,
        playRecommendation
    };

    /** The recommendation list a key range plays: the Standard list, or Performance pane 0 or 1. */
    static constexpr int standardList = -1;

    /** One row of the key maps: keys first..last do the action while the maps of that mode are
        in use (Standard, Performance or both); for recommendation keys, list names the list. */
    struct KeyMapRow
    {
        enum Maps
        {
            bothMaps,
            standardMap,
            performanceMap
        };

        int firstKey, lastKey;
        Maps maps;
        KeyAction action;
        int list;
    };

private:
    /** The row of the maps in use that holds the key, if any. */
    std::optional<KeyMapRow> findKeyMapRow (int key) const;

    void handleNoteOn (int key);
    void handleNoteOff (int key);
    void triggerStockSlot (int slot);
    void turnPage (int delta);
    void triggerRecommendation (int key, std::shared_ptr<BaseStepData> chord);
    std::shared_ptr<BaseStepData> chordOfKey (int key) const;
    void beginKeyTransaction (const juce::Array<int>& noteNumbers);

    std::shared_ptr<BaseStepData> itemOnCurrentPage (int list, int indexOnPage) const;
    PageStateManager& pagesOf (int list) const;
    static int itemsPerPageOf (int list) noexcept;
    bool usesStandardMap() const noexcept;
    int pageKeysList() const;

    std::shared_ptr<juce::UndoManager> undoManager;
    ChordsetArrayData& chordsetArrayData;
    MidiMessageBroadcaster& midiMessageBroadcaster;
    MidiMessageBridge& midiMessageBridge;
    HostKeyChordPublisher& hostKeyChordPublisher;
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

    JUCE_DECLARE_NON_COPYABLE (MainController)
};

} // namespace chord_velvane
