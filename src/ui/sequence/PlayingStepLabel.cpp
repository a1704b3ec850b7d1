#include "ui/sequence/PlayingStepLabel.h"

namespace chord_velvane::ui::simple
{

PlayingStepLabel::PlayingStepLabel (SequenceStateManager& stateToUse)
    : state (stateToUse)
{
    caption.setText ("Step", juce::dontSendNotification);

    for (auto* label : { &caption, &number })
    {
        label->setInterceptsMouseClicks (false, false);
        addAndMakeVisible (*label);
    }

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
    number.setText (juce::isPositiveAndBelow (step, 16) ? juce::String (step + 1) : juce::String ("-"), juce::dontSendNotification);
}

void PlayingStepLabel::paint (juce::Graphics&) {}

void PlayingStepLabel::resized() {}

} // namespace chord_velvane::ui::simple
