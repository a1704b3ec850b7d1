/*
 * Draws a framed record button from its toggle state alone. Nothing here switches that state, and
 * neither hovering nor holding the mouse down alters the picture.
 */
#include "ui/widgets/ChordsetRecordButton.h"

#include "ui/look/DrawingPrimitives.h"
#include "ui/look/ThemeColours.h"
#include "ui/widgets/AccessibleControl.h"

namespace chord_velvane::ui::simple
{

ChordsetRecordButton::ChordsetRecordButton()
    : juce::Button ("ChordsetRecordButton")
{
    makeAccessibleControl (*this, "Record played chords into the chord stock");
}

void ChordsetRecordButton::paintButton (juce::Graphics& g, bool, bool)
{
    namespace c = colours::chordsetRecordButton;
    // Read once per paint, so fill, outline and dot agree with each other.
    const bool on = getToggleState();
    drawing::framedRectangle (g, getLocalBounds().toFloat(), themeColour (on ? c::onFill : c::fill), themeColour (on ? c::onOutline : c::outline),
                              scaler.scaleFloat (4.0f), scaler.scaleFloat (1.0f));
    g.setColour (themeColour (on ? c::onDot : c::dot));
    drawing::recordMark (g, scaler);
}

} // namespace chord_velvane::ui::simple
