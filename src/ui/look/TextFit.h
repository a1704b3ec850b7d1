#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** The one rule by which every text of the editor is made to fit the box it is drawn into, so
    that no letter is ever cut off:
    1. the text's lines (split at '\n', already broken by the caller's own rule, such as the
       chord-label layout) are drawn at the design font when they fit;
    2. otherwise the font shrinks until every line fits the box's width and the lines fit its
       height, but never below `smallestFontScale` of the design size;
    3. a line still too wide at that size is narrowed horizontally to the box's width, never
       cut or shortened with an ellipsis. Callers that can (chord names) keep the full text in
       the control's tooltip as well. */
namespace textfit
{
    /** Below 70 % of its design size Inter stops being comfortable to read at the 1024-wide
        window (Inter 14 × 1.4 becomes about 13.7 pixels high). */
    constexpr float smallestFontScale = 0.7f;

    /** Where a font's ink lies in a line as tall as the font, as shares of its height from the
        line's top: from the top of its tallest glyphs (brackets, capitals) to the bottom of its
        deepest (descenders, slash). Measured once per typeface. */
    struct InkExtent
    {
        float top;
        float bottom;

        /** The step between lines that keeps the ink of neighbouring lines apart. */
        float lineStep() const noexcept { return bottom - top + 0.04f; }
    };

    InkExtent inkExtentOf (const juce::Font&);

    /** Lines as close as their ink allows (see InkExtent::lineStep). */
    constexpr float defaultLineStep = 0.0f;

    /** The widest of the lines in the font. */
    float widestLine (const juce::StringArray& lines, const juce::Font& font);

    /** The largest font from `designFont` down to smallestFontScale of its height with which
        every line fits the box's width and the ink of the lines (set lineStep apart) its
        height; the smallest when none does. */
    juce::Font fontToFit (const juce::StringArray& lines, const juce::Font& designFont, juce::Rectangle<float> box,
                          float lineStep = defaultLineStep);

    /** Whether the lines fit the box at the font without narrowing. */
    bool fits (const juce::StringArray& lines, const juce::Font& font, juce::Rectangle<float> box, float lineStep = defaultLineStep);

    /** Draws the lines with fontToFit's font in the colour set on `g`: the ink of the block
        placed vertically by the justification's vertical flags (centred when there are none),
        each line placed horizontally by its horizontal flags, narrowed to the box's width where
        rule 3 applies. */
    void drawLines (juce::Graphics&, const juce::StringArray& lines, const juce::Font& designFont, juce::Rectangle<float> box,
                    juce::Justification, float lineStep = defaultLineStep);

    /** drawLines for a text whose lines are separated by '\n'. */
    void drawText (juce::Graphics&, const juce::String& text, const juce::Font& designFont, juce::Rectangle<float> box,
                   juce::Justification, float lineStep = defaultLineStep);

    /** A label drawn by the rule above (its font as the design font, its border and
        justification), then its outline, as JUCE's labels are. Looks use it as their drawLabel. */
    void drawLabel (juce::Graphics&, juce::Label&);
} // namespace textfit

} // namespace chord_velvane::ui::simple
