/*
 * Lays out and paints a horizontal slider whose filled bar shows the value. getSliderLayout places
 * the slider area at x 0, which lets drawLinearSlider read the position JUCE passes directly as
 * the bar's width. The track, the bar and the value box use the same scaler, so they keep their
 * relation as the group grows.
 */
#include "ui/look/SliderGroupLook.h"

#include "ui/look/ThemeColours.h"

namespace chord_velvane::ui::simple
{

SliderGroupLook::SliderGroupLook (const juce::Component& owner, int ownerDesignWidth)
    : ScaledLook (owner, ownerDesignWidth)
{
}

juce::Slider::SliderLayout SliderGroupLook::getSliderLayout (juce::Slider& slider)
{
    juce::Slider::SliderLayout layout;
    // The slider area is cut to the track's length so that mouse positions and the painted bar
    // cover the same range.
    layout.sliderBounds = { 0, 0, juce::jmin (slider.getWidth(), scaler.scale (200)), slider.getHeight() };
    // Wider than a 28-pixel box, which cannot hold three characters of Inter 12 ("46+", "127+"):
    // the value box takes the free width right of the 200-pixel track, up to the group's edge.
    layout.textBoxBounds = scaler.scale (206, 8, 46, 14);
    return layout;
}

void SliderGroupLook::drawLinearSlider (juce::Graphics& g, int x, int, int, int, float sliderPos, float, float, juce::Slider::SliderStyle, juce::Slider&)
{
    const auto track = scaler.scale (0, 15, 200, 4).toFloat();
    const auto corner = scaler.scaleFloat (2.0f);
    g.setColour (themeColour (colours::slider::track));
    g.fillRoundedRectangle (track, corner);

    // The position is clamped to the track; at or left of the area's start no bar is painted.
    const auto position = juce::jlimit (0.0f, track.getWidth(), sliderPos);
    if (position <= static_cast<float> (x))
        return;

    g.setColour (themeColour (colours::slider::valueBar));
    if (position >= track.getRight())
    {
        g.fillRoundedRectangle (track, corner);
        return;
    }

    // Rounded at the track's left end, square where the value ends.
    const auto bar = track.withWidth (position);
    // The radius also stays within half the bar's width: at ratio 1 a bar 1 pixel wide gets 0.5
    // rather than 2.
    const auto radius = juce::jmin (corner, bar.getHeight() / 2.0f, position / 2.0f);
    juce::Path path;
    path.addRoundedRectangle (bar.getX(), bar.getY(), bar.getWidth(), bar.getHeight(), radius, radius, true, false, true, false);
    g.fillPath (path);
}

juce::Label* SliderGroupLook::createSliderTextBox (juce::Slider& slider)
{
    auto* label = LookAndFeel_V4::createSliderTextBox (slider);
    // Set after JUCE has built the label, replacing its defaults. The font is computed once here,
    // so it keeps the scale of this moment until it is set again.
    label->setColour (juce::Label::textColourId, themeColour (colours::slider::valueText));
    label->setJustificationType (juce::Justification::centredRight);
    label->setBorderSize ({});
    label->setFont (scaler.font (12.0f));
    slider.setColour (juce::Slider::textBoxBackgroundColourId, themeColour (colours::slider::textBoxBackground));
    slider.setColour (juce::Slider::textBoxOutlineColourId, themeColour (colours::slider::textBoxOutline));
    return label;
}

} // namespace chord_velvane::ui::simple
