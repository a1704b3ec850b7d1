// The editor's faces, read by FreeType from the embedded data, give exactly what JUCE's own
// typeface from the same data gives (outlines, advances, kerning, metrics), so the editor draws
// as before without JUCE's scan of the system's fonts.

#include "ui/look/EditorFonts.h"

#include <ChordVelvaneBinaryData.h>

#include <gtest/gtest.h>

namespace chord_velvane::ui::test
{
namespace
{
#if JUCE_LINUX || JUCE_BSD
    juce::Typeface::Ptr juceTypefaceOf (const char* resourceName)
    {
        int size = 0;
        const auto* data = ChordVelvaneBinaryData::getNamedResource (resourceName, size);
        return data != nullptr ? juce::Typeface::createSystemTypefaceFor (data, static_cast<size_t> (size)) : nullptr;
    }

    TEST (EditorFonts, TheEmbeddedFacesMatchJucesTypefaceFromTheSameData)
    {
        struct Face
        {
            const char* resource;
            juce::Typeface::Ptr ours;
        };
        const Face faces[] = { { simple::fontResources::regular, simple::EditorTypefaces::get().regular },
                               { simple::fontResources::bold, simple::EditorTypefaces::get().bold } };

        // Every character the editor's texts use, and a few it falls back on.
        juce::String text;
        for (juce::juce_wchar c = 32; c < 127; ++c)
            text += juce::String::charToString (c);
        text += juce::String (juce::CharPointer_UTF8 ("\xc3\x97\xe2\x99\xad\xe2\x80\xa6"));

        for (const auto& face : faces)
        {
            SCOPED_TRACE (face.resource);
            const auto juces = juceTypefaceOf (face.resource);
            ASSERT_NE (face.ours, nullptr);
            ASSERT_NE (juces, nullptr);
            EXPECT_EQ (face.ours->getName(), juces->getName());
            EXPECT_EQ (face.ours->getStyle(), juces->getStyle());
            EXPECT_FLOAT_EQ (face.ours->getAscent(), juces->getAscent());
            EXPECT_FLOAT_EQ (face.ours->getDescent(), juces->getDescent());

            juce::Array<int> ourGlyphs, juceGlyphs;
            juce::Array<float> ourOffsets, juceOffsets;
            face.ours->getGlyphPositions (text, ourGlyphs, ourOffsets);
            juces->getGlyphPositions (text, juceGlyphs, juceOffsets);
            EXPECT_EQ (ourGlyphs, juceGlyphs);
            EXPECT_EQ (ourOffsets, juceOffsets); // advances and kerning, to the bit

            for (const auto glyph : ourGlyphs)
            {
                juce::Path ours, juce;
                face.ours->getOutlineForGlyph (glyph, ours);
                juces->getOutlineForGlyph (glyph, juce);
                EXPECT_EQ (ours.toString(), juce.toString()) << "glyph " << glyph;
            }
        }
    }
#endif
} // namespace
} // namespace chord_velvane::ui::test
