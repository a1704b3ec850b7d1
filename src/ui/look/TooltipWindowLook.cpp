/*
 * Sizes, places and paints the tooltip from one text layout. getTooltipBounds measures the text
 * through layoutFor and adds a margin, and drawTooltip builds the same layout again to paint it,
 * so both must keep using layoutFor or the text would no longer match its box.
 */
#include "ui/look/TooltipWindowLook.h"

namespace chord_velvane::ui::simple
{

TooltipWindowLook::TooltipWindowLook (const juce::Component& scaleReference, int referenceDesignWidth)
    : ScaledLook (scaleReference, referenceDesignWidth)
{
}

juce::TextLayout TooltipWindowLook::layoutFor (const juce::String& text) const
{
    juce::AttributedString attributed;
    attributed.setJustification (juce::Justification::centred);
    attributed.append (text, scaler.font (10.0f, juce::Font::bold), findColour (juce::TooltipWindow::textColourId));

    juce::TextLayout layout;
    layout.createLayoutWithBalancedLineLengths (attributed, scaler.scaleFloat (400.0f));
    return layout;
}

juce::Rectangle<int> TooltipWindowLook::getTooltipBounds (const juce::String& tipText, juce::Point<int> mouse, juce::Rectangle<int> parentArea)
{
    const auto layout = layoutFor (tipText);
    // The cast drops the fraction, which the margin absorbs: a layout 100.6 wide gives 114.
    const auto width = static_cast<int> (layout.getWidth() + 14.0f);
    const auto height = static_cast<int> (layout.getHeight() + 6.0f);

    // In a parent area from 0 to 1024, a tip 100 wide starts at 488 for a mouse at 600, and at 324
    // for a mouse at 300.
    const auto x = mouse.x > parentArea.getCentreX() ? mouse.x - width - 12 : mouse.x + 24;
    const auto y = mouse.y > parentArea.getCentreY() ? mouse.y - height - 6 : mouse.y + 6;
    return juce::Rectangle<int> (x, y, width, height).constrainedWithin (parentArea);
}

void TooltipWindowLook::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    const auto bounds = juce::Rectangle<int> (width, height).toFloat();

    g.setColour (findColour (juce::TooltipWindow::backgroundColourId));
    g.fillRect (bounds);
    g.setColour (findColour (juce::TooltipWindow::outlineColourId));
    g.drawRect (bounds, scaler.scaleFloat (1.0f));

    layoutFor (text).draw (g, bounds);
}

} // namespace chord_velvane::ui::simple
