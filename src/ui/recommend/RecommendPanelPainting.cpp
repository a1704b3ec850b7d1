/*
 * Supplies the panel rectangle and draws the concentric rings inside it. Each ring is stroked as
 * two half circles, so that the caller can colour left and right differently.
 */
#include "ui/recommend/RecommendPanelPainting.h"

namespace chord_velvane::ui::simple::recommendPanel
{
namespace
{
    struct Ring
    {
        // Design pixels; diameter is measured to the ring's outer edge.
        int diameter, thickness;
        float opacity;
    };

    constexpr Ring rings[] = { { 90, 9, 0.25f }, { 184, 18, 0.25f }, { 284, 24, 0.30f }, { 418, 28, 0.35f }, { 568, 32, 0.40f }, { 750, 40, 0.45f } };

    constexpr int designWidth = 740;
} // namespace

juce::Rectangle<float> panelBounds (const LayoutScaler& scaler)
{
    return scaler.scale (10, 108, 712, 360).toFloat();
}

void paintRings (juce::Graphics& g, const LayoutScaler& scaler, float areaWidth, float corner,
                 const std::function<juce::Colour (bool leftHalf)>& ringColour)
{
    const auto panel = panelBounds (scaler);
    const auto centre = panel.getCentre();
    const juce::Graphics::ScopedSaveState clipToPanel (g);
    juce::Path rounded;
    rounded.addRoundedRectangle (panel, corner);
    // Rings wider or taller than the panel are cut off at its rounded edge; clipToPanel restores
    // the caller's clip region on return.
    g.reduceClipRegion (rounded);

    for (const auto& ring : rings)
    {
        const auto thickness = static_cast<float> (scaler.scale (ring.thickness));
        // A stroke is centred on its path, so one thickness is taken off: at scale 1 the first
        // ring has a path diameter of 81 and covers 72 to 90.
        const auto diameter = static_cast<float> (scaler.scale (ring.diameter)) - thickness;
        // Opacity grows with the area's width: 0.45 stays 0.45 at 740 pixels, becomes 0.9 at 1480
        // and is capped at 1 beyond about 1644.
        const auto opacity = juce::jlimit (0.0f, 1.0f, ring.opacity * areaWidth / static_cast<float> (designWidth));
        const auto circle = juce::Rectangle<float> (diameter, diameter).withCentre (centre);

        for (const bool leftHalf : { true, false })
        {
            juce::Path half;
            // JUCE measures arc angles clockwise from the top, so pi to 2 pi is the left half and
            // 0 to pi the right.
            const auto start = leftHalf ? juce::MathConstants<float>::pi : 0.0f;
            half.addCentredArc (centre.x, centre.y, circle.getWidth() / 2.0f, circle.getHeight() / 2.0f, 0.0f,
                                start, start + juce::MathConstants<float>::pi, true);
            g.setColour (ringColour (leftHalf).withMultipliedAlpha (opacity));
            g.strokePath (half, juce::PathStrokeType (thickness));
        }
    }
}

} // namespace chord_velvane::ui::simple::recommendPanel
