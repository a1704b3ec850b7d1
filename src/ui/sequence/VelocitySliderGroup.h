#pragma once

#include "ui/sequence/NoteValueSliderGroup.h"

namespace chord_velvane::ui::simple
{

/** "VELOCITY": 0..127 for the notes of the focused steps; 0 when they hold none. */
class VelocitySliderGroup : public NoteValueSliderGroup
{
public:
    VelocitySliderGroup (StepDataFocusManager& focus, juce::UndoManager* undo)
        : NoteValueSliderGroup ({ FocusedNoteValues::Field::velocity, "VELOCITY", { 0, 127 }, 0, "VelocitySliderGroup: Change Velocity" },
                                focus,
                                undo)
    {
    }
};

} // namespace chord_velvane::ui::simple
