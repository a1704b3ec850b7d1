#include "ui/look/EditorImages.h"

#include <ChordVelvaneBinaryData.h>

#include <juce_gui_basics/juce_gui_basics.h>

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
        long as JUCE runs, so that the image cache hands the first window the decoded images
        (the cache lets go of images nobody holds after a few seconds). */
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

        void run() override
        {
            for (int i = 0; i < ChordVelvaneBinaryData::namedResourceListSize && !threadShouldExit(); ++i)
            {
                const auto* name = ChordVelvaneBinaryData::namedResourceList[i];
                if (juce::String (ChordVelvaneBinaryData::getNamedResourceOriginalFilename (name)).endsWithIgnoreCase (".png"))
                    kept.push_back (loadEditorImage (name));
            }
        }

        JUCE_DECLARE_SINGLETON (ImagePreparer, false)

    private:
        std::vector<juce::Image> kept; // written by the thread only
    };

    JUCE_IMPLEMENT_SINGLETON (ImagePreparer)
} // namespace

void prepareEditorImages()
{
    // The image cache comes first, so that JUCE's shutdown, which deletes the later first,
    // stops the thread before the cache goes.
    juce::ImageCache::getFromHashCode (0);
    ImagePreparer::getInstance();
}

juce::Image loadEditorImage (const char* resourceName)
{
    int size = 0;
    const auto* data = ChordVelvaneBinaryData::getNamedResource (resourceName, size);
    if (data == nullptr || size <= 0)
        return {};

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
