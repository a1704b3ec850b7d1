/*
 * Draws round buttons, splitting on the component name: the sound switch gets a framed circle with
 * an icon, any other button a framed circle and perhaps a one-character caption. The circle and
 * the icon belong to the background callback, the caption to the text callback that JUCE runs
 * after it.
 */
#include "ui/look/RoundButtonLook.h"

#include "ui/look/DrawingPrimitives.h"
#include "ui/look/EditorImages.h"
#include "ui/look/ThemeColours.h"

namespace chord_velvane::ui::simple
{

RoundButtonLook::RoundButtonLook (const juce::Component& owner, int ownerDesignWidth)
    : ScaledLook (owner, ownerDesignWidth)
    , soundOn (loadEditorImage (imageNames::soundOn))
    , soundOff (loadEditorImage (imageNames::soundOff))
{
}

void RoundButtonLook::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool, bool isDown)
{
    const auto bounds = button.getLocalBounds().toFloat();
    const auto diameter = juce::jmin (bounds.getWidth(), bounds.getHeight());
    const auto thickness = scaler.scaleFloat (1.0f);

    if (button.getName() == soundButtonName)
    {
        // Counting a press as on shows the on look while the mouse is down, even if the toggle is
        // still off.
        const bool on = button.getToggleState() || isDown;
        drawing::framedCircle (g, bounds, themeColour (on ? colours::soundButton::onFill : colours::soundButton::offFill),
                               themeColour (on ? colours::soundButton::onOutline : colours::soundButton::offOutline), diameter, thickness);
        drawImageCentred (g, on ? soundOn : soundOff, bounds, static_cast<float> (scaler.scale (14)));
        return;
    }

    drawing::framedCircle (g, bounds, themeColour (isDown ? colours::roundButton::pressedFill : colours::roundButton::fill),
                           themeColour (isDown ? colours::roundButton::pressedOutline : colours::roundButton::outline), diameter, thickness);
}

void RoundButtonLook::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool isDown)
{
    const auto text = button.getButtonText();
    // Other captions, such as a longer text set on the sound button, are not painted, so they
    // cannot cover the icon.
    if (text != "i" && text != "?")
        return;

    g.setFont (scaler.font (14.0f, juce::Font::bold));
    g.setColour (themeColour (isDown ? colours::roundButton::pressedText : colours::roundButton::text));
    drawing::fittedButtonText (g, button, text);
}

} // namespace chord_velvane::ui::simple
