/*
 * Gives the tooltip window its own look for its whole lifetime and swallows mouse presses, so a
 * press runs no base-class handling.
 */
#include "ui/popups/StickyTooltipWindow.h"

namespace chord_velvane::ui::simple
{

StickyTooltipWindow::StickyTooltipWindow (juce::Component& editor)
    : juce::TooltipWindow (&editor, hoverDelayMs)
    , look (editor)
{
    setLookAndFeel (&look);
}

StickyTooltipWindow::~StickyTooltipWindow()
{
    setLookAndFeel (nullptr);
}

void StickyTooltipWindow::mouseDown (const juce::MouseEvent&)
{
}

} // namespace chord_velvane::ui::simple
