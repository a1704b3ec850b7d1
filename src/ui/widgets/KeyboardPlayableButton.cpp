/*
 * Key events go first to the held-key tracker and, when it declines them, to the JUCE text button.
 * Screen reader actions reach the same two virtual hooks through the accessibility handler.
 */
#include "ui/widgets/KeyboardPlayableButton.h"

namespace chord_velvane::ui::simple
{

KeyboardPlayableButton::KeyboardPlayableButton()
{
    makeKeyboardFocusable (*this);
}

bool KeyboardPlayableButton::keyPressed (const juce::KeyPress& key)
{
    return keyboardPress.keyPressed (key) || juce::TextButton::keyPressed (key);
}

bool KeyboardPlayableButton::keyStateChanged (bool anyKeyDown)
{
    return keyboardPress.keyStateChanged() || juce::TextButton::keyStateChanged (anyKeyDown);
}

void KeyboardPlayableButton::focusLost (FocusChangeType cause)
{
    // Once focus has moved, the key's release is no longer reported here, so a press still held is
    // ended now.
    keyboardPress.release();
    juce::TextButton::focusLost (cause);
}

std::unique_ptr<juce::AccessibilityHandler> KeyboardPlayableButton::createAccessibilityHandler()
{
    return createChordButtonHandler (
        *this, [this]
        { pressFromKeyboard(); },
        [this]
        { releaseFromKeyboard(); },
        [this]
        { return isSelectedForAccessibility(); });
}

} // namespace chord_velvane::ui::simple
