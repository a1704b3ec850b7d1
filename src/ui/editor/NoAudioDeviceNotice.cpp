/*
 * Compares the audio block counter with its value at the previous check; an unchanged count shows
 * the notice and withdraws a pending play request. The component's own visibility is the
 * remembered state, so the switch happens only on a change. The button has no menu of its own: it
 * searches the enclosing window for the options button and clicks that.
 */
#include "ui/editor/NoAudioDeviceNotice.h"

#include "ui/editor/NoticePainting.h"

#include "ui/look/ThemeColours.h"
#include "ui/widgets/AccessibleControl.h"

namespace chord_velvane::ui::simple
{

NoAudioDeviceNotice::NoAudioDeviceNotice (const AudioActivity& activityToWatch, SequenceStateManager& state, bool watch)
    : activity (activityToWatch)
    , sequenceState (state)
{
    setName ("NoAudioDeviceNotice");
    setTitle ("No audio device");
    setDescription (message());

    settingsButton.setName ("AudioSettingsButton");
    settingsButton.setColour (juce::TextButton::buttonColourId, themeColour (colours::audioNotice::buttonFill));
    settingsButton.setColour (juce::TextButton::textColourOffId, themeColour (colours::audioNotice::buttonText));
    settingsButton.onClick = [this]
    { openAudioSettings(); };
    makeKeyboardFocusable (settingsButton);
    addAndMakeVisible (settingsButton);

    setVisible (false);
    if (watch)
        startTimer (checkIntervalMs);
}

NoAudioDeviceNotice::~NoAudioDeviceNotice()
{
    stopTimer();
}

juce::String NoAudioDeviceNotice::message()
{
    return "No audio device is running, so nothing can play. Choose one under "
           "Options > Audio/MIDI Settings... in the title bar.";
}

void NoAudioDeviceNotice::checkAudio()
{
    const auto blocks = activity.getBlockCount();
    // The first check has no earlier count, so it cannot report a stop: counts 0, 0, 5 give
    // running, stopped, running.
    const bool audioStopped = checkedOnce && blocks == blocksAtLastCheck;
    blocksAtLastCheck = blocks;
    checkedOnce = true;

    // Kept outside the visibility change below, so a request made while the notice already shows
    // is withdrawn at the next check.
    if (audioStopped && sequenceState.isPlayRequested())
        sequenceState.setPlayRequested (false);

    if (audioStopped != isVisible())
    {
        setVisible (audioStopped);
        // Looked up here because the constructor runs before the component has a parent window to
        // search.
        settingsButton.setVisible (findAppOptionsButton() != nullptr);
    }
}

juce::Button* NoAudioDeviceNotice::findAppOptionsButton() const
{
    // The Standalone app's window carries its "Options" button beside the title; its menu
    // holds the audio settings.
    auto* window = getTopLevelComponent();
    // A component without a parent is its own top-level component.
    if (window == nullptr || window == this)
        return nullptr;

    for (auto* child : window->getChildren())
        if (auto* button = dynamic_cast<juce::Button*> (child); button != nullptr && button->getButtonText() == "Options")
            return button;

    return nullptr;
}

void NoAudioDeviceNotice::openAudioSettings()
{
    if (auto* options = findAppOptionsButton())
        options->triggerClick();
}

void NoAudioDeviceNotice::paint (juce::Graphics& g)
{
    auto textArea = getLocalBounds().reduced (scaler.scale (8), scaler.scale (3));
    if (settingsButton.isVisible())
        textArea.setRight (settingsButton.getX() - scaler.scale (6));

    paintNotice (g, *this, scaler, message(), textArea, 3);
}

void NoAudioDeviceNotice::resized()
{
    // At width 370 and scale 1 the button spans 272 to 364, and paint() ends the text at 266.
    settingsButton.setBounds (getLocalBounds().removeFromRight (scaler.scale (104)).reduced (scaler.scale (6), scaler.scale (9)));
}

} // namespace chord_velvane::ui::simple
