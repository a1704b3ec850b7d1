#pragma once

#include "ui/recommend/RecommendButton.h"

namespace chord_velvane::ui::simple
{

/** A button of the Standard list: slot position + 32 × the current page. */
class SMRecommendButton : public RecommendButton
{
public:
    static constexpr int itemsPerPage = 32;

    SMRecommendButton (const RecommendPanelContext& panelContext, RootPolyStateManager& paneFilters, int positionOnPage);

private:
    std::shared_ptr<BaseStepData> chordInSlot (int slot) override;

    ChordRecommendFilterManager& list;
};

} // namespace chord_velvane::ui::simple
