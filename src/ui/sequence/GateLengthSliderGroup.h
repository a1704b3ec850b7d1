#pragma once

#include "ui/sequence/NoteValueSliderGroup.h"

namespace chord_velvane::ui::simple
{

/** "GATE LENGTH": 1..32 steps for the notes of the focused steps; 1 when they hold none. */
class GateLengthSliderGroup : public NoteValueSliderGroup
{
public:
    GateLengthSliderGroup (StepDataFocusManager& focus, juce::UndoManager* undo)
        : NoteValueSliderGroup ({ FocusedNoteValues::Field::gateLength, "GATE LENGTH", { 1, 32 }, 1, "GateLengthSliderGroup: Change Gate Length" },
                                focus,
                                undo)
    {
    }
};

} // namespace chord_velvane::ui::simple
