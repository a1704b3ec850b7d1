/*
 * Declares the button grid of one Performance pane, which listens to the pane manager so that its
 * frame follows the active pane.
 */
#pragma once

#include "ui/recommend/PMRecommendButton.h"
#include "ui/recommend/RecommendButtonArea.h"

namespace chord_velvane::ui::simple
{

/** The 16 buttons (4 × 4) of a Performance pane's current page; framed while its pane is the
    active one. */
class PMRecommendButtonArea : public RecommendButtonArea
    , private PerformanceModeRecommendManager::Listener
{
public:
    // Taken from the button class, so the number of buttons and the page step in their slot
    // formula cannot differ.
    static constexpr int numButtons = PMRecommendButton::itemsPerPage;

    PMRecommendButtonArea (const RecommendPanelContext& context, RootPolyStateManager& rootPoly, int pane);
    ~PMRecommendButtonArea() override;

    void paintOverChildren (juce::Graphics&) override;
    void resized() override;

    PMRecommendButton& getButton (int position) { return *buttons[position]; }
    bool isActivePane() const noexcept { return lists.getActivePane() == pane; }

private:
    // Ignores the argument: the pane that loses the frame has to repaint as well as the one that
    // gains it.
    void paneChanged (int) override { repaint(); }

    PerformanceModeRecommendManager& lists;
    const int pane;
    juce::OwnedArray<PMRecommendButton> buttons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PMRecommendButtonArea)
};

} // namespace chord_velvane::ui::simple
