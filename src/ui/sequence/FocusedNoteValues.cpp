/*
 * Gathers the notes of the focused steps, reduces one of their fields to a single display value
 * and writes a new value back to all of them. collect() must run again when the focus or a step's
 * notes change, because getDisplay() and apply() work on the notes gathered last.
 */
#include "ui/sequence/FocusedNoteValues.h"

#include <algorithm>

namespace chord_velvane::ui::simple
{

FocusedNoteValues::FocusedNoteValues (Field fieldToUse, int valueWithoutNotesToUse)
    : field (fieldToUse)
    , valueWithoutNotes (valueWithoutNotesToUse)
{
}

void FocusedNoteValues::collect (const StepDataList& focusedItems)
{
    steps.clear();
    notes.clear();

    for (const auto& item : focusedItems)
    {
        if (auto step = std::dynamic_pointer_cast<StepData> (item))
        {
            for (auto& note : step->getNotes())
                notes.push_back (std::move (note));

            // Moved last, since the step pointer is null afterwards and its notes are read above.
            steps.push_back (std::move (step));
        }
    }
}

FocusedNoteValues::Display FocusedNoteValues::getDisplay() const
{
    // With no notes, minmax_element would return the end iterator, which must not be dereferenced.
    if (notes.empty())
        return { valueWithoutNotes, false };

    const auto [smallest, largest] = std::minmax_element (notes.begin(), notes.end(), [this] (const auto& a, const auto& b)
                                                          { return valueOf (*a) < valueOf (*b); });
    // Velocities 90, 64 and 100 give 64 and mixed; 64 and 64 give 64 and not mixed.
    return { valueOf (**smallest), valueOf (**smallest) != valueOf (**largest) };
}

void FocusedNoteValues::apply (int newValue) const
{
    for (const auto& note : notes)
    {
        if (field == Field::velocity)
            note->setVelocity (newValue);
        else
            note->setGateLength (newValue);
    }
}

int FocusedNoteValues::valueOf (const NoteData& note) const
{
    return field == Field::velocity ? note.getVelocity() : note.getGateLength();
}

} // namespace chord_velvane::ui::simple
