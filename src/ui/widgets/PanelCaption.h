#pragma once

#include "ui/look/DrawingPrimitives.h"
#include "ui/look/LayoutScaler.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** Makes a label a fixed caption or readout of a panel: the given text colour, justification
    and no border, transparent to the mouse; a text a little too wide is squeezed rather than
    cut. The font is set at layout time, since it grows with the window. */
inline void makeCaption (juce::Label& label, juce::Colour colour, juce::Justification justification = juce::Justification::centred)
{
    label.setColour (juce::Label::textColourId, colour);
    label.setJustificationType (justification);
    label.setBorderSize ({});
    label.setMinimumHorizontalScale (drawing::minimumTextSqueeze);
    label.setInterceptsMouseClicks (false, false);
}

/** Draws a horizontal line across `width` at height y (real pixels). */
inline void drawHorizontalLine (juce::Graphics& g, float y, float width, juce::Colour colour, float thickness)
{
    g.setColour (colour);
    g.drawLine (0.0f, y, width, y, thickness);
}

/** Draws a vertical line at x from y0 to y1 (real pixels). */
inline void drawVerticalLine (juce::Graphics& g, float x, float y0, float y1, juce::Colour colour, float thickness)
{
    g.setColour (colour);
    g.drawLine (x, y0, x, y1, thickness);
}

/** The white rounded frame of the sequence panel's bar and step readouts. */
void paintReadoutFrame (juce::Graphics&, const juce::Component& readout, const LayoutScaler& scaler);

} // namespace chord_velvane::ui::simple
