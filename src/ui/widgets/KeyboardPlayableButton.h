#pragma once

#include "ui/widgets/AccessibleControl.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** A chord button (recommendation, chord slot, step) that the keyboard and a screen reader
    can play: with keyboard focus, Space or Return presses it while held, as the mouse button
    does; a screen reader's press action presses it briefly. Both go through the derived
    class's own press and release, the operations its mouse handlers use. */
class KeyboardPlayableButton : public juce::TextButton
{
public:
    KeyboardPlayableButton();

    bool keyPressed (const juce::KeyPress&) override;
    bool keyStateChanged (bool isKeyDown) override;
    void focusLost (FocusChangeType) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

protected:
    /** Presses the chord as a mouse press without modifier keys would. */
    virtual void pressFromKeyboard() = 0;
    /** Ends that press as a mouse release over the button would. */
    virtual void releaseFromKeyboard() = 0;
    /** Whether a screen reader should report the button as selected. */
    virtual bool isSelectedForAccessibility() const = 0;

    /** A key holds the button: the mouse leaves it alone until the key is up. */
    bool isHeldByKeyboard() const noexcept { return keyboardPress.isHeld(); }

private:
    KeyboardPress keyboardPress { [this]
                                  { pressFromKeyboard(); },
                                  [this]
                                  { releaseFromKeyboard(); } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyboardPlayableButton)
};

} // namespace chord_velvane::ui::simple
