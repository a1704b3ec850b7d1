#include "ui/look/EditorImages.h"

#include <ChordVelvaneBinaryData.h>

#include <juce_gui_basics/juce_gui_basics.h>

#include <map>

namespace chord_velvane::ui::simple
{

namespace
{
    // JUCE draws an image with the alpha of the current colour: after a transparent outline (the
    // sound button's) the icon would vanish. Images are always drawn at their own opacity.
    void drawOpaque (juce::Graphics& g)
    {
        g.setOpacity (1.0f);
        g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    }
} // namespace

namespace
{
    /** Decodes every image of the binary once, on a thread of its own, and keeps them for as
        long as JUCE runs, so that the first window finds them decoded. It decodes as the image
        cache does, without touching the cache off the message thread. */
    class ImagePreparer : public juce::Thread
        , private juce::DeletedAtShutdown
    {
    public:
        ImagePreparer()
            : juce::Thread ("Editor images")
        {
            startThread (juce::Thread::Priority::low);
        }

        ~ImagePreparer() override
        {
            stopThread (5000);
            clearSingletonInstance();
        }

        /** The decoded image of the resource, or an invalid one while it is not decoded yet. */
        juce::Image find (const void* data) const
        {
            const juce::ScopedLock sl (lock);
            const auto found = prepared.find (data);
            return found != prepared.end() ? found->second : juce::Image();
        }

        void run() override
        {
            for (int i = 0; i < ChordVelvaneBinaryData::namedResourceListSize && !threadShouldExit(); ++i)
            {
                const auto* name = ChordVelvaneBinaryData::namedResourceList[i];
                if (!juce::String (ChordVelvaneBinaryData::getNamedResourceOriginalFilename (name)).endsWithIgnoreCase (".png"))
                    continue;

                int size = 0;
                const auto* data = ChordVelvaneBinaryData::getNamedResource (name, size);
                auto image = juce::ImageFileFormat::loadFrom (data, static_cast<size_t> (size));
                const juce::ScopedLock sl (lock);
                prepared[data] = image;
            }
        }

        JUCE_DECLARE_SINGLETON (ImagePreparer, false)

    private:
        juce::CriticalSection lock;
        std::map<const void*, juce::Image> prepared;
    };

    JUCE_IMPLEMENT_SINGLETON (ImagePreparer)
} // namespace

void prepareEditorImages()
{
    ImagePreparer::getInstance();
}

juce::Image loadEditorImage (const char* resourceName)
{
    int size = 0;
    const auto* data = ChordVelvaneBinaryData::getNamedResource (resourceName, size);
    if (data == nullptr || size <= 0)
        return {};

    if (auto* preparer = ImagePreparer::getInstanceWithoutCreating())
        if (auto prepared = preparer->find (data); prepared.isValid())
            return prepared;

    return juce::ImageCache::getFromMemory (data, size);
}

void drawImageCentred (juce::Graphics& g, const juce::Image& image, juce::Rectangle<float> area, float height)
{
    if (!image.isValid() || height <= 0.0f)
        return;

    const auto width = height * static_cast<float> (image.getWidth()) / static_cast<float> (image.getHeight());
    const juce::Graphics::ScopedSaveState state (g);
    drawOpaque (g);
    g.drawImage (image, juce::Rectangle<float> (width, height).withCentre (area.getCentre()));
}

void drawImageFitted (juce::Graphics& g, const juce::Image& image, juce::Rectangle<float> box)
{
    if (!image.isValid() || box.isEmpty())
        return;

    const juce::Graphics::ScopedSaveState state (g);
    drawOpaque (g);
    g.drawImage (image, box, juce::RectanglePlacement::centred);
}

} // namespace chord_velvane::ui::simple
