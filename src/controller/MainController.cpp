#include "controller/MainController.h"

#include "model/editing/ChordsetDataFocusManager.h"
#include "model/editing/SequenceDataFocusManager.h"
#include "model/editing/StepDataFocusManager.h"
#include "model/editing/UndoConvention.h"
#include "plugin/PluginStateChunk.h"
#include "recommend/ChordRecommendFilterManager.h"
#include "recommend/ChordRecommendModeManager.h"
#include "recommend/PageStateManager.h"
#include "recommend/PerformanceModeRecommendManager.h"
#include "recommend/RecommendationPageCounter.h"

namespace chord_velvane
{

namespace
{
    // Input key map
    constexpr int firstStockKey = 48, lastStockKey = 60;
    constexpr int previousPageKey = 69, nextPageKey = 71;
    constexpr int firstStandardKey = 72, lastStandardKey = 103;
    constexpr int firstLeftPaneKey = 72, lastLeftPaneKey = 87;
    constexpr int firstRightPaneKey = 96, lastRightPaneKey = 111;
    constexpr int chordTriggerVelocity = 100;

    bool isIn (int key, int first, int last) noexcept { return key >= first && key <= last; }

    const juce::Identifier selectedChordsetNameId ("SelectedChordsetName");
    const juce::Identifier selectedSequenceNameId ("SelectedSequenceName");
    const juce::Identifier chordsetDataType ("ChordsetData");
    const juce::Identifier sequenceDataType ("SequenceData");
}

MainController::MainController (std::shared_ptr<juce::UndoManager> undo,
                                SequenceDataList& sequences,
                                ChordsetArrayData& chordsets,
                                MidiMessageBroadcaster& broadcaster,
                                MidiMessageBridge& bridge,
                                SequenceDataSelector& sequenceSelector,
                                SequenceDataFocusManager& sequenceFocus,
                                ChordsetDataSelector& chordsetSelector,
                                ChordsetDataFocusManager& chordsetFocus,
                                StepDataFocusManager& stepFocus,
                                ChordRecommendModeManager& modeManager,
                                ChordRecommendFilterManager& filterManager,
                                PerformanceModeRecommendManager& performanceManager,
                                PageStateManager& standardPages,
                                std::array<PageStateManager*, 2> performancePages)
    : undoManager (std::move (undo))
    , sequenceDataList (sequences)
    , chordsetArrayData (chordsets)
    , midiMessageBroadcaster (broadcaster)
    , midiMessageBridge (bridge)
    , sequenceDataSelector (sequenceSelector)
    , sequenceDataFocusManager (sequenceFocus)
    , chordsetDataSelector (chordsetSelector)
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
    sequenceDataSelector.addListener (this);
    chordsetDataSelector.addListener (this);
}

MainController::~MainController()
{
    chordsetArrayData.removeListener (this);
    midiMessageBroadcaster.removeListener (this);
    sequenceDataSelector.removeListener (this);
    chordsetDataSelector.removeListener (this);
}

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
        if (message.getRawDataSize() < 3)
            continue;

        const auto status = raw[0] & 0xf0;
        const int key = raw[1] & 0x7f;
        const int velocity = raw[2];

        if (status == 0x90 && velocity > 0)
            handleNoteOn (key);
        else if (status == 0x80 || status == 0x90)
            handleNoteOff (key);
    }
}

void MainController::handleNoteOn (int key)
{
    if (isIn (key, firstStockKey, lastStockKey))
        triggerStockSlot (key);
    else if (key == previousPageKey)
        turnPage (-1);
    else if (key == nextPageKey)
        turnPage (+1);
    else if (auto chord = recommendationForKey (key))
        triggerRecommendation (key, std::move (chord));
}

void MainController::handleNoteOff (int key)
{
    const bool isStockKey = isIn (key, firstStockKey, lastStockKey);
    if (!isStockKey && !listPositionForKey (key).has_value() && heldRecommendations[(size_t) key] == nullptr)
        return;

    releaseSource (getKeySource (key));

    if (auto held = std::exchange (heldRecommendations[(size_t) key], nullptr))
        if (stepDataFocusManager.getOverride() == held)
            stepDataFocusManager.clearOverride();
}

void MainController::triggerStockSlot (int key)
{
    const auto slot = chordsetDataFocusManager.getWorkingChordset()->getChord (key - firstStockKey);
    if (slot == nullptr)
        return;

    triggerChord (getKeySource (key), slot->getNoteNumbers(), noteOnTransactionName);
    stepDataFocusManager.setFocusList ({ slot });
}

void MainController::triggerRecommendation (int key, std::shared_ptr<BaseStepData> chord)
{
    const auto notes = chord->getNoteNumbers();
    triggerChord (getKeySource (key), notes, noteOnTransactionName);

    if (notes.isEmpty())
        return;

    heldRecommendations[(size_t) key] = chord;
    stepDataFocusManager.setOverride (chord);
}

