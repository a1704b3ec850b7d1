/*
 * Owns the two buttons, their captions and the look they share, and hands the undo manager and
 * tooltip window on to the buttons without keeping either.
 */
#pragma once

#include "ui/look/UndoGroupLook.h"
#include "ui/topbar/UndoButton.h"

namespace chord_velvane::ui::simple
{

/** The undo and redo buttons with their captions. */
class UndoGroup : public juce::Component
{
public:
    UndoGroup (juce::UndoManager& undoManager, juce::TooltipWindow* tooltipWindow);
    ~UndoGroup() override;

    void resized() override;

    UndoButton& getUndoButton() noexcept { return undoButton; }
    UndoButton& getRedoButton() noexcept { return redoButton; }

private:
    LayoutScaler scaler { *this, 66 };
    // Declared before the buttons, so it is built before them and destroyed after them.
    UndoGroupLook look { *this };
    UndoButton undoButton;
    UndoButton redoButton;
    juce::Label undoCaption { {}, "Undo" };
    juce::Label redoCaption { {}, "Redo" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UndoGroup)
};

} // namespace chord_velvane::ui::simple
