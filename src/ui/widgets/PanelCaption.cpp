/*
 * Draws a readout's frame from theme colours and scaled measures; the bounds are local, so the
 * graphics context must have its origin at the readout's top left corner.
 */
#include "ui/widgets/PanelCaption.h"

#include "ui/look/DrawingPrimitives.h"
#include "ui/look/ThemeColours.h"

namespace chord_velvane::ui::simple
{

void paintReadoutFrame (juce::Graphics& g, const juce::Component& readout, const LayoutScaler& scaler)
{
    drawing::framedRectangle (g, readout.getLocalBounds().toFloat(), themeColour (colours::sequence::readoutFill),
                              themeColour (colours::sequence::readoutOutline), scaler.scaleFloat (4.0f), scaler.scaleFloat (1.0f));
}

} // namespace chord_velvane::ui::simple
