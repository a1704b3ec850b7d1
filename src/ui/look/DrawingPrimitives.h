#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** Shapes and text placement shared by the look classes and the self-painting buttons. All
    sizes are real pixels: callers scale their design values first. */
namespace drawing
{
    /** How far a one-line caption may be narrowed to fit its box before it is cut short: the
        embedded typeface at the design sizes runs a little wider than some of the boxes. */
    constexpr float minimumTextSqueeze = 0.7f;

    /** Fills a rounded rectangle over `bounds`, then strokes it inset by half the thickness (never
        below an empty size) with the same corner. */
    void framedRectangle (juce::Graphics&, juce::Rectangle<float> bounds, juce::Colour fill, juce::Colour outline, float corner, float thickness);

    /** A circle of the given diameter centred in `bounds`, filled, then stroked inset by half the
        thickness. */
    void framedCircle (juce::Graphics&, juce::Rectangle<float> bounds, juce::Colour fill, juce::Colour outline, float diameter, float thickness);

    /** Text fitted into a button as the text-button looks place it: yIndent = round (h ÷ 10),
        side indents of (min (w, h) div 2) div yIndent (div 2 × yIndent on a connected side), at
        most two lines, squeezed to no less than half width. Draws nothing on buttons lower than
        5 pixels or when no width is left. Uses the font and colour already set on `g`. */
    void fittedButtonText (juce::Graphics&, const juce::Button&, const juce::String& text);

    /** A rounded rectangle outline divided into equal periods of about `period` pixels, each a
        dash of a quarter of the period followed by a gap. */
    void dashedRoundedRectangle (juce::Graphics&, juce::Rectangle<float> bounds, float corner, float thickness, float period);
} // namespace drawing

} // namespace chord_velvane::ui::simple

namespace chord_velvane::ui::simple
{
class LayoutScaler;

/** The marks of the play and record buttons (chord stock and sequence panel), in the design
    space of a 40 × 30 play button or a 30 × 30 record button. */
namespace drawing
{
    /** A play triangle (16, 7), (16, 23), (27, 15), or while playing a stop square (14, 9, 12, 12). */
    void playOrStopMark (juce::Graphics&, const LayoutScaler&, bool playing);

    /** The record dot (7, 7, 16, 16). */
    void recordMark (juce::Graphics&, const LayoutScaler&);
} // namespace drawing

} // namespace chord_velvane::ui::simple
