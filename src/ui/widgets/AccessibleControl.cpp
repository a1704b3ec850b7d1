#include "ui/widgets/AccessibleControl.h"

namespace chord_velvane::ui::simple
{

void setAccessibleTitle (juce::Component& component, const juce::String& title)
{
    if (component.getTitle() == title)
        return;

    component.setTitle (title);

    if (auto* handler = component.getAccessibilityHandler())
        handler->notifyAccessibilityEvent (juce::AccessibilityEvent::titleChanged);
}

void makeKeyboardFocusable (juce::Component& component)
{
    component.setWantsKeyboardFocus (true);
    component.setMouseClickGrabsKeyboardFocus (false); // the mouse keeps the editor's shortcuts
}

//==============================================================================
KeyboardPress::KeyboardPress (std::function<void()> press, std::function<void()> releaseFn)
    : onPress (std::move (press))
    , onRelease (std::move (releaseFn))
{
}

bool KeyboardPress::keyPressed (const juce::KeyPress& key)
{
    const auto code = key.getKeyCode();
    const bool isPressKey = code == juce::KeyPress::spaceKey || code == juce::KeyPress::returnKey;

    if (!isPressKey || key.getModifiers().isAnyModifierKeyDown())
        return false;

    // Auto-repeat of a held key must not retrigger the chord.
    if (heldKey == 0)
    {
        heldKey = code;
        onPress();
    }

    return true;
}

bool KeyboardPress::keyStateChanged()
{
    if (heldKey == 0 || juce::KeyPress::isKeyCurrentlyDown (heldKey))
        return false;

    release();
    return true;
}

void KeyboardPress::release()
{
    if (heldKey == 0)
        return;

    heldKey = 0;
    onRelease();
}

//==============================================================================
namespace
{
    class ChordButtonHandler : public juce::AccessibilityHandler
    {
    public:
        ChordButtonHandler (juce::Button& buttonToWrap, std::function<void()> pressAndRelease, std::function<bool()> selected)
            : juce::AccessibilityHandler (buttonToWrap,
                                          juce::AccessibilityRole::button,
                                          juce::AccessibilityActions().addAction (juce::AccessibilityActionType::press, std::move (pressAndRelease)))
            , button (buttonToWrap)
            , isSelected (std::move (selected))
        {
        }

        juce::AccessibleState getCurrentState() const override
        {
            auto state = juce::AccessibilityHandler::getCurrentState();

            if (isSelected)
            {
                state = state.withSelectable();

                if (isSelected())
                    state = state.withSelected();
            }

            return state;
        }

        juce::String getTitle() const override
        {
            const auto title = button.getTitle();
            return title.isNotEmpty() ? title : button.getButtonText();
        }

        juce::String getHelp() const override { return button.getTooltip(); }

    private:
        juce::Button& button;
        std::function<bool()> isSelected;
    };
} // namespace

std::unique_ptr<juce::AccessibilityHandler> createChordButtonHandler (juce::Button& button,
                                                                      std::function<void()> onPress,
                                                                      std::function<void()> onRelease,
                                                                      std::function<bool()> isSelected)
{
    auto pressBriefly = [&button, onPress = std::move (onPress), onRelease = std::move (onRelease)]
    {
        onPress();
        juce::Timer::callAfterDelay (accessiblePressMilliseconds,
                                     [safeButton = juce::Component::SafePointer<juce::Button> (&button), onRelease]
                                     {
                                         if (safeButton != nullptr)
                                             onRelease();
                                     });
    };
    return std::make_unique<ChordButtonHandler> (button, std::move (pressBriefly), std::move (isSelected));
}

} // namespace chord_velvane::ui::simple