std::optional<MainController::ListPosition> MainController::listPositionForKey (int key) const
{
    if (chordRecommendModeManager.getMode() == ChordRecommendModeManager::standardMode)
    {
        if (isIn (key, firstStandardKey, lastStandardKey))
            return ListPosition { standardList, key - firstStandardKey };

        return std::nullopt;
    }

    if (isIn (key, firstLeftPaneKey, lastLeftPaneKey))
        return ListPosition { 0, key - firstLeftPaneKey };

    if (isIn (key, firstRightPaneKey, lastRightPaneKey))
        return ListPosition { 1, key - firstRightPaneKey };

    return std::nullopt;
}

std::shared_ptr<BaseStepData> MainController::recommendationForKey (int key) const
{
    const auto position = listPositionForKey (key);
    return position.has_value() ? itemOnCurrentPage (position->list, position->indexOnPage) : nullptr;
}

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
    const auto index = pagesOf (list).getCurrentPage() * itemsPerPageOf (list) + indexOnPage;
    return list == standardList ? chordRecommendFilterManager.getRecommendedChord (index)
                                : performanceModeRecommendManager.getPerformanceChord (list, index);
}

int MainController::pageKeysList() const
{
    if (chordRecommendModeManager.getMode() == ChordRecommendModeManager::standardMode)
        return standardList;

    // The page keys turn the pane that is not the active one.
    return performanceModeRecommendManager.getActivePane() == 0 ? 1 : 0;
}

void MainController::turnPage (int delta)
{
    const auto list = pageKeysList();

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
    if (noteNumbers.isEmpty())
        return;

    // Beginning the same transaction once per note is the same as beginning it once. The notes
    // are handed over together: an audio block starting between them would sound the chord in
    // two halves, the second cutting the first.
    beginTransaction (undoManager.get(), transactionName);
    midiMessageBridge.scheduleChord (source, chordTriggerKind, noteNumbers, chordTriggerVelocity, -1.0, 0.0);
}

void MainController::releaseSource (NoteSourceTag source)
{
    midiMessageBridge.release (source);
    beginEmptyTransaction (undoManager.get());
}

//==============================================================================
void MainController::selectionChanged (SequenceDataSelector&, bool duringUndoRedo)
{
    if (!duringUndoRedo)
        reloadWorkingSequence();
}

void MainController::selectionChanged (ChordsetDataSelector&, bool duringUndoRedo)
{
    if (!duringUndoRedo)
        reloadWorkingChordset();
}

void MainController::reloadWorkingSequence()
{
    if (const auto entry = sequenceDataList.findEntryById (sequenceDataSelector.getSelectedId()))
        sequenceDataFocusManager.loadWorkingSequence (*entry->sequence);
}

void MainController::reloadWorkingChordset()
{
    if (const auto entry = chordsetArrayData.findEntryById (chordsetDataSelector.getSelectedId()))
        chordsetDataFocusManager.getWorkingChordset()->copyFrom (*entry->chordset);
}

void MainController::focusFirstStockSlot()
{
    if (const auto slot = chordsetDataFocusManager.getWorkingChordset()->getChord (0))
        stepDataFocusManager.setFocusList ({ slot });
}

void MainController::startupCompleted()
{
    if (stateXml != nullptr)
    {
        restoreFromStateXml();
    }
    else
    {
        reloadWorkingSequence();
        reloadWorkingChordset();
    }

    focusFirstStockSlot();
}

//==============================================================================
void MainController::getStateInformation (juce::MemoryBlock& destination)
{
    updateStateXml();
    if (stateXml != nullptr)
        PluginStateChunk::write (*stateXml, destination);
}

void MainController::setStateInformation (const void* data, int sizeInBytes)
{
    if (data != nullptr && sizeInBytes > 0)
        stateXml = PluginStateChunk::read (data, sizeInBytes);

    restoreFromStateXml();
}

void MainController::updateStateXml()
{
    juce::ValueTree state (stateTag);
    state.setProperty (selectedChordsetNameId, chordsetDataSelector.getSelectedName(), nullptr);
    state.setProperty (selectedSequenceNameId, sequenceDataSelector.getSelectedName(), nullptr);
    state.appendChild (chordsetDataFocusManager.getWorkingChordset()->getTree().createCopy(), nullptr);
    state.appendChild (sequenceDataFocusManager.getWorkingSequence()->getTree().createCopy(), nullptr);
    stateXml = state.createXml();
}

void MainController::restoreFromStateXml()
{
    if (stateXml == nullptr)
        return;

    const auto state = juce::ValueTree::fromXml (*stateXml);
    if (state.hasType (stateTag))
    {
        if (state.hasProperty (selectedChordsetNameId))
            chordsetDataSelector.selectByName (state[selectedChordsetNameId].toString());

        const auto storedChordset = state.getChildWithName (chordsetDataType);
        if (storedChordset.isValid())
            chordsetDataFocusManager.getWorkingChordset()->loadFrom (storedChordset);

        if (state.hasProperty (selectedSequenceNameId))
            sequenceDataSelector.selectByName (state[selectedSequenceNameId].toString());

        const auto storedSequence = state.getChildWithName (sequenceDataType);
        if (storedSequence.isValid())
            sequenceDataFocusManager.getWorkingSequence()->loadFrom (storedSequence);
    }

    undoManager->clearUndoHistory();
}

} // namespace chord_velvane
