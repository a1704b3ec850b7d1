/*
 * Turns the design table into pixel rectangles, chaining the large areas edge to edge and placing
 * the small controls by their own scaled positions.
 */
#include "ui/editor/EditorLayout.h"

namespace chord_velvane::ui::simple
{

EditorLayout EditorLayout::compute (const LayoutScaler& scaler, int width, int height)
{
    const auto s = [&scaler] (int designValue)
    { return scaler.scale (designValue); };

    EditorLayout layout;
    layout.mainArea = { 0, 0, width, s (100) };
    // Starting at the neighbour's computed edge keeps separate rounding from opening a gap between
    // the areas.
    layout.smRecommendArea = { 0, layout.mainArea.getBottom(), s (740), s (506) };
    layout.pmRecommendArea = layout.smRecommendArea;
    layout.sequenceArea = { layout.smRecommendArea.getRight(), layout.mainArea.getBottom(), s (284), s (506) };
    // At design size 194 - 44 = 150, so the strip runs from 606 to 756, where the keyboard begins.
    layout.chordStockArea = { 0, layout.smRecommendArea.getBottom(), width, s (194) - s (44) };
    layout.keyboard = scaler.scale (8, 756, 1008, 44);
    layout.windowSizeController = scaler.scale (798, 10, 40, 24);
    layout.informationButton = scaler.scale (948, 10, 24, 24);
    layout.helpButton = scaler.scale (980, 10, 24, 24);
    layout.overlays = { 0, 0, width, height };
    layout.audioDeviceNotice = scaler.scale (236, 6, 370, 46);
    layout.unreadableStateNotice = scaler.scale (236, 6, 550, 88);
    return layout;
}

} // namespace chord_velvane::ui::simple
