#pragma once

#include "ui/look/RoundButtonLook.h"

namespace chord_velvane::ui::simple
{

/** The preview-sound switch ("soundBtn"): its toggle state is the preview synthesiser's sound
    flag, and a click turns the sound on or off. */
class SoundButton : public juce::TextButton
{
public:
    explicit SoundButton (juce::Value& soundOn);
    ~SoundButton() override;

private:
    RoundButtonLook look { *this, 28 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SoundButton)
};

} // namespace chord_velvane::ui::simple
