#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace chord_velvane::ui::simple
{

/** Who holds the editor's keyboard focus, and whether the musician is moving through the window
    with the keyboard.

    A plug-in window shares the keyboard with its host: Space belongs to the host's transport
    until the musician asks otherwise. So a control gets keyboard focus only from Tab (keyboard
    navigation, which the focus frame shows); a mouse press anywhere in the editor ends keyboard
    navigation and hands the focus to the editor itself, never to a control, so the editor's own
    shortcuts keep working after a click while Space and the other keys it does not use go on to
    the host. Text being typed keeps its focus. While an overlay is open it holds the focus
    instead of the editor, so keys act on it alone.

    The editor forwards its key presses to noteKeyPressed before acting on them. */
class KeyboardNavigation : private juce::MouseListener
    , private juce::FocusChangeListener
{
public:
    /** `focusHome` names where the focus belongs while no control is being reached with the
        keyboard: the open overlay, or else the editor. */
    KeyboardNavigation (juce::Component& editor, std::function<juce::Component&()> focusHome);
    ~KeyboardNavigation() override;

    /** Whether the musician is moving through the controls with the keyboard (since a Tab, until
        a mouse press). */
    bool isActive() const noexcept { return active; }

    /** Tab and Shift+Tab start keyboard navigation (the key itself still moves the focus). */
    void noteKeyPressed (const juce::KeyPress&);

    /** Called when keyboard navigation starts or ends. */
    std::function<void()> onActiveChanged;

    /** Whether typing goes into the component (a text box or a label being edited): such a
        component keeps the focus a click gives it. */
    static bool takesTypedText (const juce::Component*);

private:
    void mouseDown (const juce::MouseEvent&) override;
    void globalFocusChanged (juce::Component* focused) override;
    void setActive (bool);
    void sendFocusHome();
    bool isAllowedFocus (juce::Component& focused);

    juce::Component& editor;
    std::function<juce::Component&()> focusHome;
    bool active = false;

    JUCE_DECLARE_NON_COPYABLE (KeyboardNavigation)
};

} // namespace chord_velvane::ui::simple
