#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace chord_velvane::ui::simple
{

/** The keys of an overlay that covers the editor (message box, help, information): Return
    answers with the default, Escape cancels or closes, and Tab stays inside (it would reach the
    controls underneath). Returns true when the key was one of those. Other keys are left to
    the host; the editor's shortcuts stay off while an overlay is open. */
bool answerOverlayKey (const juce::KeyPress&, const std::function<void()>& onReturn, const std::function<void()>& onEscape);

/** An overlay takes the keyboard focus when it opens, so that keys act on it alone. */
void takeFocusWhenShown (juce::Component& overlay);

} // namespace chord_velvane::ui::simple
