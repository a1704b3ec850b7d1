#include "ui/look/EditorFonts.h"

#include <ChordVelvaneBinaryData.h>

#include <juce_events/juce_events.h>

#if JUCE_LINUX || JUCE_BSD
#include <ft2build.h>
#include FT_FREETYPE_H
#endif

namespace chord_velvane::ui::simple
{

namespace
{
#if JUCE_LINUX || JUCE_BSD
    /** A face read by FreeType straight from the embedded data. JUCE's own typeface from memory
        first scans every font file of the system (to look faces up by name later), which the
        editor never needs; this one gives the same outlines, advances and kerning as JUCE's
        FreeType typeface does, so the editor draws exactly as before. */
    class EmbeddedFreeTypeTypeface : public juce::CustomTypeface
    {
    public:
        /** One FreeType library for the faces, released with the last of them. */
        struct Library : juce::ReferenceCountedObject
        {
            Library()
            {
                if (FT_Init_FreeType (&handle) != 0)
                    handle = nullptr;
            }

            ~Library() override
            {
                if (handle != nullptr)
                    FT_Done_FreeType (handle);
            }

            FT_Library handle = nullptr;
        };

        static juce::Typeface::Ptr create (const juce::ReferenceCountedObjectPtr<Library>& library, const void* data, size_t size)
        {
            if (library->handle == nullptr)
                return nullptr;

            FT_Face face = nullptr;
            if (FT_New_Memory_Face (library->handle, static_cast<const FT_Byte*> (data), static_cast<FT_Long> (size), 0, &face) != 0)
                return nullptr;

            return new EmbeddedFreeTypeTypeface (library, face);
        }

        ~EmbeddedFreeTypeTypeface() override { FT_Done_Face (face); }

        bool loadGlyphIfPossible (juce::juce_wchar character) override
        {
            const auto glyphIndex = FT_Get_Char_Index (face, static_cast<FT_ULong> (character));
            constexpr auto flags = FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP | FT_LOAD_IGNORE_TRANSFORM | FT_LOAD_NO_HINTING;
            if (FT_Load_Glyph (face, glyphIndex, flags) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
                return false;

            // Font units scaled so that ascent plus descent is 1, as JUCE's typefaces are.
            const auto scale = 1.0f / static_cast<float> (face->ascender - face->descender);
            juce::Path shape;
            if (!outlineToPath (face->glyph->outline, scale, shape))
                return false;

            addGlyph (character, shape, static_cast<float> (face->glyph->metrics.horiAdvance) * scale);
            if ((face->face_flags & FT_FACE_FLAG_KERNING) != 0)
                addKerningAfter (character, glyphIndex);
            return true;
        }

    private:
        EmbeddedFreeTypeTypeface (juce::ReferenceCountedObjectPtr<Library> libraryToKeep, FT_Face faceToUse)
            : library (std::move (libraryToKeep))
            , face (faceToUse)
        {
            if (FT_Select_Charmap (face, FT_ENCODING_UNICODE) != 0 && face->num_charmaps > 0)
                FT_Set_Charmap (face, face->charmaps[0]);

            const auto ascentShare = static_cast<float> (face->ascender) / static_cast<float> (face->ascender - face->descender);
            setCharacteristics (face->family_name, face->style_name, ascentShare, L' ');
        }

        /** The glyph's contours as a path: on-curve points joined by lines, conic (quadratic)
            control points with the implied on-curve midpoints between two of them, and cubic
            pairs; y turned upwards. False for a malformed cubic segment. */
        static bool outlineToPath (const FT_Outline& outline, float scale, juce::Path& path)
        {
            const auto point = [&] (int index)
            { return juce::Point<float> (scale * static_cast<float> (outline.points[index].x), -scale * static_cast<float> (outline.points[index].y)); };
            const auto tag = [&] (int index)
            { return FT_CURVE_TAG (outline.tags[index]); };

            for (int contour = 0; contour < outline.n_contours; ++contour)
            {
                const int first = contour == 0 ? 0 : outline.contours[contour - 1] + 1;
                const int last = outline.contours[contour];

                for (int p = first; p <= last; ++p)
                {
                    const auto here = point (p);

                    if (p == first)
                    {
                        if (tag (p) == FT_CURVE_TAG_CONIC)
                        {
                            // A contour that opens on a control point starts from the last point,
                            // or from the midpoint when that is a control point too.
                            auto start = point (last);
                            if (tag (last) != FT_CURVE_TAG_ON)
                                start = (here + start) * 0.5f;
                            path.startNewSubPath (start);
                        }
                        else
                        {
                            path.startNewSubPath (here);
                        }
                    }

                    if (tag (p) == FT_CURVE_TAG_ON)
                    {
                        if (p != first)
                            path.lineTo (here);
                    }
                    else if (tag (p) == FT_CURVE_TAG_CONIC)
                    {
                        const int next = p == last ? first : p + 1;
                        auto end = point (next);
                        if (tag (next) == FT_CURVE_TAG_CONIC)
                            end = (here + end) * 0.5f;
                        else
                            ++p;

                        path.quadraticTo (here, end);
                    }
                    else if (tag (p) == FT_CURVE_TAG_CUBIC)
                    {
                        const int next1 = p + 1;
                        const int next2 = p == last - 1 ? first : p + 2;
                        if (p >= last || tag (next1) != FT_CURVE_TAG_CUBIC || tag (next2) != FT_CURVE_TAG_ON)
                            return false;

                        path.cubicTo (here, point (next1), point (next2));
                        p += 2;
                    }
                }

                path.closeSubPath();
            }

            return true;
        }

        /** The kerning of the character before every other character of the face. */
        void addKerningAfter (juce::juce_wchar character, FT_UInt glyphIndex)
        {
            const auto height = static_cast<float> (face->ascender - face->descender);
            FT_UInt rightGlyph = 0;
            auto rightCharacter = FT_Get_First_Char (face, &rightGlyph);

            while (rightGlyph != 0)
            {
                FT_Vector kerning {};
                if (FT_Get_Kerning (face, glyphIndex, rightGlyph, FT_KERNING_UNSCALED, &kerning) == 0 && kerning.x != 0)
                    addKerningPair (character, static_cast<juce::juce_wchar> (rightCharacter), static_cast<float> (kerning.x) / height);

                rightCharacter = FT_Get_Next_Char (face, rightCharacter, &rightGlyph);
            }
        }

        juce::ReferenceCountedObjectPtr<Library> library;
        FT_Face face;
    };
#endif

