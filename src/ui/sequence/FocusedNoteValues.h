#pragma once

#include "model/editing/StepPlacement.h"

namespace chord_velvane::ui::simple
{

/** The velocities or gate lengths of the notes of the focused sequencer steps, as the sequence
    panel's sliders show and edit them. Chord-stock slots in the focus are left alone. */
class FocusedNoteValues
{
public:
    enum class Field
    {
        velocity,
        gateLength
    };

    /** What a slider shows: the smallest value, and whether the notes disagree (shown as "+"). */
    struct Display
    {
        int value = 0;
        bool mixed = false;
    };

    FocusedNoteValues (Field field, int valueWithoutNotes);

    /** Takes the notes of the steps among the items (steps without notes add none). */
    void collect (const StepDataList& focusedItems);

    const std::vector<std::shared_ptr<NoteData>>& getNotes() const noexcept { return notes; }
    const std::vector<std::shared_ptr<StepData>>& getSteps() const noexcept { return steps; }

    Display getDisplay() const;

    /** Gives every collected note the value (ignored by the notes when out of their range). */
    void apply (int newValue) const;

    static juce::String suffixFor (const Display& display) { return display.mixed ? "+" : ""; }

private:
    int valueOf (const NoteData& note) const;

    Field field;
    int valueWithoutNotes;
    std::vector<std::shared_ptr<StepData>> steps;
    std::vector<std::shared_ptr<NoteData>> notes;
};

} // namespace chord_velvane::ui::simple
