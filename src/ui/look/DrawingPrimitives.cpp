/*
 * Draws the shared frames, captions and marks directly into the caller's graphics context. The
 * framed shapes set their own colours and leave the outline colour current afterwards, while the
 * caption, the dashed outline and the play and record marks use whatever colour the caller has
 * set. Strokes are inset by half their thickness so that they stay within the given shape.
 */
#include "ui/look/DrawingPrimitives.h"

#include "ui/look/LayoutScaler.h"
#include "ui/look/TextFit.h"

namespace chord_velvane::ui::simple::drawing
{

void framedRectangle (juce::Graphics& g, juce::Rectangle<float> bounds, juce::Colour fill, juce::Colour outline, float corner, float thickness)
{
    g.setColour (fill);
    g.fillRoundedRectangle (bounds, corner);

    // A 26 × 26 frame with thickness 1 is stroked along 0.5 to 25.5. The clamp keeps the size from
    // going negative when the bounds are thinner than the line.
    const auto stroke = juce::Rectangle<float> (bounds.getX() + thickness / 2.0f, bounds.getY() + thickness / 2.0f,
                                                juce::jmax (0.0f, bounds.getWidth() - thickness),
                                                juce::jmax (0.0f, bounds.getHeight() - thickness));
    g.setColour (outline);
    g.drawRoundedRectangle (stroke, corner, thickness);
}

void framedCircle (juce::Graphics& g, juce::Rectangle<float> bounds, juce::Colour fill, juce::Colour outline, float diameter, float thickness)
{
    // Only the centre of the bounds matters here: the diameter is not limited to their size.
    const auto circle = juce::Rectangle<float> (diameter, diameter).withCentre (bounds.getCentre());
    g.setColour (fill);
    g.fillEllipse (circle);

    g.setColour (outline);
    g.drawEllipse (circle.reduced (thickness / 2.0f), thickness);
}

void fittedButtonText (juce::Graphics& g, const juce::Button& button, const juce::String& text)
{
    const int width = button.getWidth();
    const int height = button.getHeight();
    const int yIndent = juce::roundToInt (static_cast<float> (height) / 10.0f);
    // The indents below divide by yIndent, so a very low button must leave here.
    if (yIndent <= 0)
        return;

    const int corner = juce::jmin (width, height) / 2;
    // Integer division throughout. A 40 × 30 button has yIndent 3 and corner 15, so a free side is
    // indented by 5 and a connected side by 15 / 6 = 2.
    const int left = corner / (button.isConnectedOnLeft() ? 2 * yIndent : yIndent);
    const int right = corner / (button.isConnectedOnRight() ? 2 * yIndent : yIndent);
    const int textWidth = width - left - right;
    if (textWidth <= 0)
        return;

    textfit::drawText (g, text, g.getCurrentFont(), juce::Rectangle<int> (left, yIndent, textWidth, height - 2 * yIndent).toFloat(), juce::Justification::centred);
}

void dashedRoundedRectangle (juce::Graphics& g, juce::Rectangle<float> bounds, float corner, float thickness, float period)
{
    juce::Path outline;
    outline.addRoundedRectangle (bounds.reduced (thickness / 2.0f), corner);

    const auto perimeter = outline.getLength();
    const auto periods = period > 0.0f ? std::floor (perimeter / period) : 0.0f;
    // Covers a period of zero or less and an outline shorter than one period. The solid stroke
    // replaces the dashes and avoids dividing by zero below.
    if (periods < 1.0f)
    {
        g.strokePath (outline, juce::PathStrokeType (thickness));
        return;
    }

    // Stretches the period so that a whole number fits and the pattern closes without a cut dash.
    // A perimeter of 98 with period 4 gives 24 periods of about 4.08, each a dash of 1.02 and a
    // gap of 3.06.
    const auto length = perimeter / periods;
    const float dashes[] = { length / 4.0f, length * 3.0f / 4.0f };
    juce::Path dashed;
    juce::PathStrokeType (thickness).createDashedStroke (dashed, outline, dashes, 2);
    // The dashed path already holds the outlines of the dashes, so it is filled rather than
    // stroked.
    g.fillPath (dashed);
}

} // namespace chord_velvane::ui::simple::drawing

namespace chord_velvane::ui::simple::drawing
{

void playOrStopMark (juce::Graphics& g, const LayoutScaler& scaler, bool playing)
{
    const auto s = [&scaler] (float v)
    { return scaler.scaleFloat (v); };
    if (playing)
    {
        // The square is centred on (20, 15), the middle of the 40 × 30 design space.
        g.fillRect (s (14.0f), s (9.0f), s (12.0f), s (12.0f));
        return;
    }

    juce::Path triangle;
    triangle.addTriangle (s (16.0f), s (7.0f), s (16.0f), s (23.0f), s (27.0f), s (15.0f));
    g.fillPath (triangle);
}

void recordMark (juce::Graphics& g, const LayoutScaler& scaler)
{
    g.fillEllipse (scaler.scaleFloat (7.0f), scaler.scaleFloat (7.0f), scaler.scaleFloat (16.0f), scaler.scaleFloat (16.0f));
}

} // namespace chord_velvane::ui::simple::drawing
