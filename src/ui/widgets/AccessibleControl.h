#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace chord_velvane::ui::simple
{

/** Gives the component the title a screen reader announces, and tells the screen reader when
    the title changed (it reads titles once, when the control is reached). */
void setAccessibleTitle (juce::Component&, const juce::String& title);

/** The title of a place that holds a chord, as "Chord slot 3: Am7" or "Chord slot 3: empty". */
juce::String chordPlaceTitle (const juce::String& place, bool isEmpty, const juce::String& chordName);

/** A caption as a screen reader should say it: "GATE LENGTH" becomes "Gate length". */
juce::String titleFromCaption (const juce::String& caption);

/** Gives the component a title and lets it take keyboard focus. */
void makeAccessibleControl (juce::Component&, const juce::String& title);

/** Lets the component take keyboard focus, so Tab reaches it in the order of the layout. */
void makeKeyboardFocusable (juce::Component&);

/** Space or Return without modifier keys: the keys that press a focused control. */
bool isPlainPressKey (const juce::KeyPress&);

/** Calls `press` when the key is Space or Return without modifier keys; true when it did. */
bool pressOnPlainPressKey (const juce::KeyPress&, const std::function<void()>& press);

/** The keyboard counterpart of pressing a chord button with the mouse: Space or Return starts
    the press, releasing that key ends it, so a chord sounds while the key is held as it does
    while the mouse button is. The owner forwards its keyPressed and keyStateChanged here; the
    callbacks are the same operations its mouse handlers use. */
class KeyboardPress
{
public:
    KeyboardPress (std::function<void()> onPress, std::function<void()> onRelease);

    /** Starts the press on Space or Return without modifiers; true when the key was used. */
    bool keyPressed (const juce::KeyPress&);

    /** Ends the press once its key is up; true when the press ended. */
    bool keyStateChanged();

    /** Ends a press still held (focus lost, component hidden): the chord never hangs. */
    void release();

    bool isHeld() const noexcept { return heldKey != 0; }

private:
    std::function<void()> onPress, onRelease;
    int heldKey = 0;
};

/** The screen-reader handler of a chord button: a button whose "press" action presses it as a
    click does, holding the chord for `heldMilliseconds` so that it is heard (a release within
    the same audio block would come before the notes start), and that reports itself selected
    while `isSelected` says so. */
std::unique_ptr<juce::AccessibilityHandler> createChordButtonHandler (juce::Button&,
                                                                      std::function<void()> onPress,
                                                                      std::function<void()> onRelease,
                                                                      std::function<bool()> isSelected = {});

/** The screen-reader handler of a component that is no button but acts as one when pressed:
    its title and help text are the component's. */
std::unique_ptr<juce::AccessibilityHandler> createPressableHandler (juce::Component&, std::function<void()> onPress);

/** The screen-reader handler of a button whose click is not its action (the mouse gesture is
    more than a click): `onPress` is what the press action does, and `value`, when given, is a
    read-only text the screen reader reads after the title (a state such as "shown"). */
std::unique_ptr<juce::AccessibilityHandler> createButtonHandler (juce::Button&,
                                                                 std::function<void()> onPress,
                                                                 std::function<juce::String()> value = {});

/** A read-only value a screen reader reads after the title of a component that is no control
    (the notes the keyboard shows). */
std::unique_ptr<juce::AccessibilityValueInterface> createReadOnlyValue (std::function<juce::String()> value);

/** Tells the screen reader that what `createReadOnlyValue` reads has changed. */
void notifyValueChanged (juce::Component&);

/** How long a screen reader's press holds a chord. */
constexpr int accessiblePressMilliseconds = 400;

} // namespace chord_velvane::ui::simple
