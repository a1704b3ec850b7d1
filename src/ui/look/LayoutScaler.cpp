/*
 * Turns design sizes into real pixels from the live width of one reference component. The integer
 * scale overloads truncate and serve layout, while getRatio feeds the float path behind scaleFloat
 * and font. Both font entry points end in makeFont, so the weight and height rules sit in one
 * place.
 */
#include "ui/look/LayoutScaler.h"

namespace chord_velvane::ui::simple
{

// The reference component must outlive the scaler, which reads its width anew on each call. The
// minimum of 1 keeps both divisions defined.
LayoutScaler::LayoutScaler (const juce::Component& referenceComponent, int designWidth)
    : reference (referenceComponent)
    , referenceWidth (juce::jmax (1, designWidth))
    , regular (EditorTypefaces::get().regular)
    , bold (EditorTypefaces::get().bold)
{
}

int LayoutScaler::scale (int designValue) const noexcept
{
    // Widening to 64 bits first keeps the product from overflowing, and multiplying before
    // dividing keeps precision: 8 at width 1100 of 1024 gives 8800 / 1024 = 8.
    return static_cast<int> (static_cast<juce::int64> (designValue) * reference.getWidth() / referenceWidth);
}

juce::Rectangle<int> LayoutScaler::scale (int x, int y, int width, int height) const noexcept
{
    return { scale (x), scale (y), scale (width), scale (height) };
}

float LayoutScaler::getRatio() const noexcept
{
    return static_cast<float> (reference.getWidth()) / static_cast<float> (referenceWidth);
}

float LayoutScaler::scaleFloat (float designValue) const noexcept
{
    return getRatio() * designValue;
}

juce::Font LayoutScaler::font (float designSize, int style) const
{
    return makeFont ((style & juce::Font::bold) != 0 ? bold : regular, getRatio() * designSize, style);
}

juce::Font LayoutScaler::fontOfHeight (float realSize, int style)
{
    const auto& faces = EditorTypefaces::get();
    return makeFont ((style & juce::Font::bold) != 0 ? faces.bold : faces.regular, realSize, style);
}

juce::Font LayoutScaler::makeFont (const juce::Typeface::Ptr& face, float realSize, int style)
{
    const bool isBold = (style & juce::Font::bold) != 0;

    // Style flags would make JUCE look the face up by name again, so the weight comes from the
    // face itself and only the underline is set as a flag.
    juce::Font result = face != nullptr ? juce::Font (face) : juce::Font (juce::Font::getDefaultSansSerifFontName(), 1.0f, style & juce::Font::bold);
    // Size 20 gives height 30 in bold and 28 otherwise.
    result.setHeight (realSize * (isBold ? 1.5f : 1.4f));
    result.setUnderline ((style & juce::Font::underlined) != 0);
    return result;
}

} // namespace chord_velvane::ui::simple
