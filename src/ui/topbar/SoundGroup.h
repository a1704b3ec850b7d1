/*
 * Joins a caption and a switch in one component; the sound flag goes straight to the switch, so
 * the group keeps no on/off state of its own.
 */
#pragma once

#include "ui/topbar/SoundButton.h"

namespace chord_velvane::ui::simple
{

/** "SOUND" and the preview-sound switch. */
class SoundGroup : public juce::Component
{
public:
    explicit SoundGroup (juce::Value& soundOn);
    ~SoundGroup() override;

    void resized() override;

    SoundButton& getSoundButton() noexcept { return soundButton; }

private:
    LayoutScaler scaler { *this, 80 };
    juce::Label caption { {}, "SOUND" };
    SoundButton soundButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SoundGroup)
};

} // namespace chord_velvane::ui::simple
