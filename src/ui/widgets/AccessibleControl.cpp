/*
 * Gives custom controls the keyboard and screen-reader behaviour that mouse users get from
 * clicking. Titles and focus are set on the component itself, while key presses pass through one
 * shared test for the pressing keys. Press-and-hold buttons keep the held key in a small state
 * object fed from the owner's key callbacks. Screen-reader presses arrive through handlers built
 * by the factory functions, which wrap the caller's callbacks as actions, states or read-only
 * values.
 */
#include "ui/widgets/AccessibleControl.h"

namespace chord_velvane::ui::simple
{

void setAccessibleTitle (juce::Component& component, const juce::String& title)
{
    // An unchanged title returns early, so the screen reader is not told of a change that did not
    // happen.
    if (component.getTitle() == title)
        return;

    component.setTitle (title);

    // The handler can be null, for instance while the component is in no window; the stored title
    // is then read once a handler exists.
    if (auto* handler = component.getAccessibilityHandler())
        handler->notifyAccessibilityEvent (juce::AccessibilityEvent::titleChanged);
}

juce::String chordPlaceTitle (const juce::String& place, bool isEmpty, const juce::String& chordName)
{
    return place + ": " + (isEmpty ? juce::String ("empty") : chordName);
}

juce::String titleFromCaption (const juce::String& caption)
{
    // Everything after the first character is lowered, acronyms included: "MIDI IN" becomes "Midi
    // in". An empty caption stays empty.
    return caption.substring (0, 1).toUpperCase() + caption.substring (1).toLowerCase();
}

void makeAccessibleControl (juce::Component& component, const juce::String& title)
{
    // Set directly and without an event, which suits constructors, where no one has read an
    // earlier title yet.
    component.setTitle (title);
    makeKeyboardFocusable (component);
}

void makeKeyboardFocusable (juce::Component& component)
{
    component.setWantsKeyboardFocus (true);
    component.setMouseClickGrabsKeyboardFocus (false); // the mouse keeps the editor's shortcuts
}

bool isPlainPressKey (const juce::KeyPress& key)
{
    const auto code = key.getKeyCode();
    // Any modifier disqualifies the key, so Shift+Return or Ctrl+Space stays free for other
    // handlers.
    return (code == juce::KeyPress::spaceKey || code == juce::KeyPress::returnKey) && !key.getModifiers().isAnyModifierKeyDown();
}

bool pressOnPlainPressKey (const juce::KeyPress& key, const std::function<void()>& press)
{
    if (!isPlainPressKey (key))
        return false;

    press();
    return true;
}

//==============================================================================
KeyboardPress::KeyboardPress (std::function<void()> press, std::function<void()> releaseFn)
    : onPress (std::move (press))
    , onRelease (std::move (releaseFn))
{
}

bool KeyboardPress::keyPressed (const juce::KeyPress& key)
{
    // Only the key that started the press is remembered. If Return goes down while Space is held,
    // it is consumed but starts nothing, and the press still ends with Space.
    if (!isPlainPressKey (key))
        return false;

    // Auto-repeat of a held key must not retrigger the chord.
    if (heldKey == 0)
    {
        // Stored before the callback runs, so isHeld() is already true inside it and a release()
        // from there takes effect.
        heldKey = key.getKeyCode();
        onPress();
    }

    return true;
}

bool KeyboardPress::keyStateChanged()
{
    // Called for any key change. While nothing is held, or the starting key is still down, it
    // returns false so that the event can go on to others.
    if (heldKey == 0 || juce::KeyPress::isKeyCurrentlyDown (heldKey))
        return false;

    release();
    return true;
}

void KeyboardPress::release()
{
    if (heldKey == 0)
        return;

    // Cleared before the callback, so a nested or later release() returns early and each press is
    // ended once.
    heldKey = 0;
    onRelease();
}

//==============================================================================
namespace
{
    // Calls the function at every read, so the text is current without being stored here; attempts
    // to set it are ignored.
    class ReadOnlyTextValue : public juce::AccessibilityTextValueInterface
    {
    public:
        explicit ReadOnlyTextValue (std::function<juce::String()> valueToRead)
            : value (std::move (valueToRead))
        {
        }

        bool isReadOnly() const override { return true; }
        juce::String getCurrentValueAsString() const override { return value(); }
        void setValueAsString (const juce::String&) override {}

    private:
        std::function<juce::String()> value;
    };

