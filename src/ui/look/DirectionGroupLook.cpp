/*
 * Paints a direction button in layers: frame, grid of squares, then the icon that matches the
 * button's name. The constructor loads both versions of every icon once, and painting only picks
 * between them. One on/off decision per paint drives the colours of all the layers, so they cannot
 * disagree.
 */
#include "ui/look/DirectionGroupLook.h"

#include "ui/look/DrawingPrimitives.h"
#include "ui/look/EditorImages.h"
#include "ui/look/ThemeColours.h"

namespace chord_velvane::ui::simple
{

DirectionGroupLook::DirectionGroupLook (const juce::Component& owner, int ownerDesignWidth)
    : ScaledLook (owner, ownerDesignWidth)
{
    const auto icon = [] (const char* name, const char* off, const char* on, int w, int h, int dx, int dy)
    { return Icon { name, loadEditorImage (off), loadEditorImage (on), w, h, dx, dy }; };

    // In each entry the first two numbers are the icon's box in design pixels and the last two a
    // shift in real pixels. The names must equal the buttons' component names exactly, as icons
    // are looked up by them.
    icons = { icon ("RightBtn", imageNames::right, imageNames::rightSelected, 18, 10, 1, 0),
              icon ("DownBtn", imageNames::down, imageNames::downSelected, 10, 18, 0, 0),
              icon ("ClockWiseBtn", imageNames::clockwise, imageNames::clockwiseSelected, 21, 18, 0, 1),
              icon ("CounterClockWiseBtn", imageNames::counterClockwise, imageNames::counterClockwiseSelected, 21, 18, 1, 1),
              icon ("ReverseBtn", imageNames::reverse, imageNames::reverseSelected, 19, 14, 0, 0),
              icon ("SwitchBackBtn", imageNames::switchBack, imageNames::switchBackSelected, 22, 10, 0, 0) };
}

void DirectionGroupLook::drawGrid (juce::Graphics& g, const LayoutScaler& buttonScaler, juce::Rectangle<float> bounds, bool on)
{
    const auto square = buttonScaler.scaleFloat (4.0f);
    const auto pitch = buttonScaler.scaleFloat (6.0f);
    // Four squares of 4 at a pitch of 6 span 3 × 6 + 4 = 22. On a button 26 wide the grid
    // therefore starts 2 pixels in, with squares at 2, 8, 14 and 20.
    const auto gridSize = buttonScaler.scaleFloat (22.0f);
    const auto origin = bounds.getCentre() - juce::Point<float> (gridSize, gridSize) / 2.0f;

    g.setColour (themeColour (on ? colours::directionButton::onSquares : colours::directionButton::squares));
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            g.fillRect (origin.x + pitch * static_cast<float> (column), origin.y + pitch * static_cast<float> (row), square, square);
}

void DirectionGroupLook::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool, bool isDown)
{
    const bool on = isDown || button.getToggleState();
    const auto buttonScaler = scalerFor (button);
    const auto bounds = button.getLocalBounds().toFloat();

    drawing::framedRectangle (g, bounds, themeColour (on ? colours::directionButton::onFill : colours::directionButton::fill),
                              themeColour (on ? colours::directionButton::onOutline : colours::directionButton::outline),
                              buttonScaler.scaleFloat (2.0f), buttonScaler.scaleFloat (1.0f));
    drawGrid (g, buttonScaler, bounds, on);

    for (const auto& icon : icons)
    {
        // A button whose name matches no entry keeps just its frame and grid.
        if (icon.buttonName != button.getName())
            continue;

        // The box scales but the shift does not: "RightBtn" on a button 52 wide gets a 36 × 20
        // box, still moved by a single pixel, so its left edge is at 26 - 18 + 1 = 9.
        const auto box = juce::Rectangle<float> (static_cast<float> (buttonScaler.scale (icon.boxWidth)), static_cast<float> (buttonScaler.scale (icon.boxHeight)))
                             .withCentre (bounds.getCentre())
                             .translated (static_cast<float> (icon.offsetX), static_cast<float> (icon.offsetY));
        drawImageFitted (g, on ? icon.on : icon.off, box);
        return;
    }
}

} // namespace chord_velvane::ui::simple
