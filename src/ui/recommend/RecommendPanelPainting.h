#pragma once

#include "ui/look/LayoutScaler.h"

#include <functional>

namespace chord_velvane::ui::simple
{

/** The ringed panel behind the recommendation buttons, shared by the Standard and the
    Performance area (both 740 design pixels wide). */
namespace recommendPanel
{
    /** The panel rectangle (10, 108, 712, 360). */
    juce::Rectangle<float> panelBounds (const LayoutScaler&);

    /** The six concentric ring outlines centred on the panel, more opaque towards the outside
        and kept inside the panel's rounded corners (corner: the panel's radius); ringColour
        picks each ring half's colour. */
    void paintRings (juce::Graphics&, const LayoutScaler&, float areaWidth, float corner,
                     const std::function<juce::Colour (bool leftHalf)>& ringColour);
} // namespace recommendPanel

} // namespace chord_velvane::ui::simple
