/*
 * Paints the ringed panel behind the Standard pane and shows or hides the whole area as the mode
 * changes. The buttons are children of the pane and so are drawn on top of what paint() leaves.
 */
#include "ui/recommend/SMRecommendArea.h"

#include "ui/look/ThemeColours.h"
#include "ui/recommend/RecommendPanelPainting.h"

namespace chord_velvane::ui::simple
{

SMRecommendArea::SMRecommendArea (const RecommendPanelContext& context)
    : modeManager (context.modeManager)
    , list (context.standardList)
    , pane (context)
{
    addAndMakeVisible (pane);
    // Sets the starting visibility from the current mode; later changes arrive through
    // recommendModeChanged.
    setVisible (modeManager.getMode() == ChordRecommendModeManager::standardMode);
    modeManager.addListener (this);
    list.addListener (this);
}

SMRecommendArea::~SMRecommendArea()
{
    list.removeListener (this);
    modeManager.removeListener (this);
}

void SMRecommendArea::recommendModeChanged (int newMode)
{
    setVisible (newMode == ChordRecommendModeManager::standardMode);
    repaint();
}

void SMRecommendArea::paint (juce::Graphics& g)
{
    using namespace colours::recommend;
    g.fillAll (themeColour (areaBackground));

    const auto panel = recommendPanel::panelBounds (scaler);
    g.setColour (themeColour (colours::recommend::panel));
    g.fillRoundedRectangle (panel, scaler.scaleFloat (5.0f));

    // The half is ignored, since both halves of a ring have the same colour here.
    recommendPanel::paintRings (g, scaler, static_cast<float> (getWidth()), scaler.scaleFloat (5.0f), [] (bool)
                                { return themeColour (ring); });

    const auto thickness = scaler.scaleFloat (1.0f);
    g.setColour (themeColour (panelOutline));
    // Drawn after the rings so that they do not cover it, and inset by half its thickness so that
    // the whole stroke stays inside the panel.
    g.drawRoundedRectangle (panel.reduced (thickness / 2.0f), scaler.scaleFloat (5.0f), thickness);
}

void SMRecommendArea::resized()
{
    // The pane's x of 10 and the button area's y of 108 inside it put the buttons exactly over the
    // panel rectangle.
    pane.setBounds (scaler.scale (10), 0, scaler.scale (712), getHeight());
}

} // namespace chord_velvane::ui::simple
