/*
 * Creates the Standard list's buttons and places them row by row.
 */
#include "ui/recommend/SMRecommendButtonArea.h"

namespace chord_velvane::ui::simple
{

SMRecommendButtonArea::SMRecommendButtonArea (const RecommendPanelContext& context, RootPolyStateManager& rootPoly)
    : RecommendButtonArea (context.standardPages, 712)
{
    // The array owns the buttons, and each index equals the button's position on the page.
    for (int p = 0; p < numButtons; ++p)
        addAndMakeVisible (buttons.add (new SMRecommendButton (context, rootPoly, p)));
}

void SMRecommendButtonArea::resized()
{
    for (int p = 0; p < numButtons; ++p)
        buttons[p]->setBounds (buttonBounds (p, 8, 8));
}

} // namespace chord_velvane::ui::simple