    /** Reads a button's title as JUCE's own button handler does: its title, else its text. */
    class TitledButtonHandler : public juce::AccessibilityHandler
    {
    public:
        TitledButtonHandler (juce::Button& buttonToWrap, juce::AccessibilityActions buttonActions, Interfaces buttonInterfaces = {})
            : juce::AccessibilityHandler (buttonToWrap, juce::AccessibilityRole::button, std::move (buttonActions), std::move (buttonInterfaces))
            , button (buttonToWrap)
        {
        }

        juce::String getTitle() const override
        {
            const auto title = button.getTitle();
            return title.isNotEmpty() ? title : button.getButtonText();
        }

        juce::String getHelp() const override { return button.getTooltip(); }

    private:
        juce::Button& button;
    };

    // Adds an optional selected state to the titled button. The callback is asked at each state
    // query, so no copy of the selection can go stale.
    class ChordButtonHandler : public TitledButtonHandler
    {
    public:
        ChordButtonHandler (juce::Button& buttonToWrap, std::function<void()> pressAndRelease, std::function<bool()> selected)
            : TitledButtonHandler (buttonToWrap, juce::AccessibilityActions().addAction (juce::AccessibilityActionType::press, std::move (pressAndRelease)))
            , isSelected (std::move (selected))
        {
        }

        juce::AccessibleState getCurrentState() const override
        {
            auto state = juce::AccessibilityHandler::getCurrentState();

            // Without a callback the button is not even selectable; with one it is selectable at
            // all times and selected only while the callback returns true.
            if (isSelected)
            {
                state = state.withSelectable();

                if (isSelected())
                    state = state.withSelected();
            }

            return state;
        }

    private:
        std::function<bool()> isSelected;
    };
} // namespace

std::unique_ptr<juce::AccessibilityHandler> createChordButtonHandler (juce::Button& button,
                                                                      std::function<void()> onPress,
                                                                      std::function<void()> onRelease,
                                                                      std::function<bool()> isSelected)
{
    // The press callback runs at once and the release follows from a timer, 400 ms later, so the
    // message thread is not blocked meanwhile. The release callback is copied into the timer, not
    // moved, because the action can be invoked again.
    auto pressBriefly = [&button, onPress = std::move (onPress), onRelease = std::move (onRelease)]
    {
        onPress();
        juce::Timer::callAfterDelay (accessiblePressMilliseconds,
                                     [safeButton = juce::Component::SafePointer<juce::Button> (&button), onRelease]
                                     {
                                         // The button may be deleted during the wait; the release
                                         // is then skipped, as its callback may refer to objects
                                         // that went with the button.
                                         if (safeButton != nullptr)
                                             onRelease();
                                     });
    };
    return std::make_unique<ChordButtonHandler> (button, std::move (pressBriefly), std::move (isSelected));
}

std::unique_ptr<juce::AccessibilityHandler> createButtonHandler (juce::Button& button,
                                                                 std::function<void()> onPress,
                                                                 std::function<juce::String()> value)
{
    auto actions = juce::AccessibilityActions().addAction (juce::AccessibilityActionType::press, std::move (onPress));
    // The value interface is attached only when a callback was given, so other buttons do not
    // announce an empty value.
    auto interfaces = value != nullptr ? juce::AccessibilityHandler::Interfaces { createReadOnlyValue (std::move (value)) }
                                       : juce::AccessibilityHandler::Interfaces {};
    return std::make_unique<TitledButtonHandler> (button, std::move (actions), std::move (interfaces));
}

std::unique_ptr<juce::AccessibilityHandler> createPressableHandler (juce::Component& component, std::function<void()> onPress)
{
    // The plain JUCE handler is enough here, since there is no button text to fall back on for the
    // title.
    return std::make_unique<juce::AccessibilityHandler> (component, juce::AccessibilityRole::button,
                                                         juce::AccessibilityActions().addAction (juce::AccessibilityActionType::press, std::move (onPress)));
}

std::unique_ptr<juce::AccessibilityValueInterface> createReadOnlyValue (std::function<juce::String()> value)
{
    return std::make_unique<ReadOnlyTextValue> (std::move (value));
}

void notifyValueChanged (juce::Component& component)
{
    // Carries no text itself: the screen reader asks the value interface again, so the underlying
    // state must be updated before this call.
    if (auto* handler = component.getAccessibilityHandler())
        handler->notifyAccessibilityEvent (juce::AccessibilityEvent::valueChanged);
}

} // namespace chord_velvane::ui::simple
