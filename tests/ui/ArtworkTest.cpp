// The editor's PNG artwork: the committed files are exactly what tools/artwork renders, and each
// embedded image has the pixel size the editor lays it out with, one colour, and the same shape as
// the other states of its control.

#include "support/GeneratorCheck.h"

#include <ChordVelvaneBinaryData.h>
#include <juce_graphics/juce_graphics.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace
{

// One row describes one embedded image and what it must look like. The first three fields are
// filled by CV_IMAGE, so they must stay first and in this order.
struct ArtworkCase
{
    const char* name;
    const char* data;
    int dataSize;
    int width;
    int height;
    // Given as RGB without alpha; the colour test adds the opaque alpha byte itself before
    // comparing.
    juce::uint32 colour;
    const char* shape; // images of one control's states share this and must match in alpha
};

// Fills name, data and dataSize in one go, so the three cannot come from different images.
// CV_IMAGE (Undo) gives "Undo", Undo_png and Undo_pngSize. It is undefined again after the table.
#define CV_IMAGE(resource) #resource, ChordVelvaneBinaryData::resource##_png, ChordVelvaneBinaryData::resource##_pngSize

constexpr juce::uint32 dark = 0x191919, grey = 0x646464, lightGrey = 0x969696, disabled = 0xafafaf, mint = 0x81eacb;

// The order of rows matters within a shape: the first row is the reference that later rows of that
// shape are compared with, and sizeOf takes its width and height. Each PNG in resources/images
// needs a row here, because the last test compares the two counts.
const ArtworkCase artwork[] = {
    { CV_IMAGE (Title), 738, 86, dark, "title" },
    { CV_IMAGE (Undo), 27, 27, dark, "undo" },
    { CV_IMAGE (UndoPush), 27, 27, lightGrey, "undo" },
    { CV_IMAGE (Redo), 27, 27, dark, "redo" },
    { CV_IMAGE (RedoPush), 27, 27, lightGrey, "redo" },
    { CV_IMAGE (SoundOn), 35, 29, dark, "sound" },
    { CV_IMAGE (SoundOff), 35, 29, lightGrey, "sound" },
    { CV_IMAGE (Randomize), 112, 112, dark, "dice" },
    { CV_IMAGE (RandomizePush), 112, 112, mint, "dice" },
    { CV_IMAGE (Right), 72, 40, grey, "right" },
    { CV_IMAGE (RightS), 72, 40, dark, "right" },
    { CV_IMAGE (Down), 40, 72, grey, "down" },
    { CV_IMAGE (DownS), 40, 72, dark, "down" },
    { CV_IMAGE (CW), 41, 36, grey, "cw" },
    { CV_IMAGE (CWS), 41, 36, dark, "cw" },
    { CV_IMAGE (CounterCW), 41, 36, grey, "ccw" },
    { CV_IMAGE (CounterCWS), 41, 36, dark, "ccw" },
    { CV_IMAGE (Reverse), 37, 27, grey, "reverse" },
    { CV_IMAGE (ReverseS), 37, 27, dark, "reverse" },
    { CV_IMAGE (SWback), 88, 40, grey, "switchback" },
    { CV_IMAGE (SWbackS), 88, 40, dark, "switchback" },
    { CV_IMAGE (MidiImport), 116, 76, dark, "import" },
    { CV_IMAGE (MidiImportHover), 116, 76, grey, "import" },
    { CV_IMAGE (MidiImportDisable), 116, 76, disabled, "import" },
    { CV_IMAGE (MidiExport), 108, 76, dark, "export" },
    { CV_IMAGE (MidiExportPush), 108, 76, grey, "export" },
    { CV_IMAGE (MidiExportDisable), 108, 76, disabled, "export" },
    { CV_IMAGE (Velvane), 32, 32, grey, "velvane" },
    { CV_IMAGE (VelvaneSelected), 32, 32, dark, "velvane" },
    { CV_IMAGE (Voicing), 13, 30, grey, "voicing" },
    { CV_IMAGE (VoicingSelected), 13, 30, dark, "voicing" },
};

#undef CV_IMAGE

juce::Image decode (const ArtworkCase& image)
{
    // Data that cannot be decoded gives an invalid image rather than an exception, so the size
    // test asserts isValid before it touches pixels.
    return juce::ImageFileFormat::loadFrom (image.data, (size_t) image.dataSize);
}

// The alpha channel, row by row.
juce::MemoryBlock alphaOf (const juce::Image& image)
{
    // One byte per pixel, so a 27 by 27 image gives 729 bytes. The block holds no width or height;
    // those are checked separately by the size test.
    juce::MemoryBlock alpha ((size_t) (image.getWidth() * image.getHeight()));
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    auto* out = static_cast<juce::uint8*> (alpha.getData());
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            *out++ = pixels.getPixelColour (x, y).getAlpha();
    return alpha;
}

} // namespace

