/*
 * Shows the notice for a saved state that could not be read and keeps its text and visibility in
 * step with the UnreadableState. The button changes only that state; hiding is left to
 * unreadableStateChanged(), which reads the state afresh. The painted text and the description for
 * screen readers both come from message(), so they agree.
 */
#include "ui/editor/UnreadableStateNotice.h"

#include "ui/editor/NoticePainting.h"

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
    // A listener hears only of later changes, so the state as it is now is read once here.
    unreadableStateChanged();
}

UnreadableStateNotice::~UnreadableStateNotice()
{
    unreadableState.removeListener (this);
    // The button holds a plain pointer to dismissButtonLook, so it lets go before either member is
    // destroyed.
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
    auto textArea = getLocalBounds().reduced (scaler.scale (8), scaler.scale (4));
    // The text stops short of the button, so resized() must have placed it first. At width 550 and
    // ratio 1 the button spans 500 to 544 and the text 8 to 494.
    textArea.setRight (dismissButton.getX() - scaler.scale (6));
    paintNotice (g, *this, scaler, message (unreadableState.getCopy()), textArea, 6);
}

void UnreadableStateNotice::resized()
{
    dismissButton.setBounds (getLocalBounds().removeFromRight (scaler.scale (56)).withSizeKeepingCentre (scaler.scale (44), scaler.scale (24)));
}

} // namespace chord_velvane::ui::simple
