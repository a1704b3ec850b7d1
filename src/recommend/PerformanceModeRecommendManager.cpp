/*
 * Keeps two panes of recommendations feeding each other. A change to the selected stock chord
 * refills pane 0 and empties pane 1; focusing a chord shown in one pane refills the opposite one
 * and, while recording, also writes that chord into the stock. lastPane remembers which pane was
 * filled last, which decides both the highlight and whether a recorded choice replaces or
 * advances. The busy flag keeps the manager's own stock edits from coming back through its
 * listener callbacks and restarting the panes.
 */
#include "recommend/PerformanceModeRecommendManager.h"

#include "chords/ChordTable.h"
#include "model/ChordData.h"
#include "model/editing/UndoConvention.h"
#include "model/StepData.h"
#include "recommend/ChordStockSelection.h"

namespace chord_velvane
{

namespace
{
    constexpr const char* setChordTransactionName = "PerformanceModeRecommendManager: Set Chord";
    // Chords with fewer notes get no lookup: a stock chord then leaves pane 0 empty, and a focused
    // recommendation leaves the panes as they are.
    constexpr int fewestNotesForRecommendations = 3;
    constexpr int lastStockSlot = ChordsetData::numSlots - 1;

    bool isStockChord (const BaseStepData& item) { return dynamic_cast<const ChordData*> (&item) != nullptr; }
    bool isSequencerStep (const BaseStepData& item) { return dynamic_cast<const StepData*> (&item) != nullptr; }
    // Defined by exclusion, so a plain BaseStepData from elsewhere also passes; focusChanged
    // therefore still asks paneShowing whether a pane really holds it.
    bool isRecommendationChord (const BaseStepData& item) { return !isStockChord (item) && !isSequencerStep (item); }
}

// Only registers; the panes stay empty until a mode, selection or note callback fills them. The
// three managers are held by reference and must outlive this object.
PerformanceModeRecommendManager::PerformanceModeRecommendManager (ChordRecommendModeManager& modeManagerToUse,
                                                                  ChordsetDataFocusManager& chordsetFocusToUse,
                                                                  StepDataFocusManager& stepFocusToUse)
    : modeManager (modeManagerToUse)
    , chordsetFocus (chordsetFocusToUse)
    , stepFocus (stepFocusToUse)
    , recordModeManager (modeManagerToUse)
{
    modeManager.addListener (this);
    chordsetFocus.addListener (this);
    ChordStockSelection::addNoteListener (chordsetFocus, this);
    stepFocus.addListener (this);

    for (auto& pane : panes)
        pane.filterMode.addListener (this);

    recordModeManager.addListener (this);
}

// Undoes each registration made in the constructor, in reverse order, while the members and the
// referenced managers still exist.
PerformanceModeRecommendManager::~PerformanceModeRecommendManager()
{
    recordModeManager.removeListener (this);

    for (auto& pane : panes)
        pane.filterMode.removeListener (this);

    stepFocus.removeListener (this);
    ChordStockSelection::removeNoteListener (chordsetFocus, this);
    chordsetFocus.removeListener (this);
    modeManager.removeListener (this);
}

//==============================================================================
std::shared_ptr<BaseStepData> PerformanceModeRecommendManager::getPerformanceChord (int pane, int index)
{
    return isValidPane (pane) ? panes[(size_t) pane].shown.getSlot (index) : nullptr;
}

int PerformanceModeRecommendManager::getNumShown (int pane) const noexcept
{
    return isValidPane (pane) ? panes[(size_t) pane].shown.getCount() : 0;
}

StandardFilterModeManager& PerformanceModeRecommendManager::getFilterModeManager (int pane) noexcept
{
    return panes[pane == 0 ? 0u : 1u].filterMode;
}

int PerformanceModeRecommendManager::getActivePane() const noexcept
{
    // Maps 0 to 1 and 1 to 0, which holds because lastPane is only ever set to 0 or 1.
    const auto otherPane = 1 - lastPane;

    if (getNumShown (lastPane) > 0)
        return lastPane;

    if (getNumShown (otherPane) > 0)
        return otherPane;

    return noPane;
}

//==============================================================================
bool PerformanceModeRecommendManager::isPerformanceMode() const noexcept
{
    return modeManager.getMode() == ChordRecommendModeManager::performanceMode;
}

// Matches the object itself, not its notes. Each shown list owns its own chord objects and copies
// only contents, so a chord can belong to at most one pane.
int PerformanceModeRecommendManager::paneShowing (const BaseStepData* chord) const noexcept
{
    for (int i = 0; i < numPanes; ++i)
        if (panes[(size_t) i].shown.holdsChord (chord))
            return i;

    return -1;
}

bool PerformanceModeRecommendManager::isStockChordFocused() const
{
    const auto focused = stepFocus.getFocused();
    return !focused.empty() && focused.front() != nullptr && isStockChord (*focused.front());
}

void PerformanceModeRecommendManager::notifyPaneChanged (int pane)
{
    notify ([pane] (Listener& l)
            { l.paneChanged (pane); });
}

//==============================================================================
void PerformanceModeRecommendManager::recommendModeChanged (int newMode)
{
    // Each pane keeps its filter mode when Performance mode comes back.
    if (newMode == ChordRecommendModeManager::performanceMode)
        startFromChordStock();
}

void PerformanceModeRecommendManager::focusedChordsChanged()
{
    // Skipped while busy: recordChoice moves the selection itself, and a restart here would wipe
    // the pane it has just filled.
    if (isPerformanceMode() && !busy)
        startFromChordStock();
}

void PerformanceModeRecommendManager::stepDataChanged (BaseStepData& chord)
{
    // The listener sits on every stock chord, so edits to unselected slots are filtered out here.
    if (isPerformanceMode() && !busy && ChordStockSelection::isSelectedChord (chordsetFocus, chord))
        startFromChordStock();
}

void PerformanceModeRecommendManager::startFromChordStock()
{
    if (!isPerformanceMode())
        return;

    const auto selectedChord = ChordStockSelection::firstSelectedChord (chordsetFocus);
    const auto notes = selectedChord != nullptr ? selectedChord->getNoteNumbers() : juce::Array<int>();

    // A missing chord gives an empty note array, which fillPane turns into empty lists rather than
    // leaving old recommendations behind.
    fillPane (panes[0], notes);

    auto& rightPane = panes[1];
    rightPane.followUps.clear();
    rightPane.voicings.clear();
    rightPane.shown.clear();

    // Set before notifying, so that a listener calling getActivePane gets the restarted state.
    lastPane = 0;
    notifyPaneChanged (0);
    notifyPaneChanged (1);
}

// Stores both lists whichever filter is active, then copies the active one into the shown slots.
// filterModeChanged relies on this to switch without the original notes.
void PerformanceModeRecommendManager::fillPane (Pane& pane, const juce::Array<int>& notes)
{
    const auto hasEnoughNotes = notes.size() >= fewestNotesForRecommendations;

    pane.followUps.store (hasEnoughNotes ? nextChordNoteLists (notes) : juce::Array<juce::Array<int>>());
    pane.voicings.store (hasEnoughNotes ? voicingChordNoteLists (notes) : juce::Array<juce::Array<int>>());

    switch (pane.filterMode.getMode())
    {
        case StandardFilterModeManager::velvaneFilter: pane.shown.copyFrom (pane.followUps); break;
        case StandardFilterModeManager::voicingFilter: pane.shown.copyFrom (pane.voicings); break;
        default: break;
    }
}

//==============================================================================
void PerformanceModeRecommendManager::focusChanged()
{
    const auto chosen = stepFocus.getCurrentItem();

    if (chosen == nullptr)
        return;

    // Recorded in either mode and for any kind of item, before the returns below, because
    // recordingSeed needs the last focus even if it was no recommendation. The clone preserves the
    // notes in case the slot is refilled.
    lastFocusedItem = chosen;
    lastFocusedChord = chosen->clone();

    if (!isPerformanceMode() || !isRecommendationChord (*chosen))
        return;

    const auto choicePane = paneShowing (chosen.get());

    // Too few notes ends the whole choice: the opposite pane keeps its content and nothing is
    // recorded.
    if (choicePane < 0 || chosen->getNumNotes() < fewestNotesForRecommendations)
        return;

    // The chosen chord lives in the other pane's shown list, so refilling this one cannot
    // overwrite it.
    const auto targetPane = 1 - choicePane;
    fillPane (panes[(size_t) targetPane], chosen->getNoteNumbers());

    if (recordModeManager.isRecording() && !isStockChordFocused())
        recordChoice (*chosen, targetPane);

    // Updated only after recordChoice, which compares the target with the pane filled by the
    // previous choice.
    lastPane = targetPane;
    notifyPaneChanged (targetPane);
}

// Starting with lastPane 0 and slot 0 selected, a choice in pane 0 targets pane 1 and goes into
// slot 1. Another choice in pane 0 targets pane 1 again and overwrites slot 1; a choice in pane 1
// targets pane 0 and goes into slot 2.
void PerformanceModeRecommendManager::recordChoice (const BaseStepData& chosen, int targetPane)
{
    const auto slot = ChordStockSelection::firstSelectedSlot (chordsetFocus);

    // Recording stops silently at the last slot.
    if (slot < 0 || slot >= lastStockSlot)
        return;

    // Declared before the gesture, so it is destroyed after it and callbacks stay muted until the
    // gesture has closed.
    const juce::ScopedValueSetter<bool> writingIntoStock (busy, true);
    const ScopedUndoGesture gesture (chordsetFocus.getUndoManager().get(), setChordTransactionName);
    auto& chordset = *chordsetFocus.getWorkingChordset();

    // A second choice in the same pane replaces the chord written last; otherwise the choice
    // goes into the next slot, which becomes the selection.
    if (targetPane == lastPane)
    {
        chordset.getChord (slot)->copyFrom (chosen);
        return;
    }

    chordset.getChord (slot + 1)->copyFrom (chosen);
    // Moves the selection along with the recording, since the next choice takes its slot from
    // firstSelectedSlot.
    chordsetFocus.focusSingle (slot + 1);
}

//==============================================================================
void PerformanceModeRecommendManager::recordModeChanged (bool isRecording)
{
    if (isRecording)
        startRecording();
}

// Prepares the stock for a new take: the seed goes into slot 0, the remaining slots are emptied
// and slot 0 is selected, so the first recorded choice can land in slot 1.
void PerformanceModeRecommendManager::startRecording()
{
    // With a stock chord in focus, the edits and the selection change below leave the panes alone.
    // Otherwise their callbacks may restart the panes from the stock in Performance mode.
    const juce::ScopedValueSetter<bool> writingIntoStock (busy, isStockChordFocused());

    {
        const ScopedUndoGesture gesture (chordsetFocus.getUndoManager().get(), setChordTransactionName);
        auto& chordset = *chordsetFocus.getWorkingChordset();

        // Nothing has had the step focus yet: slot 0 keeps its chord as the starting point.
        if (const auto seed = recordingSeed())
            chordset.getChord (0)->copyFrom (*seed);

        // Clearing cannot damage the seed even if it came from one of these slots, because
        // recordingSeed returns a clone.
        for (int slot = 1; slot < ChordsetData::numSlots; ++slot)
            chordset.getChord (slot)->clear();
    }

    chordsetFocus.focusSingle (0);
}

std::shared_ptr<BaseStepData> PerformanceModeRecommendManager::recordingSeed() const
{
    // A recommendation is taken as it was when played: its slot may have been refilled since.
    // A chord-stock chord or a step belongs to the user, who may have edited it after focusing
    // it; its present notes are taken, so that turning recording on never brings back an older
    // version of the chord in front of the user.
    if (lastFocusedItem != nullptr && !isRecommendationChord (*lastFocusedItem))
        return lastFocusedItem->clone();

    return lastFocusedChord;
}

//==============================================================================
void PerformanceModeRecommendManager::filterModeChanged (StandardFilterModeManager& changed)
{
    // The callback names only the sender, so the pane is found by comparing addresses. The stored
    // lists supply the new content, and lastPane stays put because switching a filter is not a
    // choice.
    for (int p = 0; p < numPanes; ++p)
    {
        auto& pane = panes[(size_t) p];

        if (&pane.filterMode != &changed)
            continue;

        switch (pane.filterMode.getMode())
        {
            case StandardFilterModeManager::velvaneFilter: pane.shown.copyFrom (pane.followUps); break;
            case StandardFilterModeManager::voicingFilter: pane.shown.copyFrom (pane.voicings); break;
            default: break;
        }

        notifyPaneChanged (p);
        return;
    }
}

} // namespace chord_velvane