TEST (Artwork, EachImageHasItsSizeAndOnlyItsColour)
{
    for (const auto& expected : artwork)
    {
        SCOPED_TRACE (expected.name);
        const auto image = decode (expected);
        ASSERT_TRUE (image.isValid());
        EXPECT_EQ (image.getWidth(), expected.width);
        EXPECT_EQ (image.getHeight(), expected.height);

        // The image is decoded premultiplied, so each channel must be the colour scaled by the
        // pixel's alpha, give or take the rounding of the two conversions.
        const auto colour = juce::Colour (0xff000000 | expected.colour);
        const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
        int strayPixels = 0, opaquePixels = 0;
        for (int y = 0; y < image.getHeight(); ++y)
        {
            for (int x = 0; x < image.getWidth(); ++x)
            {
                // Reads the stored premultiplied bytes directly, which requires ARGB pixels.
                // getPixelColour would undo the premultiplication and add a rounding of its own.
                const auto& pixel = *reinterpret_cast<const juce::PixelARGB*> (pixels.getPixelPointer (x, y));
                const int alpha = pixel.getAlpha();
                opaquePixels += alpha == 255 ? 1 : 0;
                // For mint, red is 129; at alpha 128 the expected value is 129 * 128 / 255 = 64 in
                // integer division, so 63 to 65 pass. At alpha 0 the expected value is 0 for any
                // colour.
                const auto near = [alpha] (int premultiplied, juce::uint8 channel)
                { return std::abs (premultiplied - channel * alpha / 255) <= 1; };
                if (!(near (pixel.getRed(), colour.getRed()) && near (pixel.getGreen(), colour.getGreen()) && near (pixel.getBlue(), colour.getBlue())))
                    ++strayPixels;
            }
        }
        // Strays are counted over the whole image, so a wrong colour gives one message with a
        // total instead of one failure per pixel.
        EXPECT_EQ (strayPixels, 0) << "pixels in another colour than " << colour.toDisplayString (false);
        // A fully transparent image would pass the colour check, since zero matches every colour
        // at alpha 0. Requiring an opaque pixel rules that out.
        EXPECT_GT (opaquePixels, 0) << "the drawing has no solid part";
    }
}

TEST (Artwork, StatesOfOneControlAreTheSameDrawing)
{
    // Maps a shape to the name and alpha of its first image. The name is kept only for the failure
    // message.
    std::map<juce::String, std::pair<juce::String, juce::MemoryBlock>> firstOfShape;
    for (const auto& image : artwork)
    {
        const auto alpha = alphaOf (decode (image));
        // try_emplace leaves an existing entry alone, so the reference stays the first row of the
        // shape. MidiImportHover and MidiImportDisable are thus both compared with MidiImport, not
        // with each other.
        const auto [entry, isFirst] = firstOfShape.try_emplace (image.shape, image.name, alpha);
        if (!isFirst)
        {
            EXPECT_TRUE (entry->second.second == alpha) << image.name << " differs in shape from " << entry->second.first;
        }
    }

    // Redo is undo mirrored, counter-clockwise is clockwise mirrored, down is right turned a
    // quarter clockwise: pixel for pixel, so the pairs look equally heavy and sharp.
    const auto sizeOf = [] (const juce::String& shape)
    {
        // The result is dereferenced directly, so the shape must occur in the table.
        const auto& any = *std::find_if (std::begin (artwork), std::end (artwork), [&] (auto& a)
                                         { return shape == a.shape; });
        return std::make_pair (any.width, any.height);
    };
    // Returns the alpha of a shape either mirrored left to right or turned a quarter clockwise. It
    // reads firstOfShape, so it can only be called after the loop above has filled the map.
    const auto transformed = [&] (const juce::String& shape, bool rotate)
    {
        const auto [width, height] = sizeOf (shape);
        const auto* source = static_cast<const juce::uint8*> (firstOfShape.at (shape).second.getData());
        juce::MemoryBlock result ((size_t) (width * height));
        auto* out = static_cast<juce::uint8*> (result.getData());
        // A quarter turn swaps the sides: right is 72 by 40, so the result has 72 rows of 40. Its
        // first pixel reads source[39 * 72 + 0], the bottom left corner, which is what a clockwise
        // turn brings to the top left. When mirroring undo, 27 wide, the first pixel of a row
        // reads column 26.
        for (int y = 0; y < (rotate ? width : height); ++y)
            for (int x = 0; x < (rotate ? height : width); ++x)
                *out++ = rotate ? source[(height - 1 - x) * width + y] : source[y * width + width - 1 - x];
        return result;
    };
    EXPECT_TRUE (transformed ("undo", false) == firstOfShape.at ("redo").second);
    EXPECT_TRUE (transformed ("cw", false) == firstOfShape.at ("ccw").second);
    EXPECT_TRUE (transformed ("right", true) == firstOfShape.at ("down").second);
}

// The committed PNGs must be exactly what the generator renders from its sources today.
TEST (Artwork, CommittedImagesMatchTheGenerator)
{
    // Debian's interpreter, which sees the python3-fonttools package.
    const juce::File debianPython ("/usr/bin/python3");
    // Where that file does not exist, the bare command name is passed on instead of a full path.
    const auto python = debianPython.existsAsFile() ? debianPython.getFullPathName() : juce::String ("python3");

    // The build must define CV_SOURCE_DIR as the root of the source tree, since both the script
    // and the images are looked up beneath it.
    const juce::File source (CV_SOURCE_DIR);
    chord_velvane::test::expectGeneratorReproduces (python, source.getChildFile ("tools/artwork/generate_artwork.py"),
                                                    source.getChildFile ("resources/images"), "*.png");
    // A PNG without a row in the table would go unchecked by the two tests above, so the counts
    // must agree.
    EXPECT_EQ (source.getChildFile ("resources/images").getNumberOfChildFiles (juce::File::findFiles, "*.png"), (int) std::size (artwork));
}
