/*
 * Replaces the painting and the click of JUCE's hyperlink button: the text is drawn in one theme
 * colour shaded by the button's state, and a click falls back to the base class when the owner has
 * set no action.
 */
#include "ui/widgets/ThemedHyperlinkButton.h"

#include "ui/look/ThemeColours.h"
#include "ui/look/TextFit.h"

namespace chord_velvane::ui::simple
{

ThemedHyperlinkButton::ThemedHyperlinkButton (const juce::String& buttonText, const juce::URL& linkUrl, juce::Justification textJustification)
    : juce::HyperlinkButton (buttonText, linkUrl)
    , justification (textJustification)
{
}

void ThemedHyperlinkButton::setLinkFont (const juce::Font& newFont)
{
    linkFont = newFont;
    repaint();
}

void ThemedHyperlinkButton::clicked()
{
    if (clickAction)
        clickAction();
    else
        juce::HyperlinkButton::clicked();
}

void ThemedHyperlinkButton::paintButton (juce::Graphics& g, bool isMouseOver, bool isDown)
{
    auto colour = themeColour (colours::popup::hyperlink);
    // The order decides which state wins: a pressed button is usually hovered too, so testing
    // hover first would hide the pressed shade.
    if (!isEnabled())
        colour = colour.withMultipliedAlpha (0.4f);
    else if (isDown)
        colour = colour.darker (1.3f);
    else if (isMouseOver)
        colour = colour.darker (0.4f);

    g.setColour (colour);
    textfit::drawText (g, getButtonText(), linkFont, getLocalBounds().reduced (1, 0).toFloat(), justification);
}

} // namespace chord_velvane::ui::simple
