#pragma once

#include "ui/look/ScaledLook.h"

namespace chord_velvane::ui::simple
{

/** The editor's tooltip (owner: the StickyTooltipWindow, scaled with the editor, 1024 wide):
    bold centred text wrapped at 400 design pixels, placed beside the mouse on the side that
    faces the middle of the editor, and kept inside it. Its colours are the tooltip window's
    standard colour ids. */
class TooltipWindowLook : public ScaledLook
{
public:
    TooltipWindowLook (const juce::Component& scaleReference, int referenceDesignWidth = 1024);

    juce::Rectangle<int> getTooltipBounds (const juce::String& tipText, juce::Point<int> screenPos, juce::Rectangle<int> parentArea) override;
    void drawTooltip (juce::Graphics&, const juce::String& text, int width, int height) override;

private:
    juce::TextLayout layoutFor (const juce::String& text) const;
};

} // namespace chord_velvane::ui::simple
