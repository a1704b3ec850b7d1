/*
 * Draws the window-size button from a table of three glyphs and highlights the one whose mode
 * matches the stored one. setShownMode() stores the mode and asks for a repaint, paintButton()
 * does the drawing, and what a click does is left to the owner.
 */
#include "ui/editor/WindowSizeToggleButton.h"

#include "ui/look/DrawingPrimitives.h"
#include "ui/look/ThemeColours.h"
#include "ui/widgets/AccessibleControl.h"

namespace chord_velvane::ui::simple
{

namespace
{
    /** The glyph of each size mode, bottom-aligned, in the button's 40-wide design space. */
    struct Glyph
    {
        int mode, x, y, width, height;
    };

    // The bottoms all fall at 17 (7 + 10, 9 + 8, 11 + 6), with 2 between glyphs and 3 at either
    // end of the 40. The order is left to right, so paintButton() compares the mode and not the
    // index.
    constexpr Glyph glyphs[] = { { 2, 3, 7, 12, 10 }, { 1, 17, 9, 10, 8 }, { 0, 29, 11, 8, 6 } };
} // namespace

WindowSizeToggleButton::WindowSizeToggleButton()
    : juce::TextButton (juce::String())
{
    setName ("WindowSizeToggleButton");
    setTitle ("Window size");
    makeKeyboardFocusable (*this);
}

void WindowSizeToggleButton::setShownMode (int mode)
{
    if (shownMode == mode)
        return;

    shownMode = mode;
    repaint();
}

void WindowSizeToggleButton::paintButton (juce::Graphics& g, bool, bool)
{
    namespace c = colours::windowSizeButton;
    const auto s = scaler.scaleFloat (1.0f);
    drawing::framedRectangle (g, getLocalBounds().toFloat(), themeColour (c::fill), themeColour (c::outline), 2.0f * s, s);

    for (const auto& glyph : glyphs)
    {
        const auto area = scaler.scale (glyph.x, glyph.y, glyph.width, glyph.height).toFloat();
        if (glyph.mode == shownMode)
            drawing::framedRectangle (g, area, themeColour (c::shownGlyph), themeColour (c::shownGlyphOutline), s, s);
        else
        {
            g.setColour (themeColour (c::glyph));
            g.fillRoundedRectangle (area, s);
        }
    }
}

} // namespace chord_velvane::ui::simple
