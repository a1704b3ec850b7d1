#pragma once

#include "ui/recommend/FilterModeButton.h"
#include "ui/recommend/FiltersArea.h"
#include "ui/recommend/PageControlGroup.h"
#include "ui/recommend/SMRecommendButtonArea.h"

namespace chord_velvane::ui::simple
{

/** The Standard list with its filter mode, root and note-count filters and page controls. The
    filters belong to the instance, so they outlive the window and are saved with the project. */
class SMPane : public juce::Component
{
public:
    explicit SMPane (const RecommendPanelContext& context);
    ~SMPane() override;

    void resized() override;

    RootPolyStateManager& getRootPolyStateManager() noexcept { return rootPoly; }
    FilterModeButton& getFilterModeButton() noexcept { return filterModeButton; }
    FiltersArea& getFiltersArea() noexcept { return filtersArea; }
    SMRecommendButtonArea& getButtonArea() noexcept { return buttonArea; }
    PageControlGroup& getPageControlGroup() noexcept { return pageControlGroup; }

private:
    LayoutScaler scaler { *this, 712 };
    RootPolyStateManager& rootPoly;
    FilterModeButton filterModeButton;
    FiltersArea filtersArea;
    SMRecommendButtonArea buttonArea;
    PageControlGroup pageControlGroup;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SMPane)
};

} // namespace chord_velvane::ui::simple
