/*
 * Builds the regular and bold faces from the binary data on the first call to get and hands out
 * the same pair afterwards. A face whose resource is missing stays null, and callers have to allow
 * for that.
 */
#include "ui/look/EditorFonts.h"

#include <ChordVelvaneBinaryData.h>

#include <juce_events/juce_events.h>

namespace chord_velvane::ui::simple
{

namespace
{
    juce::Typeface::Ptr createTypeface (const char* resourceName)
    {
        int size = 0;
        const auto* data = ChordVelvaneBinaryData::getNamedResource (resourceName, size);
        if (data == nullptr || size <= 0)
            return nullptr;

        return juce::Typeface::createSystemTypefaceFor (data, static_cast<size_t> (size));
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
