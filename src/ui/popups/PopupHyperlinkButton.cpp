/*
 * Starts without caption or URL and fixes the justification at centred.
 */
#include "ui/popups/PopupHyperlinkButton.h"

namespace chord_velvane::ui::simple
{

PopupHyperlinkButton::PopupHyperlinkButton()
    : ThemedHyperlinkButton ({}, {}, juce::Justification::centred)
{
}

} // namespace chord_velvane::ui::simple
