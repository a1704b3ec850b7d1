#pragma once

#include "engine/AudioActivity.h"
#include "engine/SequenceStateManager.h"
#include "ui/look/LayoutScaler.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** In the Standalone app, a notice across the top bar while no audio runs (no sound card, or
    JACK not running): it says that nothing can play and how to choose a device, with a button
    that opens the app's options menu (Audio/MIDI Settings...). A play request made meanwhile is
    withdrawn, so the sequencer neither pretends to play nor starts by surprise once a device
    runs. Inside a host the notice never shows: the host decides when blocks run. */
class NoAudioDeviceNotice : public juce::Component
    , private juce::Timer
{
public:
    static constexpr int checkIntervalMs = 500;

    /** `watch` is true for the Standalone app only. */
    NoAudioDeviceNotice (const AudioActivity&, SequenceStateManager&, bool watch);
    ~NoAudioDeviceNotice() override;

    /** Looks whether blocks ran since the last check and shows or hides the notice. The timer
        calls it; audio counts as stopped after a whole interval without a block. */
    void checkAudio();

    static juce::String message();

    juce::TextButton& getSettingsButton() noexcept { return settingsButton; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void timerCallback() override { checkAudio(); }
    void openAudioSettings();
    juce::Button* findAppOptionsButton() const;

    const AudioActivity& activity;
    SequenceStateManager& sequenceState;
    std::uint64_t blocksAtLastCheck = 0;
    bool checkedOnce = false;
    LayoutScaler scaler { *this, 370 };
    juce::TextButton settingsButton { "Audio Settings..." };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NoAudioDeviceNotice)
};

} // namespace chord_velvane::ui::simple
