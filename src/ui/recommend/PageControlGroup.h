/*
 * Declares page controls that keep no page number of their own, but show what a page manager
 * reports.
 */
#pragma once

#include "recommend/PageStateManager.h"
#include "ui/look/RecommendLooks.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** "prev", the page readout ("01 / 03") and "next" of one recommendation list. */
class PageControlGroup : public juce::Component
    , private PageStateManager::Listener
{
public:
    explicit PageControlGroup (PageStateManager& pages);
    ~PageControlGroup() override;

    void resized() override;

    juce::Button& getPrevButton() noexcept { return prevButton; }
    juce::Button& getNextButton() noexcept { return nextButton; }
    juce::String getPageText() const { return pageLabel.getText(); }

    /** Current page + 1 and page count, two digits at least: "01 / 03". */
    static juce::String pageText (int currentPage, int pageCount);

private:
    // Both callbacks drop their argument and read page and count afresh, since the text and the
    // "next" button depend on both.
    void currentPageChanged (int) override { update(); }
    void pageCountChanged (int) override { update(); }
    void update();

    // Not owned: it must outlive this component, whose destructor still unregisters from it.
    PageStateManager& pages;
    LayoutScaler scaler { *this, 94 };
    // Declared before the buttons that use it, so it is destroyed after them.
    PageControlGroupLook look { *this };
    juce::TextButton prevButton { "prev" };
    juce::Label pageLabel;
    juce::TextButton nextButton { "next" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PageControlGroup)
};

} // namespace chord_velvane::ui::simple
