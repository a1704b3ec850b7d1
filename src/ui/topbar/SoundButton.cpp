#include "ui/topbar/SoundButton.h"

namespace chord_velvane::ui::simple
{

SoundButton::SoundButton (juce::Value& soundOn)
    : juce::TextButton (RoundButtonLook::soundButtonName)
{
    setButtonText ({});
    setWantsKeyboardFocus (false);
    setClickingTogglesState (true);
    getToggleStateValue().referTo (soundOn);
    setLookAndFeel (&look);
}

SoundButton::~SoundButton()
{
    setLookAndFeel (nullptr);
}

} // namespace chord_velvane::ui::simple
