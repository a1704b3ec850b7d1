/*
 * Hands its caption and URL to the themed link button and fixes the justification at centred-left.
 */
#include "ui/popups/InformationHyperlinkButton.h"

namespace chord_velvane::ui::simple
{

InformationHyperlinkButton::InformationHyperlinkButton (const juce::String& buttonText, const juce::URL& linkUrl)
    : ThemedHyperlinkButton (buttonText, linkUrl, juce::Justification::centredLeft)
{
}

} // namespace chord_velvane::ui::simple
