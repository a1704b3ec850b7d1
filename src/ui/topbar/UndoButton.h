#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** "Undo" or "Redo" on the instance's undo manager, with its shortcut ("Ctrl+Z" / "Ctrl+Y") as
    the tooltip while the mouse is over it. */
class UndoButton : public juce::TextButton
{
public:
    enum class Direction
    {
        undo,
        redo
    };

    UndoButton (Direction direction, juce::UndoManager& undoManager, juce::TooltipWindow* tooltipWindow);

    const juce::String& getTooltipText() const noexcept { return tooltipText; }

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;

private:
    void showTooltip (const juce::MouseEvent&);

    juce::TooltipWindow* tooltipWindow;
    juce::String tooltipText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UndoButton)
};

} // namespace chord_velvane::ui::simple
