#pragma once

#include "ui/recommend/RecommendButton.h"

namespace chord_velvane::ui::simple
{

/** A button of a Performance pane (0 left, 1 right): slot position + 16 × the pane's page. */
class PMRecommendButton : public RecommendButton
{
public:
    static constexpr int itemsPerPage = 16;

    PMRecommendButton (const RecommendPanelContext& panelContext, RootPolyStateManager& paneFilters, int paneIndex, int positionOnPage);

    int getPane() const noexcept { return pane; }

private:
    std::shared_ptr<BaseStepData> chordInSlot (int slot) override;
    juce::String getListName() const override { return pane == 0 ? "Left recommendation" : "Right recommendation"; }

    PerformanceModeRecommendManager& lists;
    const int pane;
};

} // namespace chord_velvane::ui::simple
