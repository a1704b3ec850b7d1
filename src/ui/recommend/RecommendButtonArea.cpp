/*
 * Turns wheel movement into single page steps and works out the scaled square of each button in a
 * grid.
 */
#include "ui/recommend/RecommendButtonArea.h"

namespace chord_velvane::ui::simple
{

RecommendButtonArea::RecommendButtonArea (PageStateManager& pagesToUse, int width)
    : pages (pagesToUse)
    , scaler (*this, width)
{
}

void RecommendButtonArea::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // A purely horizontal wheel movement has deltaY 0, which the test below would otherwise take
    // for a step down.
    if (e.mods.isAnyMouseButtonDown() || wheel.deltaY == 0.0f)
        return;

    pages.stepPage (wheel.deltaY > 0.0f ? -1 : 1);
}

juce::Rectangle<int> RecommendButtonArea::buttonBounds (int position, int columns, int x0) const
{
    // With 8 columns and x0 = 8, position 10 is column 2 of row 1: x = 8 + 176, y = 8 + 88 before
    // scaling.
    return { scaler.scale (x0) + scaler.scale (88 * (position % columns)), scaler.scale (8) + scaler.scale (88 * (position / columns)),
             scaler.scale (80), scaler.scale (80) };
}

} // namespace chord_velvane::ui::simple
