/*
 * Declares the grid that owns the Standard list's buttons and takes its wheel paging from the base
 * class.
 */
#pragma once

#include "ui/recommend/RecommendButtonArea.h"
#include "ui/recommend/SMRecommendButton.h"

namespace chord_velvane::ui::simple
{

/** The 32 buttons (8 × 4) of the Standard list's current page. */
class SMRecommendButtonArea : public RecommendButtonArea
{
public:
    static constexpr int numButtons = SMRecommendButton::itemsPerPage;

    SMRecommendButtonArea (const RecommendPanelContext& context, RootPolyStateManager& rootPoly);

    void resized() override;

    // position must be 0 to 31: OwnedArray gives null outside its range, and the result is
    // dereferenced.
    SMRecommendButton& getButton (int position) { return *buttons[position]; }

private:
    juce::OwnedArray<SMRecommendButton> buttons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SMRecommendButtonArea)
};

} // namespace chord_velvane::ui::simple
