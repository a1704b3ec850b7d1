#pragma once

#include "ui/recommend/FilterModeButton.h"
#include "ui/recommend/FiltersArea.h"
#include "ui/recommend/PMRecommendButtonArea.h"
#include "ui/recommend/PageControlGroup.h"

namespace chord_velvane::ui::simple
{

/** One Performance pane ("LeftPMPane", pane 0, or "RightPMPane", pane 1) with its own filter
    mode, filters and page controls. */
class PMPane : public juce::Component
{
public:
    PMPane (const RecommendPanelContext& context, int pane);
    ~PMPane() override;

    void resized() override;

    int getPane() const noexcept { return pane; }
    RootPolyStateManager& getRootPolyStateManager() noexcept { return rootPoly; }
    FilterModeButton& getFilterModeButton() noexcept { return filterModeButton; }
    FiltersArea& getFiltersArea() noexcept { return filtersArea; }
    PMRecommendButtonArea& getButtonArea() noexcept { return buttonArea; }
    PageControlGroup& getPageControlGroup() noexcept { return pageControlGroup; }

private:
    const int pane;
    LayoutScaler scaler { *this, 356 };
    RootPolyStateManager& rootPoly; // the instance's, as the Standard pane's
    FilterModeButton filterModeButton;
    FiltersArea filtersArea;
    PMRecommendButtonArea buttonArea;
    PageControlGroup pageControlGroup;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PMPane)
};

} // namespace chord_velvane::ui::simple
