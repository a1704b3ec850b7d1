#pragma once

#include "ui/look/ScaledLook.h"

namespace chord_velvane::ui::simple
{

/** Round buttons: the editor's "i" and "?" buttons (owner: the editor, 1024 wide) and the top
    bar's sound switch (each SoundButton owns one, 28 wide).

    The button named `soundButtonName` shows its toggle: the "on" colours and the SoundOn icon
    while on or pressed, else the "off" colours and the SoundOff icon. Every other button is a
    plain circle in the roundButton colours with its text ("i" or "?") in bold. */
class RoundButtonLook : public ScaledLook
{
public:
    static constexpr const char* soundButtonName = "soundBtn";

    RoundButtonLook (const juce::Component& owner, int ownerDesignWidth);

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour, bool isHighlighted, bool isDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isHighlighted, bool isDown) override;

private:
    juce::Image soundOn, soundOff;
};

} // namespace chord_velvane::ui::simple
