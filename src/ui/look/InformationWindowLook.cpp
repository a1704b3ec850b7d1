/*
 * Paints a button as two crossing diagonals and, if it has a caption, text over them. Both follow
 * the button's own size, while the line thickness follows the scaler.
 */
#include "ui/look/InformationWindowLook.h"

#include "ui/look/DrawingPrimitives.h"
#include "ui/look/ThemeColours.h"

namespace chord_velvane::ui::simple
{

InformationWindowLook::InformationWindowLook (const juce::Component& owner, int ownerDesignWidth)
    : ScaledLook (owner, ownerDesignWidth)
{
}

void InformationWindowLook::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool, bool)
{
    const auto w = static_cast<float> (button.getWidth());
    const auto h = static_cast<float> (button.getHeight());
    // The margin is cut to whole pixels and taken from the width for both axes: a 24 × 24 button
    // gives 4, so the lines run between 4 and 20.
    const auto m = static_cast<float> (static_cast<int> (0.2f * w));
    const auto thickness = scaler.scaleFloat (1.0f);

    g.setColour (themeColour (colours::information::closeCross));
    g.drawLine (m, m, w - m, h - m, thickness);
    g.drawLine (m, h - m, w - m, m, thickness);
}

void InformationWindowLook::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    if (button.getButtonText().isEmpty())
        return;

    // Font and colour must be set first, because fittedButtonText reads both from the context.
    g.setFont (juce::Font (static_cast<float> (button.getHeight()) * 0.9f));
    g.setColour (themeColour (colours::information::text));
    drawing::fittedButtonText (g, button, button.getButtonText());
}

} // namespace chord_velvane::ui::simple
