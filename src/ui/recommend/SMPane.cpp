/*
 * Assembles the Standard list's controls and lays them out in design pixels. The filter controls
 * and the button area get the same rootPoly, so a filter change made in one reaches the buttons
 * through that shared object.
 */
#include "ui/recommend/SMPane.h"

namespace chord_velvane::ui::simple
{

SMPane::SMPane (const RecommendPanelContext& context)
    : rootPoly (context.standardFilters)
    , filterModeButton (context.standardList.getFilterModeManager())
    , filtersArea (rootPoly)
    , buttonArea (context, rootPoly)
    , pageControlGroup (context.standardPages)
{
    addAndMakeVisible (filterModeButton);
    addAndMakeVisible (filtersArea);
    addAndMakeVisible (buttonArea);
    addAndMakeVisible (pageControlGroup);
}

SMPane::~SMPane() = default;

void SMPane::resized()
{
    filterModeButton.setBounds (scaler.scale (7), scaler.scale (5), scaler.scale (38), scaler.scale (97));
    filtersArea.setBounds (scaler.scale (52), scaler.scale (19), scaler.scale (294), scaler.scale (76));
    // Eight columns and four rows at a pitch of 88 end at 704 × 352, leaving a margin of 8 on each
    // side.
    buttonArea.setBounds (0, scaler.scale (108), scaler.scale (712), scaler.scale (360));
    pageControlGroup.setBounds (scaler.scale (611), scaler.scale (476), scaler.scale (94), scaler.scale (22));
}

} // namespace chord_velvane::ui::simple
