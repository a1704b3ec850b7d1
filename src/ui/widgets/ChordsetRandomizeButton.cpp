/*
 * Draws a framed button with one of two dice images, loaded once at construction. The pressed
 * state picks fill, outline and image together, and hovering changes nothing.
 */
#include "ui/widgets/ChordsetRandomizeButton.h"

#include "ui/look/DrawingPrimitives.h"
#include "ui/look/EditorImages.h"
#include "ui/look/ThemeColours.h"
#include "ui/widgets/AccessibleControl.h"

namespace chord_velvane::ui::simple
{

ChordsetRandomizeButton::ChordsetRandomizeButton()
    : juce::Button ("ChordsetRandomizeButton")
    , dice (loadEditorImage (imageNames::randomize))
    , dicePressed (loadEditorImage (imageNames::randomizePush))
{
    makeAccessibleControl (*this, "Randomize chordset");
}

void ChordsetRandomizeButton::paintButton (juce::Graphics& g, bool, bool isDown)
{
    namespace c = colours::chordsetRandomizeButton;
    const auto bounds = getLocalBounds().toFloat();
    drawing::framedRectangle (g, bounds, themeColour (isDown ? c::pressedFill : c::fill), themeColour (isDown ? c::pressedOutline : c::outline),
                              scaler.scaleFloat (6.0f), scaler.scaleFloat (1.0f));
    // Drawn after the frame so that the icon lies on top of the fill, and fitted to the full
    // bounds at any size.
    drawImageFitted (g, isDown ? dicePressed : dice, bounds);
}

} // namespace chord_velvane::ui::simple