    juce::Typeface::Ptr createTypeface (const char* resourceName)
    {
        int size = 0;
        const auto* data = ChordVelvaneBinaryData::getNamedResource (resourceName, size);
        if (data == nullptr || size <= 0)
            return nullptr;

#if JUCE_LINUX || JUCE_BSD
        static const juce::ReferenceCountedObjectPtr<EmbeddedFreeTypeTypeface::Library> library (new EmbeddedFreeTypeTypeface::Library());
        return EmbeddedFreeTypeTypeface::create (library, data, static_cast<size_t> (size));
#else
        return juce::Typeface::createSystemTypefaceFor (data, static_cast<size_t> (size));
#endif
    }

    /** Holds the faces until JUCE shuts down (before FreeType goes), so that every editor the
        process opens shares one copy. */
    class SharedTypefaces : public juce::DeletedAtShutdown
    {
    public:
        SharedTypefaces()
        {
            faces.regular = createTypeface (fontResources::regular);
            faces.bold = createTypeface (fontResources::bold);
            // Bold text falls back to the regular face, so bold is null only when both failed to
            // load.
            if (faces.bold == nullptr)
                faces.bold = faces.regular;
        }

        // Resets the singleton's static pointer, which would otherwise point at the deleted
        // object.
        ~SharedTypefaces() override { clearSingletonInstance(); }

        EditorTypefaces faces;

        JUCE_DECLARE_SINGLETON_SINGLETHREADED_MINIMAL (SharedTypefaces)
    };

    JUCE_IMPLEMENT_SINGLETON (SharedTypefaces)
} // namespace

const EditorTypefaces& EditorTypefaces::get()
{
    // This kind of singleton is created without a lock, so calls must not race from several
    // threads.
    return SharedTypefaces::getInstance()->faces;
}

juce::Typeface::Ptr EditorTypefaces::forDefaultSansSerif (const juce::Font& font)
{
    if (font.getTypefaceName() != juce::Font::getDefaultSansSerifFontName())
        return nullptr;
    return get().regular;
}

} // namespace chord_velvane::ui::simple
