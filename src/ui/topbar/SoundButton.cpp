/*
 * Binds a toggle button to a shared value, so a click writes the flag and a change made elsewhere
 * shows on the button.
 */
#include "ui/topbar/SoundButton.h"
#include "ui/widgets/AccessibleControl.h"

namespace chord_velvane::ui::simple
{

SoundButton::SoundButton (juce::Value& soundOn)
    : juce::TextButton (RoundButtonLook::soundButtonName)
{
    setButtonText ({});
    setTitle ("Sound");
    makeKeyboardFocusable (*this);
    setClickingTogglesState (true);
    getToggleStateValue().referTo (soundOn);
    setLookAndFeel (&look);
}

SoundButton::~SoundButton()
{
    // The look is a member and dies before the base class, so the button lets go of it first.
    setLookAndFeel (nullptr);
}

} // namespace chord_velvane::ui::simple
