/*
 * Makes the shared recommendation button take its chords from the list of one Performance pane.
 */
#include "ui/recommend/PMRecommendButton.h"

namespace chord_velvane::ui::simple
{

PMRecommendButton::PMRecommendButton (const RecommendPanelContext& panelContext, RootPolyStateManager& paneFilters, int paneIndex, int positionOnPage)
    : RecommendButton (panelContext, *panelContext.performancePages[paneIndex == 0 ? 0u : 1u], paneFilters, positionOnPage, itemsPerPage, "PMRecommendButton: Note On")
    , lists (panelContext.performanceLists)
    , pane (paneIndex == 0 ? 0 : 1)
{
    // Called here and not in the base constructor, because chordInSlot() is virtual and needs
    // lists and pane to be set.
    showCurrentSlot();
}

std::shared_ptr<BaseStepData> PMRecommendButton::chordInSlot (int slot)
{
    return lists.getPerformanceChord (pane, slot);
}

} // namespace chord_velvane::ui::simple
