/*
 * Merges the step focus and the chord slot selection into one list. A report from either focus
 * manager ends in setFocusList, which replaces the whole list, and note edits, clearing and
 * pasting then loop over it. Pasting first brings the copies into order and picks steps or chord
 * slots as targets by the list's first item. Both focus managers are held by reference and must
 * outlive this object, whose destructor unregisters from them.
 */
#include "model/editing/StepDataFocusManager.h"

#include <algorithm>

namespace chord_velvane
{

StepDataFocusManager::StepDataFocusManager (SequenceDataFocusManager& sequenceFocusToUse,
                                            ChordsetDataFocusManager& chordsetFocusToUse)
    : sequenceFocus (sequenceFocusToUse)
    , chordsetFocus (chordsetFocusToUse)
{
    sequenceFocus.addListener (this);
    chordsetFocus.addListener (this);
}

StepDataFocusManager::~StepDataFocusManager()
{
    chordsetFocus.removeListener (this);
    sequenceFocus.removeListener (this);
}

void StepDataFocusManager::setFocusList (const StepDataList& items)
{
    // Set before the comparison, so an unchanged list still makes its first item current again,
    // for example after an override had taken that place. In that case an active override stays
    // and nobody is notified.
    currentItem = items.empty() ? nullptr : items.front();

    if (items == focusList)
        return;

    focusList = items;
    // Computed from the new list and before notifying, so listeners already read the matching
    // value.
    allFocusedEqual = computeAllFocusedEqual();
    overrideItem = nullptr;
    notifyFocusChanged();
}

void StepDataFocusManager::focusChordSlot (int slotIndex)
{
    if (const auto slot = chordsetFocus.getWorkingChordset()->getChord (slotIndex))
        setFocusList ({ slot });
}

void StepDataFocusManager::setOverride (std::shared_ptr<BaseStepData> item)
{
    if (item == nullptr)
    {
        clearOverride();
        return;
    }

    // Set even when this override is already active, since setFocusList may have changed the
    // current item meanwhile.
    currentItem = item;

    if (overrideItem == item)
        return;

    overrideItem = std::move (item);
    notifyFocusChanged();
}

void StepDataFocusManager::clearOverride()
{
    if (overrideItem == nullptr)
        return;

    // The current item is left alone and can still be the former override.
    overrideItem = nullptr;
    notifyFocusChanged();
}

StepDataList StepDataFocusManager::getFocused() const
{
    if (overrideItem != nullptr)
        return { overrideItem };

    return focusList;
}

bool StepDataFocusManager::isFocused (const BaseStepData* item) const
{
    if (overrideItem != nullptr)
        return overrideItem.get() == item;

    return std::any_of (focusList.begin(), focusList.end(), [item] (const auto& focused)
                        { return focused.get() == item; });
}

void StepDataFocusManager::toggleNoteInFocus (int noteNumber)
{
    // If one of three items holds note 60, the first toggle removes it there and the next adds it
    // to all three.
    const auto anyHoldsNote = std::any_of (focusList.begin(), focusList.end(), [noteNumber] (const auto& item)
                                           { return item->getNoteNumbers().contains (noteNumber); });

    if (anyHoldsNote)
        removeNoteFromFocus (noteNumber);
    else
        addNoteToFocus (noteNumber);
}

void StepDataFocusManager::addNoteToFocus (int noteNumber)
{
    for (const auto& item : focusList)
        item->addOrUpdateNote (noteNumber, defaultVelocity, defaultGateLength);
}

void StepDataFocusManager::removeNoteFromFocus (int noteNumber)
{
    if (noteNumber > 127)
        return;

    for (const auto& item : focusList)
        item->removeNote (noteNumber);
}

void StepDataFocusManager::clearFocused()
{
    for (const auto& item : focusList)
        item->clear();
}

void StepDataFocusManager::pasteOntoFocus (const StepDataList& copies)
{
    if (copies.empty() || focusList.empty() || !StepPlacement::allOfOneClass (copies))
        return;

    // Checking the first copy is enough, as all are of one class here. Copies without a position
    // keep the order they came in. The offsets are taken from the ordered list, so offsets[i]
    // belongs to ordered[i].
    const auto ordered = StepPlacement::hasPosition (*copies.front()) ? StepPlacement::onePerPositionInOrder (copies)
                                                                      : copies;
    const auto offsets = StepPlacement::patternOffsets (ordered);

    if (StepPlacement::isStep (*focusList.front()))
        pasteOntoSteps (ordered, offsets);
    else if (StepPlacement::isChordSlot (*focusList.front()))
        pasteOntoChordSlots (ordered);
}

void StepDataFocusManager::focusedStepsChanged()
{
    const auto& steps = sequenceFocus.getFocusedSteps();
    // Built from iterators because a vector of StepData pointers does not convert to a list of
    // base pointers by itself.
    setFocusList (StepDataList (steps.begin(), steps.end()));
}

void StepDataFocusManager::focusedChordsChanged()
{
    setFocusList (chordsetFocus.getSelectedChords());
}

void StepDataFocusManager::pasteOntoSteps (const StepDataList& orderedCopies, const juce::Array<int>& offsets)
{
    const auto& sequence = *sequenceFocus.getWorkingSequence();
    constexpr auto stepsPerPage = StepPlacement::stepsPerPage;

    // The whole pattern is written once per focused step, in focus order, so later writes win
    // where patterns overlap. Two copies at offsets 0 and 1 on focused steps 0 and 1 leave the
    // first copy in step 1.
    for (const auto& item : focusList)
    {
        auto* focusedStep = dynamic_cast<StepData*> (item.get());

        if (focusedStep == nullptr)
            continue;

        for (size_t i = 0; i < orderedCopies.size(); ++i)
        {
            // Can run past the page end: step 14 plus offset 3 is 17, which with 16 steps per page
            // means step 1 of the next page. Targets without a page are skipped.
            const auto target = focusedStep->getStepIndex() + offsets[(int) i];

            if (auto page = sequence.getPage (focusedStep->getPageIndex() + target / stepsPerPage))
                page->getStep (target % stepsPerPage)->copyFrom (*orderedCopies[i]);
        }
    }
}

void StepDataFocusManager::pasteOntoChordSlots (const StepDataList& orderedCopies)
{
    const auto& chordset = *chordsetFocus.getWorkingChordset();

    for (const auto& item : focusList)
    {
        auto* focusedSlot = dynamic_cast<ChordData*> (item.get());

        if (focusedSlot == nullptr)
            continue;

        // Three copies on slot 5 go to slots 5, 6 and 7; gaps between the copied positions are not
        // kept, and an index without a chord is skipped.
        for (size_t i = 0; i < orderedCopies.size(); ++i)
            if (auto chord = chordset.getChord (focusedSlot->getSlotIndex() + (int) i))
                chord->copyFrom (*orderedCopies[i]);
    }
}

bool StepDataFocusManager::computeAllFocusedEqual() const
{
    // An empty list and a single item both count as equal.
    if (focusList.size() < 2)
        return true;

    const auto firstNotes = focusList.front()->getNoteNumbers();

    return std::all_of (focusList.begin() + 1, focusList.end(), [&firstNotes] (const auto& item)
                        { return item->getNoteNumbers() == firstNotes; });
}

void StepDataFocusManager::notifyFocusChanged()
{
    notify ([] (Listener& l)
            { l.focusChanged(); });
}

} // namespace chord_velvane
