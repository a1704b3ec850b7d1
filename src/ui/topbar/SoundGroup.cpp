/*
 * Places a bold caption and the switch to its right, converting design units to pixels through the
 * scaler on each resize.
 */
#include "ui/topbar/SoundGroup.h"

#include "ui/look/ThemeColours.h"

namespace chord_velvane::ui::simple
{

SoundGroup::SoundGroup (juce::Value& soundOn)
    : soundButton (soundOn)
{
    caption.setInterceptsMouseClicks (false, false);
    caption.setJustificationType (juce::Justification::centred);
    caption.setBorderSize ({});
    caption.setColour (juce::Label::textColourId, themeColour (colours::soundButton::caption));
    addAndMakeVisible (caption);
    addAndMakeVisible (soundButton);
}

SoundGroup::~SoundGroup() = default;

void SoundGroup::resized()
{
    caption.setFont (scaler.font (12.0f, juce::Font::bold));
    caption.setBounds (scaler.scale (0, 8, 46, 12));
    // Measured from the caption's scaled edge: in design units 0 + 46 + 6 = 52, and 52 + 28 = 80,
    // the width given to the scaler.
    soundButton.setBounds (caption.getRight() + scaler.scale (6), 0, scaler.scale (28), scaler.scale (28));
}

} // namespace chord_velvane::ui::simple
