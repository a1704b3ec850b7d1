/*
 * Tries the embedded typeface first and leaves a font to JUCE's own lookup when
 * forDefaultSansSerif() returns null.
 */
#include "ui/standalone/StandaloneLook.h"

#include "ui/look/EditorFonts.h"

namespace chord_velvane::ui::simple
{

juce::Typeface::Ptr StandaloneLook::getTypefaceForFont (const juce::Font& font)
{
    if (auto embedded = EditorTypefaces::forDefaultSansSerif (font))
        return embedded;

    return juce::LookAndFeel_V4::getTypefaceForFont (font);
}

} // namespace chord_velvane::ui::simple
