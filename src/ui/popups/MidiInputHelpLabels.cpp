/*
 * Creates and fills in the labels of an overlay. create() appends them hidden, and place() later
 * gives one its text, font and bounds and shows it. The index is the order of creation and is not
 * range-checked.
 */
#include "ui/popups/MidiInputHelpLabels.h"

#include "ui/look/ThemeColours.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace chord_velvane::ui::simple
{

juce::String MidiInputHelpLabels::textForNote (int noteNumber)
{
    // The flags ask for sharps and an octave number, so 61 becomes "C#3(61)".
    return juce::MidiMessage::getMidiNoteName (noteNumber, true, true, 3) + "(" + juce::String (noteNumber) + ")";
}

juce::Label& MidiInputHelpLabels::add (juce::Component& parent, const juce::String& name)
{
    auto label = std::make_unique<juce::Label> (name);
    label->setJustificationType (juce::Justification::centred);
    label->setBorderSize ({});
    label->setColour (juce::Label::textColourId, themeColour (colours::help::labelText));
    label->setColour (juce::Label::backgroundColourId, themeColour (colours::help::labelBackground));
    // Presses go to the overlay, which hands them up to the help window (closing it).
    label->setInterceptsMouseClicks (false, false);
    // The parent does not own the label; the unique_ptr in `labels` does.
    parent.addChildComponent (*label);
    labels.push_back (std::move (label));
    // `label` is null after the move, so the reference comes from the vector's element.
    return *labels.back();
}

void MidiInputHelpLabels::create (juce::Component& parent, const juce::String& prefix, int count)
{
    for (int i = 0; i < count; ++i)
        add (parent, prefix + juce::String (i));
}

void MidiInputHelpLabels::create (juce::Component& parent, const juce::StringArray& names)
{
    for (const auto& name : names)
        add (parent, name);
}

void MidiInputHelpLabels::place (int index, int noteNumber, int x, int y, const LayoutScaler& scaler)
{
    auto& label = (*this)[index];
    label.setText (textForNote (noteNumber), juce::dontSendNotification);
    // Setting the font at each placement lets the text follow a change of scale.
    label.setFont (scaler.font (12.0f, juce::Font::bold));
    label.setBounds (scaler.scale (x, y, 54, 20));
    label.setVisible (true);
}

void MidiInputHelpLabels::hideAll()
{
    for (auto& label : labels)
        label->setVisible (false);
}

} // namespace chord_velvane::ui::simple
