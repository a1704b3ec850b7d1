/*
 * Fits lines of text into a box by the extent of their painted ink, not by the font's row height.
 * Text is trimmed and laid out as a Block at the design size, and that measurement gives a smaller
 * font if needed; drawLines then builds a second Block in the final font, places each line across
 * the box and the whole block's ink down it. drawText and drawLabel lead into that same path, and
 * fits uses the same measurement without shrinking. Measured ink extents are cached per typeface.
 */
#include "ui/look/TextFit.h"

#include <map>

namespace chord_velvane::ui::simple::textfit
{

// Gives the top and bottom of the ink as fractions of the font height, counted from the row's top.
// Without a typeface it answers the full row, 0 to 1.
InkExtent inkExtentOf (const juce::Font& font)
{
    static std::map<const juce::Typeface*, InkExtent> measured;
    // The map is keyed by address, so each measured face is kept alive; a freed one could hand its
    // address to a different face, which would then get the wrong extent.
    static juce::ReferenceCountedArray<juce::Typeface> keptFaces;

    auto face = font.getTypefacePtr();
    if (face == nullptr)
        return { 0.0f, 1.0f };

    auto found = measured.find (face.get());
    if (found == measured.end())
    {
        constexpr float height = 100.0f;
        juce::GlyphArrangement glyphs;
        // With the baseline at the ascent, the row's top is y 0, so the ink bounds divided by 100
        // are already fractions: a top at 20 becomes 0.2.
        glyphs.addLineOfText (juce::Font (face).withHeight (height), "Hbdg(|)/[]#", 0.0f, face->getAscent() * height);
        juce::Path ink;
        glyphs.createPath (ink);
        const auto bounds = ink.getBounds();
        keptFaces.add (face);
        found = measured.emplace (face.get(), InkExtent { bounds.getY() / height, bounds.getBottom() / height }).first;
    }

    return found->second;
}

namespace
{
    float stepFor (const juce::Font& font, float lineStep)
    {
        // A zero or negative step means that the step is derived from the face's ink.
        return lineStep > 0.0f ? lineStep : inkExtentOf (font).lineStep();
    }

    juce::StringArray trimmed (const juce::StringArray& lines)
    {
        juce::StringArray result;
        for (const auto& line : lines)
            result.add (line.trim());
        return result;
    }

    /** The lines set one under the other from (0, 0), every line starting at x 0. */
    struct Block
    {
        juce::GlyphArrangement glyphs;
        std::vector<std::pair<int, int>> lineGlyphs; // first glyph and count of each line
        std::vector<float> lineWidths;               // advance widths
        juce::Rectangle<float> ink;

        Block (const juce::StringArray& lines, const juce::Font& font, float lineStep)
        {
            // The step is a fraction of the font height, so it shrinks with the font: 0.8 at
            // height 20 puts the baselines 16 apart.
            const auto step = stepFor (font, lineStep) * font.getHeight();
            for (int i = 0; i < lines.size(); ++i)
            {
                const auto first = glyphs.getNumGlyphs();
                glyphs.addLineOfText (font, lines[i], 0.0f, font.getAscent() + step * static_cast<float> (i));
                // An empty line keeps an entry with count 0, so indices still match the lines, and
                // the lines below it still move down a step.
                lineGlyphs.emplace_back (first, glyphs.getNumGlyphs() - first);
                lineWidths.push_back (font.getStringWidthFloat (lines[i]));
            }
            measureInk();
        }

        void measureInk()
        {
            juce::Path path;
            glyphs.createPath (path);
            ink = path.getBounds();
        }

        float widest() const
        {
            // Takes the larger of ink and advance widths, since either can exceed the other.
            float result = ink.getWidth();
            for (const auto width : lineWidths)
                result = juce::jmax (result, width);
            return result;
        }
    };

