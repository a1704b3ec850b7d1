/*
 * Gives host keys their meaning: stock slots, page turns or recommended chords, chosen by a key
 * map that depends on the recommend mode. The audio thread sounds the keys from a table published
 * here, while the message handlers only update focus, override, pages and undo transactions for
 * the same keys. Both sides resolve keys through findKeyMapRow, which keeps what is heard and what
 * is shown in step. Chords triggered by other callers go through triggerChord and the bridge
 * instead, identified by a source tag.
 */
#include "controller/MainController.h"

#include "model/editing/ChordsetDataFocusManager.h"
#include "model/editing/StepDataFocusManager.h"
#include "model/editing/UndoConvention.h"
#include "recommend/ChordRecommendFilterManager.h"
#include "recommend/ChordRecommendModeManager.h"
#include "recommend/PageStateManager.h"
#include "recommend/PerformanceModeRecommendManager.h"
#include "recommend/RecommendationPageCounter.h"

namespace chord_velvane
{

namespace
{
    constexpr int chordTriggerVelocity = 100;

    using Row = MainController::KeyMapRow;
    using Action = MainController::KeyAction;

    /** The input key maps: the stock and page keys work in both maps; the recommendation keys
        play the Standard list, or the two Performance panes. */
    constexpr Row keyMap[] = {
        { 48, 60, Row::bothMaps, Action::playStockSlot, 0 },
        { 69, 69, Row::bothMaps, Action::previousPage, 0 },
        { 71, 71, Row::bothMaps, Action::nextPage, 0 },
        { 72, 103, Row::standardMap, Action::playRecommendation, MainController::standardList },
        { 72, 87, Row::performanceMap, Action::playRecommendation, 0 },
        { 96, 111, Row::performanceMap, Action::playRecommendation, 1 },
    };
}

MainController::MainController (std::shared_ptr<juce::UndoManager> undo,
                                ChordsetArrayData& chordsets,
                                MidiMessageBroadcaster& broadcaster,
                                MidiMessageBridge& bridge,
                                HostKeyChordPublisher& keyChordPublisher,
                                ChordsetDataFocusManager& chordsetFocus,
                                StepDataFocusManager& stepFocus,
                                ChordRecommendModeManager& modeManager,
                                ChordRecommendFilterManager& filterManager,
                                PerformanceModeRecommendManager& performanceManager,
                                PageStateManager& standardPages,
                                std::array<PageStateManager*, 2> performancePages)
    : undoManager (std::move (undo))
    , chordsetArrayData (chordsets)
    , midiMessageBroadcaster (broadcaster)
    , midiMessageBridge (bridge)
    , hostKeyChordPublisher (keyChordPublisher)
    , chordsetDataFocusManager (chordsetFocus)
    , stepDataFocusManager (stepFocus)
    , chordRecommendModeManager (modeManager)
    , chordRecommendFilterManager (filterManager)
    , performanceModeRecommendManager (performanceManager)
    , pageStateManager (standardPages)
    , pmPageStateManagers (performancePages)
{
    chordsetArrayData.addListener (this);
    midiMessageBroadcaster.addListener (this);
}

MainController::~MainController()
{
    chordsetArrayData.removeListener (this);
    midiMessageBroadcaster.removeListener (this);
}

// The address of a key's element serves as its tag, so it is distinct for each of the 128 keys and
// stays valid as long as this controller. The mask keeps the index in range.
NoteSourceTag MainController::getKeySource (int noteNumber) const noexcept
{
    return &keySources[(size_t) (noteNumber & 0x7f)];
}

//==============================================================================
void MainController::handleMidiMessages (const juce::Array<juce::MidiMessage>& messages)
{
    for (const auto& message : messages)
    {
        const auto* raw = message.getRawData();
        // Three bytes are read below, so shorter messages such as program changes are skipped.
        if (message.getRawDataSize() < 3)
            continue;

        // Dropping the low four bits removes the channel: 0x90 and 0x93 are both note-ons, so all
        // channels act alike.
        const auto status = raw[0] & 0xf0;
        const int key = raw[1] & 0x7f;
        const int velocity = raw[2];

        // By MIDI convention a note-on with velocity 0 is a note-off, which the second branch
        // picks up through status 0x90.
        if (status == 0x90 && velocity > 0)
            handleNoteOn (key);
        else if (status == 0x80 || status == 0x90)
            handleNoteOff (key);
    }

    // Runs once per batch, after all its keys have acted, so a page turn within the batch is
    // reflected in the table. It also runs when no message was a note.
    publishHostKeyChords();
}

// Gives the chord a key would play now, or null for page keys, unmapped keys and empty positions.
// Key 50, for example, is stock slot 2. It has to select chords the same way as handleNoteOn.
std::shared_ptr<BaseStepData> MainController::chordOfKey (int key) const
{
    const auto row = findKeyMapRow (key);
    if (!row.has_value())
        return nullptr;

    if (row->action == Action::playStockSlot)
        return chordsetDataFocusManager.getWorkingChordset()->getChord (key - row->firstKey);

    if (row->action == Action::playRecommendation)
        return itemOnCurrentPage (row->list, key - row->firstKey);

    return nullptr;
}

HostKeyChords MainController::makeHostKeyChords() const
{
    HostKeyChords table;

    for (int key = 0; key < HostKeyChords::numKeys; ++key)
    {
        if (const auto chord = chordOfKey (key))
        {
            auto& entry = table.keys[(size_t) key];
            // Notes beyond the entry's capacity are dropped, and keys without a chord keep their
            // default entry.
            for (const auto noteNumber : chord->getNoteNumbers())
                if (entry.noteCount < HostKeyChords::maxNotesPerChord)
                    entry.notes[(size_t) entry.noteCount++] = noteNumber;
        }
    }
    return table;
}

void MainController::publishHostKeyChords()
{
    hostKeyChordPublisher.publish (makeHostKeyChords());
}

bool MainController::usesStandardMap() const noexcept
{
    return chordRecommendModeManager.getMode() == ChordRecommendModeManager::standardMode;
}

std::optional<MainController::KeyMapRow> MainController::findKeyMapRow (int key) const
{
    const auto mapInUse = usesStandardMap() ? Row::standardMap : Row::performanceMap;

    // Rows usable in the same mode do not overlap, so their order is irrelevant. Key 100 is item
    // 28 of the page in the standard map but item 4 of pane 1 in the performance map; keys 88 to
    // 95 do nothing in the latter.
    for (const auto& row : keyMap)
        if ((row.maps == Row::bothMaps || row.maps == mapInUse) && key >= row.firstKey && key <= row.lastKey)
            return row;

    return std::nullopt;
}

void MainController::handleNoteOn (int key)
{
    const auto row = findKeyMapRow (key);
    if (!row.has_value())
        return;

    switch (row->action)
    {
        case Action::playStockSlot: triggerStockSlot (key - row->firstKey); break;
        case Action::previousPage: turnPage (-1); break;
        case Action::nextPage: turnPage (+1); break;
        case Action::playRecommendation:
            // A position with no chord is ignored, leaving the current override as it is.
            if (auto chord = itemOnCurrentPage (row->list, key - row->firstKey))
                triggerRecommendation (key, std::move (chord));
            break;
    }
}

void MainController::handleNoteOff (int key)
{
    // The row is looked up in the current mode, which may differ from the one in force when the
    // key went down; heldRecommendations covers that gap.
    const auto row = findKeyMapRow (key);
    const bool isPlayingKey = row.has_value() && (row->action == Action::playStockSlot || row->action == Action::playRecommendation);

    // A recommendation key still held from before a mode change is released too.
    if (!isPlayingKey && heldRecommendations[(size_t) key] == nullptr)
        return;

    // The audio thread has already ended the key's notes.
    beginEmptyTransaction (undoManager.get());

    // The slot is emptied first, so a repeated note-off finds nothing. The override goes only if
    // it is still this key's chord: after pressing 72 and then 74, releasing 72 leaves the chord
    // of 74 in place, provided the two differ.
    if (auto held = std::exchange (heldRecommendations[(size_t) key], nullptr))
        if (stepDataFocusManager.getOverride() == held)
            stepDataFocusManager.clearOverride();
}

void MainController::triggerStockSlot (int slot)
{
    // An empty slot changes neither the focus nor the undo transaction.
    const auto chord = chordsetDataFocusManager.getWorkingChordset()->getChord (slot);
    if (chord == nullptr)
        return;

    beginKeyTransaction (chord->getNoteNumbers());
    stepDataFocusManager.setFocusList ({ chord });
}

void MainController::triggerRecommendation (int key, std::shared_ptr<BaseStepData> chord)
{
    const auto notes = chord->getNoteNumbers();
    beginKeyTransaction (notes);

    // A chord without notes starts no transaction and never becomes the override.
    if (notes.isEmpty())
        return;

    // Both places must hold the same pointer, because handleNoteOff compares identity, not notes.
    // The shared pointer also keeps the chord alive if its list is rebuilt while the key is down.
    heldRecommendations[(size_t) key] = chord;
    stepDataFocusManager.setOverride (chord);
}

// Apart from standardList, the number indexes the two performance panes directly and so must be 0
// or 1.
PageStateManager& MainController::pagesOf (int list) const
{
    return list == standardList ? pageStateManager : *pmPageStateManagers[(size_t) list];
}

int MainController::itemsPerPageOf (int list) noexcept
{
    return list == standardList ? RecommendationPageCounter::standardItemsPerPage
                                : RecommendationPageCounter::performanceItemsPerPage;
}

std::shared_ptr<BaseStepData> MainController::itemOnCurrentPage (int list, int indexOnPage) const
{
    // Converts a position on the visible page into one in the whole list: with 16 items per page,
    // position 3 on page 2 would be index 35.
    const auto index = pagesOf (list).getCurrentPage() * itemsPerPageOf (list) + indexOnPage;
    return list == standardList ? chordRecommendFilterManager.getRecommendedChord (index)
                                : performanceModeRecommendManager.getPerformanceChord (list, index);
}

int MainController::pageKeysList() const
{
    if (usesStandardMap())
        return standardList;

    // The page keys turn the pane that is not the active one.
    return performanceModeRecommendManager.getActivePane() == 0 ? 1 : 0;
}

void MainController::turnPage (int delta)
{
    const auto list = pageKeysList();

    // Drops the override if its chord is on the page being left. This must happen before stepPage,
    // since itemOnCurrentPage would otherwise search the new page. The held entry remains, and its
    // later note-off finds the override already gone.
    if (const auto overrideItem = stepDataFocusManager.getOverride())
        for (int i = 0; i < itemsPerPageOf (list); ++i)
            if (itemOnCurrentPage (list, i) == overrideItem)
            {
                stepDataFocusManager.clearOverride();
                break;
            }

    pagesOf (list).stepPage (delta);
}

//==============================================================================
void MainController::triggerChord (NoteSourceTag source, const juce::Array<int>& noteNumbers, const juce::String& transactionName)
{
    // Without notes, no transaction is started either.
    if (noteNumbers.isEmpty())
        return;

    // Beginning the same transaction once per note is the same as beginning it once. The notes
    // are handed over together: an audio block starting between them would sound the chord in
    // two halves, the second cutting the first.
    beginTransaction (undoManager.get(), transactionName);
    // All notes share one source, which the caller must pass again to silenceSource or
    // releaseSource to end them.
    midiMessageBridge.scheduleChord (source, chordTriggerKind, noteNumbers, chordTriggerVelocity, -1.0, 0.0);
}

void MainController::beginKeyTransaction (const juce::Array<int>& noteNumbers)
{
    // What triggerChord does, but for the notes: the audio thread has scheduled those already.
    if (!noteNumbers.isEmpty())
        beginTransaction (undoManager.get(), noteOnTransactionName);
}

void MainController::silenceSource (NoteSourceTag source)
{
    midiMessageBridge.silence (source);
}

// Unlike silenceSource, this also begins an empty transaction, matching what handleNoteOff does
// for host keys.
void MainController::releaseSource (NoteSourceTag source)
{
    midiMessageBridge.release (source);
    beginEmptyTransaction (undoManager.get());
}

} // namespace chord_velvane
