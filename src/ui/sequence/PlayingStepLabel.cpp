/*
 * Shows the playing step's number beside a caption in a readout frame. The text is set once at
 * construction and again on each notification from the sequencer state, which is listened to for
 * the label's whole life.
 */
#include "ui/sequence/PlayingStepLabel.h"

#include "ui/look/DrawingPrimitives.h"
#include "ui/look/ThemeColours.h"
#include "ui/widgets/PanelCaption.h"

namespace chord_velvane::ui::simple
{

PlayingStepLabel::PlayingStepLabel (SequenceStateManager& stateToUse)
    : state (stateToUse)
{
    caption.setText ("Step", juce::dontSendNotification);

    makeCaption (caption, themeColour (colours::sequence::readoutCaption), juce::Justification::centredLeft);
    makeCaption (number, themeColour (colours::sequence::readoutText));

    for (auto* label : { &caption, &number })
        addAndMakeVisible (*label);

    update();
    state.addListener (this);
}

PlayingStepLabel::~PlayingStepLabel()
{
    state.removeListener (this);
}

void PlayingStepLabel::update()
{
    const auto step = state.getPlayingStep();
    // Steps count from 0: step 0 reads "1" and step 15 reads "16", while a negative step or one
    // from 16 up reads "-".
    number.setText (juce::isPositiveAndBelow (step, 16) ? juce::String (step + 1) : juce::String ("-"), juce::dontSendNotification);
}

void PlayingStepLabel::paint (juce::Graphics& g)
{
    paintReadoutFrame (g, *this, scaler);
}

void PlayingStepLabel::resized()
{
    caption.setFont (scaler.font (10.0f));
    caption.setBounds (scaler.scale (4, 5, 23, 12));
    number.setFont (scaler.font (12.0f, juce::Font::bold));
    // In design pixels the number runs from 30 to 44, within the width of 48.
    number.setBounds (caption.getRight() + scaler.scale (3), scaler.scale (5), scaler.scale (14), scaler.scale (12));
}

} // namespace chord_velvane::ui::simple
