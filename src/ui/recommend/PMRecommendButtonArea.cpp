#include "ui/recommend/PMRecommendButtonArea.h"

#include "ui/look/ThemeColours.h"

namespace chord_velvane::ui::simple
{

PMRecommendButtonArea::PMRecommendButtonArea (const RecommendPanelContext& context, RootPolyStateManager& rootPoly, int paneIndex)
    : RecommendButtonArea (*context.performancePages[paneIndex == 0 ? 0u : 1u], 356)
    , lists (context.performanceLists)
    , pane (paneIndex == 0 ? 0 : 1)
{
    for (int p = 0; p < numButtons; ++p)
        addAndMakeVisible (buttons.add (new PMRecommendButton (context, rootPoly, pane, p)));

    lists.addListener (this);
}

PMRecommendButtonArea::~PMRecommendButtonArea()
{
    lists.removeListener (this);
}

void PMRecommendButtonArea::resized()
{
    const auto x0 = pane == 0 ? 4 : 8;

    for (int p = 0; p < numButtons; ++p)
        buttons[p]->setBounds (buttonBounds (p, 4, x0));
}

void PMRecommendButtonArea::paintOverChildren (juce::Graphics& g)
{
    if (!isActivePane())
        return;

    // The frame reaches 6 design pixels past the pane's outer edge, into the panel's outline,
    // so only its inner side and its top and bottom show.
    const auto thickness = scaler.scaleFloat (6.0f);
    const auto frame = scaler.scale (pane == 0 ? -6 : 0, 0, 362, 360).toFloat().reduced (thickness / 2.0f);
    g.setColour (themeColour (colours::recommend::activePaneFrame));
    g.drawRoundedRectangle (frame, scaler.scaleFloat (4.0f) - thickness / 2.0f, thickness);
}

} // namespace chord_velvane::ui::simple
