#include "ui/editor/KeyboardNavigation.h"

namespace chord_velvane::ui::simple
{

KeyboardNavigation::KeyboardNavigation (juce::Component& editorToWatch, std::function<juce::Component&()> home)
    : editor (editorToWatch)
    , focusHome (std::move (home))
{
    editor.addMouseListener (this, true);
    juce::Desktop::getInstance().addFocusChangeListener (this);
}

KeyboardNavigation::~KeyboardNavigation()
{
    juce::Desktop::getInstance().removeFocusChangeListener (this);
    editor.removeMouseListener (this);
}

bool KeyboardNavigation::takesTypedText (const juce::Component* component)
{
    for (auto* c = component; c != nullptr; c = c->getParentComponent())
        if (dynamic_cast<const juce::TextEditor*> (c) != nullptr)
            return true;

    return false;
}

void KeyboardNavigation::noteKeyPressed (const juce::KeyPress& key)
{
    if (key.isKeyCode (juce::KeyPress::tabKey))
        setActive (true);
}

void KeyboardNavigation::mouseDown (const juce::MouseEvent& e)
{
    setActive (false);

    // JUCE has by now handed the focus to the first control of a clicked panel that takes
    // none itself; a click on a text box has given it the focus it needs for typing.
    if (!takesTypedText (e.eventComponent))
        sendFocusHome();
}

void KeyboardNavigation::globalFocusChanged (juce::Component* focused)
{
    // Focus that went nowhere while the window still has the keyboard (a text box closed after
    // typing) comes home too, or the shortcuts would stop until the next click.
    if (focused == nullptr)
    {
        if (auto* peer = editor.getPeer(); peer != nullptr && peer->isFocused() && editor.isShowing())
            sendFocusHome();
        return;
    }

    // Focus that reached a control by another way than Tab (a closed text box or menu handing
    // it on, a window brought back to the front) goes home, so no key plays what the
    // musician did not choose.
    if ((focused == &editor || editor.isParentOf (focused)) && !isAllowedFocus (*focused))
        sendFocusHome();
}

bool KeyboardNavigation::isAllowedFocus (juce::Component& focused)
{
    auto& home = focusHome();
    if (&focused == &home || takesTypedText (&focused))
        return true;

    // An open overlay keeps the focus to itself; otherwise controls have it only while the
    // keyboard navigates.
    if (&home != &editor)
        return home.isParentOf (&focused);

    return active;
}

void KeyboardNavigation::sendFocusHome()
{
    auto& home = focusHome();
    if (home.isShowing() && !home.hasKeyboardFocus (false))
        home.grabKeyboardFocus();
}

void KeyboardNavigation::setActive (bool shouldBeActive)
{
    if (active == shouldBeActive)
        return;

    active = shouldBeActive;
    if (onActiveChanged)
        onActiveChanged();
}

} // namespace chord_velvane::ui::simple
