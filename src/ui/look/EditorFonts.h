#pragma once

#include <juce_graphics/juce_graphics.h>

namespace chord_velvane::ui::simple
{

/** The editor's embedded typeface, Inter: static regular (weight 400) and bold instances of
    the variable font (tools/generate_static_fonts.py). JUCE renders a variable font only at its
    default weight, and Windows' GDI slants that default instance.

    Both are created once per process, on first use, and shared by every scaler; JUCE's shutdown
    releases them. A missing resource gives a null pointer and the platform's default font. */
struct EditorTypefaces
{
    juce::Typeface::Ptr regular;
    juce::Typeface::Ptr bold;

    static const EditorTypefaces& get();

    /** The embedded regular face for a font that asks for the default sans-serif typeface,
        otherwise null. A look answers this from getTypefaceForFont instead of setting a default
        typeface: setting one clears JUCE's process-wide typeface and glyph caches, and the
        editor makes dozens of looks. */
    static juce::Typeface::Ptr forDefaultSansSerif (const juce::Font&);
};

/** The resource names of the two faces in the binary data. */
namespace fontResources
{
    constexpr const char* regular = "InterRegular_ttf";
    constexpr const char* bold = "InterBold_ttf";
} // namespace fontResources

} // namespace chord_velvane::ui::simple
