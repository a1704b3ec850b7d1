/*
 * Keeps the tempo in a single slider, whose value is the only copy; typing and the arrows both
 * change it, and onValueChange passes it to the callback.
 */
#include "ui/standalone/TempoField.h"

#include <cmath>

namespace chord_velvane::ui::simple
{

TempoField::TempoField (double minBpm, double maxBpm, double initialBpm, OnChange onChangeToUse)
    : onChange (std::move (onChangeToUse))
{
    setName ("TempoField");
    setTitle ("Tempo");
    setDescription ("The tempo of the app's own clock, in beats per minute");

    slider.setName ("TempoSlider");
    slider.setTitle ("Tempo in BPM");
    slider.setRange (minBpm, maxBpm, 1.0);
    slider.setTextValueSuffix (" BPM");
    slider.setNumDecimalPlacesToDisplay (0);
    slider.setIncDecButtonsMode (juce::Slider::incDecButtonsDraggable_Vertical);
    slider.setTextBoxIsEditable (true);
    // Set after setRange(), so that the start value is limited and rounded too: 120.4 becomes 120.
    // NaN or infinity falls back to minBpm.
    slider.setValue (std::isfinite (initialBpm) ? initialBpm : minBpm, juce::dontSendNotification);
    // A typed "90", "90 BPM" or "90.4" all read as 90.
    slider.valueFromTextFunction = [this] (const juce::String& text)
    {
        const auto number = text.retainCharacters ("0123456789.");
        // Without a digit the current value is returned, so text such as "fast" changes nothing.
        return number.containsAnyOf ("0123456789") ? number.getDoubleValue() : slider.getValue();
    };
    slider.onValueChange = [this]
    {
        if (onChange != nullptr)
            onChange (slider.getValue());
    };
    addAndMakeVisible (slider);
}

void TempoField::paint (juce::Graphics& g)
{
    g.setColour (getLookAndFeel().findColour (juce::DocumentWindow::textColourId));
    g.setFont (juce::Font ((float) getHeight() * 0.62f));
    g.drawText ("Tempo", getLocalBounds().removeFromLeft (captionWidth), juce::Justification::centredLeft, false);
}

void TempoField::resized()
{
    // The 28 pixels left over go to the arrows: at width 150 the slider gets 104 and its text box
    // 76.
    slider.setTextBoxStyle (juce::Slider::TextBoxLeft, false, getWidth() - captionWidth - 28, getHeight());
    slider.setBounds (getLocalBounds().withTrimmedLeft (captionWidth));
}

} // namespace chord_velvane::ui::simple
