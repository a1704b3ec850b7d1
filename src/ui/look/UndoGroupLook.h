#pragma once

#include "ui/look/ScaledLook.h"

namespace chord_velvane::ui::simple
{

/** The top bar's undo and redo buttons (owner: UndoGroup, 66 wide): a circle of design
    diameter 24 with the arrow icon of the button's text ("Undo" or "Redo"), the push icon
    while pressed. Without icons the text is drawn instead. */
class UndoGroupLook : public ScaledLook
{
public:
    UndoGroupLook (const juce::Component& owner, int ownerDesignWidth = 66);

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour, bool isHighlighted, bool isDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isHighlighted, bool isDown) override;

private:
    const juce::Image& iconFor (const juce::Button&, bool isDown) const;

    juce::Image undo, undoPush, redo, redoPush;
};

} // namespace chord_velvane::ui::simple
