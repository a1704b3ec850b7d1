#pragma once

#include "ui/look/EditorFonts.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** Converts design pixels into real pixels: every size in the editor is written for a reference
    component of a known design width (the 1024-wide editor, a 438-wide group, a 40-wide button)
    and grows with that component's current width.

    Layout code scales each number separately and adds the scaled results, so scale (8) +
    scale (60) may differ by a pixel from scale (68). */
class LayoutScaler
{
public:
    LayoutScaler (const juce::Component& reference, int referenceWidth);

    /** n × current width ÷ reference width, in integer arithmetic (truncating). */
    int scale (int designValue) const noexcept;

    /** Each of x, y, width and height scaled separately. */
    juce::Rectangle<int> scale (int x, int y, int width, int height) const noexcept;

    /** (current width ÷ reference width) × n, for line thicknesses, radii and font heights. */
    float scaleFloat (float designValue) const noexcept;

    /** current width ÷ reference width. */
    float getRatio() const noexcept;

    /** A font of the embedded typeface for a design size: its height is the scaled size × 1.5
        when bold and × 1.4 otherwise. `style` takes juce::Font's plain, bold and underlined
        flags. */
    juce::Font font (float designSize, int style = juce::Font::plain) const;

    /** The same font rule for a size that is already in real pixels. */
    static juce::Font fontOfHeight (float realSize, int style);

private:
    static juce::Font makeFont (const juce::Typeface::Ptr& face, float realSize, int style);

    const juce::Component& reference;
    int referenceWidth;
    // Holds the shared faces for as long as the scaler lives.
    juce::Typeface::Ptr regular, bold;
};

} // namespace chord_velvane::ui::simple
