/*
 * Gives derived looks one scaler tied to their owner, and routes typeface lookup and label
 * painting to the editor's own helpers.
 */
#include "ui/look/ScaledLook.h"

#include "ui/look/EditorFonts.h"
#include "ui/look/TextFit.h"

namespace chord_velvane::ui::simple
{

ScaledLook::ScaledLook (const juce::Component& owner, int ownerDesignWidth)
    : scaler (owner, ownerDesignWidth)
{
}

juce::Typeface::Ptr ScaledLook::getTypefaceForFont (const juce::Font& font)
{
    // A null answer falls through to JUCE's own lookup.
    if (auto embedded = EditorTypefaces::forDefaultSansSerif (font))
        return embedded;
    return juce::LookAndFeel_V4::getTypefaceForFont (font);
}

void ScaledLook::drawLabel (juce::Graphics& g, juce::Label& label)
{
    textfit::drawLabel (g, label);
}

} // namespace chord_velvane::ui::simple
