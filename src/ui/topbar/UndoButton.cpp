/*
 * Runs undo or redo on a shared undo manager, the direction being fixed at construction, and shows
 * its own tip through a tooltip window that may be null. Enter and move events both show the tip,
 * and exit hides it.
 */
#include "ui/topbar/UndoButton.h"
#include "ui/widgets/AccessibleControl.h"

namespace chord_velvane::ui::simple
{

UndoButton::UndoButton (Direction direction, juce::UndoManager& undoManager, juce::TooltipWindow* tooltipWindowToUse)
    : juce::TextButton (direction == Direction::undo ? "Undo" : "Redo")
    , tooltipWindow (tooltipWindowToUse)
    , tooltipText (direction == Direction::undo ? "Ctrl+Z" : "Ctrl+Y")
{
    makeKeyboardFocusable (*this);
    // The manager is captured by reference, so it must outlive the button.
    onClick = [&undoManager, direction]
    {
        if (direction == Direction::undo)
            undoManager.undo();
        else
            undoManager.redo();
    };
}

void UndoButton::showTooltip (const juce::MouseEvent& e)
{
    if (tooltipWindow != nullptr)
        tooltipWindow->displayTip (e.getScreenPosition(), tooltipText);
}

void UndoButton::mouseEnter (const juce::MouseEvent& e)
{
    juce::TextButton::mouseEnter (e);
    showTooltip (e);
}

void UndoButton::mouseMove (const juce::MouseEvent& e)
{
    // The base class still gets each event, as its hover state depends on it; showing the tip
    // again keeps it at the pointer.
    juce::TextButton::mouseMove (e);
    showTooltip (e);
}

void UndoButton::mouseExit (const juce::MouseEvent& e)
{
    juce::TextButton::mouseExit (e);

    if (tooltipWindow != nullptr)
        tooltipWindow->hideTip();
}

} // namespace chord_velvane::ui::simple
