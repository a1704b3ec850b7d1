#pragma once

#include "recommend/PageStateManager.h"
#include "ui/look/LayoutScaler.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** What the Standard and Performance button areas share: a grid of 80 × 80 buttons at a pitch
    of 88, and the mouse wheel turning the list's pages (up: previous, down: next) while no
    mouse button is held. */
class RecommendButtonArea : public juce::Component
{
public:
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

protected:
    RecommendButtonArea (PageStateManager& pages, int referenceWidth);

    /** Places button p of a grid with the given number of columns, the first column at x0. */
    juce::Rectangle<int> buttonBounds (int position, int columns, int x0) const;

    PageStateManager& pages;
    LayoutScaler scaler;
};

} // namespace chord_velvane::ui::simple