    /** How much the design font must shrink for the block to fit, before the floor. */
    float shrinkToFit (const Block& block, juce::Rectangle<float> box)
    {
        // The tighter direction wins: a block 100 × 20 in a box 80 × 18 gives min (0.8, 0.9) =
        // 0.8.
        auto scale = 1.0f;
        if (block.widest() > box.getWidth())
            scale = juce::jmin (scale, box.getWidth() / block.widest());
        if (block.ink.getHeight() > box.getHeight())
            scale = juce::jmin (scale, box.getHeight() / block.ink.getHeight());
        return scale;
    }
} // namespace

float widestLine (const juce::StringArray& lines, const juce::Font& font)
{
    float widest = 0.0f;
    for (const auto& line : lines)
        widest = juce::jmax (widest, font.getStringWidthFloat (line.trim()));
    return widest;
}

bool fits (const juce::StringArray& lines, const juce::Font& font, juce::Rectangle<float> box, float lineStep)
{
    // Half a pixel of slack, as antialiasing shows no more.
    const Block block (trimmed (lines), font, lineStep);
    return block.widest() <= box.getWidth() + 0.5f && block.ink.getHeight() <= box.getHeight() + 0.5f;
}

juce::Font fontToFit (const juce::StringArray& lines, const juce::Font& designFont, juce::Rectangle<float> box, float lineStep)
{
    // Width and ink height both grow with the font height, so one measurement at the design
    // size gives the fitting height.
    const Block block (trimmed (lines), designFont, lineStep);
    // The floor can leave the block larger than the box, in which case drawLines narrows the lines
    // that are too wide. The cap at 1 means that text is never enlarged.
    const auto scale = juce::jlimit (smallestFontScale, 1.0f, shrinkToFit (block, box));
    return scale < 1.0f ? designFont.withHeight (designFont.getHeight() * scale) : designFont;
}

void drawLines (juce::Graphics& g, const juce::StringArray& lines, const juce::Font& designFont, juce::Rectangle<float> box,
                juce::Justification justification, float lineStep)
{
    const auto text = trimmed (lines);
    // Stops before any measuring when there is no text to place or no area to place it in.
    if (text.joinIntoString ({}).isEmpty() || box.isEmpty())
        return;

    Block block (text, fontToFit (text, designFont, box, lineStep), lineStep);

    // Each line placed across the box; one still too wide at the smallest size is narrowed.
    for (size_t i = 0; i < block.lineGlyphs.size(); ++i)
    {
        const auto [first, count] = block.lineGlyphs[i];
        auto width = block.lineWidths[i];
        if (width > box.getWidth() && width > 0.0f)
        {
            block.glyphs.stretchRangeOfGlyphs (first, count, box.getWidth() / width);
            width = box.getWidth();
        }

        auto x = box.getX();
        if (justification.testFlags (juce::Justification::horizontallyCentred))
            x += (box.getWidth() - width) / 2.0f;
        else if (justification.testFlags (juce::Justification::right))
            x += box.getWidth() - width;
        block.glyphs.moveRangeOfGlyphs (first, count, x, 0.0f);
    }
    block.measureInk();

    // The block's ink is placed vertically, not its rows.
    auto inkTop = box.getY() + (box.getHeight() - block.ink.getHeight()) / 2.0f;
    // Without a top or bottom flag the ink stays centred; ink taller than the box then extends
    // equally above and below it.
    if (justification.testFlags (juce::Justification::top))
        inkTop = box.getY();
    else if (justification.testFlags (juce::Justification::bottom))
        inkTop = box.getBottom() - block.ink.getHeight();
    // A count of -1 takes in all glyphs, so the lines keep their spacing. Ink at y 4 meant for y 7
    // moves down by 3.
    block.glyphs.moveRangeOfGlyphs (0, -1, 0.0f, inkTop - block.ink.getY());

    block.glyphs.draw (g);
}

void drawText (juce::Graphics& g, const juce::String& text, const juce::Font& designFont, juce::Rectangle<float> box,
               juce::Justification justification, float lineStep)
{
    // Line breaks in the text become separate lines; nothing is wrapped.
    drawLines (g, juce::StringArray::fromLines (text), designFont, box, justification, lineStep);
}

void drawLabel (juce::Graphics& g, juce::Label& label)
{
    g.fillAll (label.findColour (juce::Label::backgroundColourId));
    // A disabled label fades its text and outline by half, but not its background.
    const auto alpha = label.isEnabled() ? 1.0f : 0.5f;

    // During editing the label's text editor shows the text, so painting it here would double it.
    if (!label.isBeingEdited())
    {
        g.setColour (label.findColour (juce::Label::textColourId).withMultipliedAlpha (alpha));
        const auto area = label.getBorderSize().subtractedFrom (label.getLocalBounds()).toFloat();
        drawText (g, label.getText(), label.getFont(), area, label.getJustificationType());
    }

    g.setColour (label.findColour (juce::Label::outlineColourId).withMultipliedAlpha (alpha));
    g.drawRect (label.getLocalBounds());
}

} // namespace chord_velvane::ui::simple::textfit
