#include "ui/editor/UnreadableStateNotice.h"

#include "ui/look/ThemeColours.h"
#include "ui/widgets/AccessibleControl.h"

namespace chord_velvane::ui::simple
{

UnreadableStateNotice::UnreadableStateNotice (UnreadableState& state)
    : unreadableState (state)
{
    setName ("UnreadableStateNotice");
    setTitle ("Saved state not read");

    dismissButton.setName ("DismissStateNoticeButton");
    dismissButton.setLookAndFeel (&dismissButtonLook);
    dismissButton.setColour (juce::TextButton::buttonColourId, themeColour (colours::audioNotice::buttonFill));
    dismissButton.setColour (juce::TextButton::textColourOffId, themeColour (colours::audioNotice::buttonText));
    dismissButton.onClick = [this]
    { unreadableState.dismissNotice(); };
    makeKeyboardFocusable (dismissButton);
    addAndMakeVisible (dismissButton);

    unreadableState.addListener (this);
    unreadableStateChanged();
}

UnreadableStateNotice::~UnreadableStateNotice()
{
    unreadableState.removeListener (this);
    dismissButton.setLookAndFeel (nullptr);
}

juce::String UnreadableStateNotice::message (const juce::File& copy)
{
    const juce::String where = copy == juce::File()
                                   ? "No copy of it could be written to the library folder."
                                   : "A copy of it is in " + copy.getFullPathName() + ".";

    return "This project's saved state for the plug-in could not be read, so the plug-in started "
           "from its defaults. The project keeps the saved state until you change something here. "
         + where;
}

void UnreadableStateNotice::unreadableStateChanged()
{
    setDescription (message (unreadableState.getCopy()));
    setVisible (unreadableState.isNoticeShown());
    repaint();
}

void UnreadableStateNotice::paint (juce::Graphics& g)
{
    // The no-audio notice's colours: both are notices about the instance, not messages to answer.
    const auto bounds = getLocalBounds().toFloat();
    const auto corner = scaler.scaleFloat (6.0f);
    g.setColour (themeColour (colours::audioNotice::panel));
    g.fillRoundedRectangle (bounds, corner);
    g.setColour (themeColour (colours::audioNotice::outline));
    g.drawRoundedRectangle (bounds.reduced (1.0f), corner, scaler.scaleFloat (2.0f));

    auto textArea = getLocalBounds().reduced (scaler.scale (8), scaler.scale (4));
    textArea.setRight (dismissButton.getX() - scaler.scale (6));
    g.setColour (themeColour (colours::audioNotice::text));
    g.setFont (scaler.font (12.0f));
    g.drawFittedText (message (unreadableState.getCopy()), textArea, juce::Justification::centredLeft, 6, 1.0f);
}

void UnreadableStateNotice::resized()
{
    dismissButton.setBounds (getLocalBounds().removeFromRight (scaler.scale (56)).withSizeKeepingCentre (scaler.scale (44), scaler.scale (24)));
}

} // namespace chord_velvane::ui::simple
