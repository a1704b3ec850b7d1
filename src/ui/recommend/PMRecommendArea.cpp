/*
 * Places two panes side by side on one painted panel and follows two managers: the recommendation
 * mode decides whether the area is visible, and the active pane decides which rings are lit. The
 * constructor reads the mode itself, so the visibility is right before the first callback.
 * Painting runs from back to front, and later steps cover parts of earlier ones.
 */
#include "ui/recommend/PMRecommendArea.h"

#include "ui/look/ThemeColours.h"
#include "ui/recommend/RecommendPanelPainting.h"

namespace chord_velvane::ui::simple
{

PMRecommendArea::PMRecommendArea (const RecommendPanelContext& context)
    : modeManager (context.modeManager)
    , lists (context.performanceLists)
    , leftPane (context, 0)
    , rightPane (context, 1)
{
    addAndMakeVisible (leftPane);
    addAndMakeVisible (rightPane);
    setVisible (modeManager.getMode() == ChordRecommendModeManager::performanceMode);
    modeManager.addListener (this);
    lists.addListener (this);
}

PMRecommendArea::~PMRecommendArea()
{
    lists.removeListener (this);
    modeManager.removeListener (this);
}

void PMRecommendArea::recommendModeChanged (int newMode)
{
    setVisible (newMode == ChordRecommendModeManager::performanceMode);
    repaint();
}

void PMRecommendArea::paint (juce::Graphics& g)
{
    using namespace colours::recommend;
    g.fillAll (themeColour (areaBackground));

    const auto panel = recommendPanel::panelBounds (scaler);
    g.setColour (themeColour (colours::recommend::panel));
    g.fillRoundedRectangle (panel, scaler.scaleFloat (4.0f));

    // The rings light up over the active pane (over both while neither shows anything).
    const auto activePane = lists.getActivePane();
    recommendPanel::paintRings (g, scaler, static_cast<float> (getWidth()), scaler.scaleFloat (4.0f), [activePane] (bool leftHalf)
                                {
                                    const auto halfPane = leftHalf ? 0 : 1;
                                    const auto lit = activePane == halfPane || activePane == PerformanceModeRecommendManager::noPane;
                                    return themeColour (lit ? activeRing : ring); });

    const auto dividerX = panel.getCentreX();
    g.setColour (themeColour (colours::recommend::panel));
    // Clears a strip of 4 design units down the middle, over the rings. The divider of 2 drawn
    // last on the same line leaves 1 unit of panel colour on each side.
    g.drawLine (dividerX, panel.getY(), dividerX, panel.getBottom(), scaler.scaleFloat (4.0f));

    const auto thickness = scaler.scaleFloat (6.0f);
    g.setColour (themeColour (panelOutline));
    // Shrunk by 3, half of the 6 unit stroke, so the outline ends at the panel's edge instead of
    // crossing it.
    g.drawRoundedRectangle (panel.reduced (thickness / 2.0f), scaler.scaleFloat (4.0f), thickness);

    g.setColour (themeColour (divider));
    // Drawn after the outline, so that it also crosses it at the top and bottom.
    g.drawLine (dividerX, panel.getY(), dividerX, panel.getBottom(), scaler.scaleFloat (2.0f));
}

void PMRecommendArea::resized()
{
    leftPane.setBounds (scaler.scale (10), 0, scaler.scale (356), getHeight());
    // Starts at the left pane's real edge, so rounding in the scaling cannot open a gap between
    // the two.
    rightPane.setBounds (leftPane.getRight(), 0, scaler.scale (356), getHeight());
}

} // namespace chord_velvane::ui::simple
