/*
 * Connects the shared button behaviour to the Standard list, its pages and its chords.
 */
#include "ui/recommend/SMRecommendButton.h"

namespace chord_velvane::ui::simple
{

SMRecommendButton::SMRecommendButton (const RecommendPanelContext& panelContext, RootPolyStateManager& paneFilters, int positionOnPage)
    : RecommendButton (panelContext, panelContext.standardPages, paneFilters, positionOnPage, itemsPerPage, "SMRecommendButton: Note On")
    , list (panelContext.standardList)
{
    // Called here because the base constructor can reach neither this class's chordInSlot nor
    // list.
    showCurrentSlot();
}

std::shared_ptr<BaseStepData> SMRecommendButton::chordInSlot (int slot)
{
    return list.getRecommendedChord (slot);
}

} // namespace chord_velvane::ui::simple
