#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** After the item a slot or step button shows has changed while the mouse is over the button:
    the item's new tooltip replaces the old one (through `showTip`, which the button keeps track
    of), or the tip goes when the item has none. Nothing happens while the mouse is elsewhere. */
template <typename ShowTip>
void refreshTipUnderMouse (const juce::Component& button, juce::TooltipWindow& tooltips, const juce::String& tooltipText, ShowTip&& showTip)
{
    if (!button.isMouseOver())
        return;

    if (tooltipText.isNotEmpty())
        showTip (juce::Desktop::getMousePosition(), tooltipText);
    else
        tooltips.hideTip();
}

} // namespace chord_velvane::ui::simple
