/*
 * Assembles one Performance pane from the filters, pages and filter mode that the context holds
 * for its index. The same filter state goes to the filter buttons and the chord buttons, so both
 * work on one set of filters. Index 0 is the left pane and any other value counts as pane 1.
 */
#include "ui/recommend/PMPane.h"

namespace chord_velvane::ui::simple
{

PMPane::PMPane (const RecommendPanelContext& context, int paneIndex)
    : juce::Component (paneIndex == 0 ? "LeftPMPane" : "RightPMPane")
    , pane (paneIndex == 0 ? 0 : 1)
    , rootPoly (*context.performanceFilters[(size_t) pane])
    , filterModeButton (context.performanceLists.getFilterModeManager (pane))
    , filtersArea (rootPoly)
    , buttonArea (context, rootPoly, pane)
    , pageControlGroup (*context.performancePages[(size_t) pane])
{
    addAndMakeVisible (filterModeButton);
    addAndMakeVisible (filtersArea);
    addAndMakeVisible (buttonArea);
    addAndMakeVisible (pageControlGroup);
}

PMPane::~PMPane() = default;

void PMPane::resized()
{
    const bool left = pane == 0;
    filterModeButton.setBounds (scaler.scale (left ? 3 : 7), scaler.scale (5), scaler.scale (38), scaler.scale (97));
    filtersArea.setBounds (scaler.scale (left ? 47 : 52), scaler.scale (19), scaler.scale (294), scaler.scale (76));
    // The chord buttons end at 108 + 360 = 468, which leaves 8 design units above the page
    // controls.
    buttonArea.setBounds (0, scaler.scale (108), scaler.scale (356), scaler.scale (360));
    pageControlGroup.setBounds (scaler.scale (left ? 253 : 259), scaler.scale (476), scaler.scale (94), scaler.scale (22));
}

} // namespace chord_velvane::ui::simple
