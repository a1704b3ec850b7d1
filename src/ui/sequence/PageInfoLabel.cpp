/*
 * Shows the playing bar against the page count inside a readout frame. Both the sequencer state
 * and the working sequence are listened to, because either number can change without the other;
 * each notification leads to update(), which reads both afresh.
 */
#include "ui/sequence/PageInfoLabel.h"

#include "ui/look/DrawingPrimitives.h"
#include "ui/look/ThemeColours.h"
#include "ui/widgets/PanelCaption.h"

namespace chord_velvane::ui::simple
{

PageInfoLabel::PageInfoLabel (SequenceStateManager& stateToUse, SequenceDataFocusManager& sequenceFocusToUse)
    : state (stateToUse)
    , sequenceFocus (sequenceFocusToUse)
{
    caption.setText ("Bar", juce::dontSendNotification);

    makeCaption (number, themeColour (colours::sequence::readoutText));
    makeCaption (caption, themeColour (colours::sequence::readoutCaption), juce::Justification::centredLeft);

    for (auto* label : { &number, &caption })
        addAndMakeVisible (*label);

    // Fills in the text before any notification has arrived.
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
    // Pages count from 0, so page 1 of 4 reads "2/4". A negative page, or one at or past the
    // count, such as page 4 of 4, reads "-/4".
    const auto playingText = juce::isPositiveAndBelow (playingPage, pageCount) ? juce::String (playingPage + 1) : juce::String ("-");
    number.setText (playingText + "/" + juce::String (pageCount), juce::dontSendNotification);
}

void PageInfoLabel::paint (juce::Graphics& g)
{
    paintReadoutFrame (g, *this, scaler);
}

void PageInfoLabel::resized()
{
    number.setFont (scaler.font (12.0f));
    number.setBounds (scaler.scale (6, 5, 22, 12));
    caption.setFont (scaler.font (10.0f));
    // Starts from the number's scaled right edge, which keeps the gap between the two labels.
    caption.setBounds (number.getRight() + scaler.scale (1), scaler.scale (5), scaler.scale (17), scaler.scale (12));
}

} // namespace chord_velvane::ui::simple
