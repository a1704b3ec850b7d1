#include "ui/look/TextFit.h"

#include <map>

namespace chord_velvane::ui::simple::textfit
{

InkExtent inkExtentOf (const juce::Font& font)
{
    static std::map<const juce::Typeface*, InkExtent> measured;
    static juce::ReferenceCountedArray<juce::Typeface> keptFaces;

    auto face = font.getTypefacePtr();
    if (face == nullptr)
        return { 0.0f, 1.0f };

    auto found = measured.find (face.get());
    if (found == measured.end())
    {
        constexpr float height = 100.0f;
        juce::GlyphArrangement glyphs;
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
        return lineStep > 0.0f ? lineStep : inkExtentOf (font).lineStep();
    }
} // namespace

float widestLine (const juce::StringArray& lines, const juce::Font& font)
{
    float widest = 0.0f;
    for (const auto& line : lines)
        widest = juce::jmax (widest, font.getStringWidthFloat (line.trim()));
    return widest;
}

float blockHeight (int lineCount, const juce::Font& font, float lineStep)
{
    const auto extent = inkExtentOf (font);
    return lineCount <= 0 ? 0.0f : font.getHeight() * (extent.bottom - extent.top + stepFor (font, lineStep) * static_cast<float> (lineCount - 1));
}

bool fits (const juce::StringArray& lines, const juce::Font& font, juce::Rectangle<float> box, float lineStep)
{
    // Half a pixel of slack: glyph advances include the side bearings, which carry no ink.
    return widestLine (lines, font) <= box.getWidth() + 0.5f && blockHeight (lines.size(), font, lineStep) <= box.getHeight() + 0.5f;
}

juce::Font fontToFit (const juce::StringArray& lines, const juce::Font& designFont, juce::Rectangle<float> box, float lineStep)
{
    if (fits (lines, designFont, box, lineStep))
        return designFont;

    // Width and height both scale with the font height, so the fitting height follows directly.
    const auto width = widestLine (lines, designFont);
    const auto height = blockHeight (lines.size(), designFont, lineStep);
    auto scale = juce::jmin (width > 0.0f ? box.getWidth() / width : 1.0f, height > 0.0f ? box.getHeight() / height : 1.0f);
    scale = juce::jlimit (smallestFontScale, 1.0f, scale);
    return designFont.withHeight (designFont.getHeight() * scale);
}

void drawLines (juce::Graphics& g, const juce::StringArray& lines, const juce::Font& designFont, juce::Rectangle<float> box,
                juce::Justification justification, float lineStep)
{
    if (lines.isEmpty() || box.isEmpty())
        return;

    const auto font = fontToFit (lines, designFont, box, lineStep);
    const auto lineHeight = font.getHeight();
    const auto step = stepFor (font, lineStep);
    const auto block = blockHeight (lines.size(), font, lineStep);

    // The block's ink is placed, not its rows: a row's ink starts below the row's top.
    auto inkTop = box.getY() + (box.getHeight() - block) / 2.0f;
    if (justification.testFlags (juce::Justification::top))
        inkTop = box.getY();
    else if (justification.testFlags (juce::Justification::bottom))
        inkTop = box.getBottom() - block;
    const auto top = inkTop - inkExtentOf (font).top * lineHeight;

    const auto horizontal = juce::Justification (justification.getOnlyHorizontalFlags() | juce::Justification::verticallyCentred);
    g.setFont (font);

    for (int i = 0; i < lines.size(); ++i)
    {
        const juce::Rectangle<float> row (box.getX(), top + static_cast<float> (i) * lineHeight * step, box.getWidth(), lineHeight);
        // A minimum scale this small makes JUCE narrow an over-wide line to the row's width
        // rather than cut it.
        juce::GlyphArrangement glyphs;
        glyphs.addFittedText (font, lines[i].trim(), row.getX(), row.getY(), row.getWidth(), row.getHeight(), horizontal, 1, 0.05f);
        glyphs.draw (g);
    }
}

void drawText (juce::Graphics& g, const juce::String& text, const juce::Font& designFont, juce::Rectangle<float> box,
               juce::Justification justification, float lineStep)
{
    drawLines (g, juce::StringArray::fromLines (text), designFont, box, justification, lineStep);
}

void drawLabel (juce::Graphics& g, juce::Label& label)
{
    g.fillAll (label.findColour (juce::Label::backgroundColourId));
    const auto alpha = label.isEnabled() ? 1.0f : 0.5f;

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
