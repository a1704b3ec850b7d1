/*
 * Draws a framed button whose colours, mark and spoken title all follow one playing flag. A click
 * does not change the flag; it changes only through setPlaying.
 */
#include "ui/widgets/ChordsetPlayButton.h"

#include "ui/look/DrawingPrimitives.h"
#include "ui/look/ThemeColours.h"
#include "ui/widgets/AccessibleControl.h"

namespace chord_velvane::ui::simple
{

ChordsetPlayButton::ChordsetPlayButton()
    : juce::Button ("ChordsetPlayButton")
{
    makeAccessibleControl (*this, "Play chordset");
}

void ChordsetPlayButton::setPlaying (bool shouldShowPlaying)
{
    // Repeated calls with the same state cost no repaint and no announcement.
    if (playing == shouldShowPlaying)
        return;

    playing = shouldShowPlaying;
    // The title names what the next press does, so it reads "Stop chordset" while playing.
    setAccessibleTitle (*this, playing ? "Stop chordset" : "Play chordset");
    repaint();
}

void ChordsetPlayButton::paintButton (juce::Graphics& g, bool, bool)
{
    namespace c = colours::chordsetPlayButton;
    drawing::framedRectangle (g, getLocalBounds().toFloat(), themeColour (playing ? c::playingFill : c::fill),
                              themeColour (playing ? c::playingOutline : c::outline), scaler.scaleFloat (6.0f), scaler.scaleFloat (1.0f));
    g.setColour (themeColour (playing ? c::playingIcon : c::icon));
    drawing::playOrStopMark (g, scaler, playing);
}

} // namespace chord_velvane::ui::simple
