/*
 * Handles keys and focus for the overlays; a false result tells JUCE that the key was not
 * consumed.
 */
#include "ui/popups/OverlayKeys.h"

namespace chord_velvane::ui::simple
{

bool answerOverlayKey (const juce::KeyPress& key, const std::function<void()>& onReturn, const std::function<void()>& onEscape)
{
    // A held modifier rules out Return and Escape, but not Tab.
    const auto plain = !key.getModifiers().isAnyModifierKeyDown();

    if (plain && key.isKeyCode (juce::KeyPress::returnKey))
        onReturn();
    else if (plain && key.isKeyCode (juce::KeyPress::escapeKey))
        onEscape();
    else if (!key.isKeyCode (juce::KeyPress::tabKey))
        return false;

    return true;
}

void takeFocusWhenShown (juce::Component& overlay)
{
    // A focused child counts too and keeps its focus.
    if (overlay.isShowing() && !overlay.hasKeyboardFocus (true))
        overlay.grabKeyboardFocus();
}

} // namespace chord_velvane::ui::simple
