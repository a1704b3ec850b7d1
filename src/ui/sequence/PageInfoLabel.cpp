#include "ui/sequence/PageInfoLabel.h"

namespace chord_velvane::ui::simple
{

PageInfoLabel::PageInfoLabel (SequenceStateManager& stateToUse, SequenceDataFocusManager& sequenceFocusToUse)
    : state (stateToUse)
    , sequenceFocus (sequenceFocusToUse)
{
    caption.setText ("Bar", juce::dontSendNotification);

    for (auto* label : { &number, &caption })
    {
        label->setInterceptsMouseClicks (false, false);
        addAndMakeVisible (*label);
    }

    update();
    state.addListener (this);
    sequenceFocus.getWorkingSequence()->addListener (this);
}

PageInfoLabel::~PageInfoLabel()
{
    sequenceFocus.getWorkingSequence()->removeListener (this);
    state.removeListener (this);
}

void PageInfoLabel::update()
{
    const auto pageCount = sequenceFocus.getWorkingSequence()->getPageSize();
    const auto playingPage = state.getPlayingPage();
    const auto playingText = juce::isPositiveAndBelow (playingPage, pageCount) ? juce::String (playingPage + 1) : juce::String ("-");
    number.setText (playingText + "/" + juce::String (pageCount), juce::dontSendNotification);
}

void PageInfoLabel::paint (juce::Graphics&) {}

void PageInfoLabel::resized() {}

} // namespace chord_velvane::ui::simple
