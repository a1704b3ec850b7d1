#pragma once

#include "support/OffscreenWindow.h"
#include "support/TestEnvironment.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::test
{

/** A window peer that passes for a native one with keyboard focus: JUCE hands out
    accessibility handlers only to components in a native window, and keyboard focus only in
    a focused one. It shows nothing. */
class FocusablePeer : public chord_velvane::test::OffscreenPeer
{
public:
    using OffscreenPeer::OffscreenPeer;
    void* getNativeHandle() const override { return const_cast<FocusablePeer*> (this); }
    bool isFocused() const override { return true; } // the window the musician works in
};

/** A focused window peer that does not pass for a native one: what the mouse pointer shows
    over it (an I-beam over a text box) stays away from the display. */
class FocusableOffscreenPeer : public chord_velvane::test::OffscreenPeer
{
public:
    using OffscreenPeer::OffscreenPeer;
    bool isFocused() const override { return true; }
};

/** A desktop window around the content, as a host's window is: mouse and key events go in
    through its peer as the operating system's would, reaching the component under the pointer
    or the one with keyboard focus through JUCE's own routing. */
class FocusableWindow : public juce::Component
{
public:
    /** `passesForNative` gives the window what a screen reader needs; the display then takes
        its handle for a window of its own, so no pointer may change its shape over it. */
    explicit FocusableWindow (juce::Component& content, bool passesForNativeWindow = false)
        : passesForNative (passesForNativeWindow)
    {
        setBounds (content.getLocalBounds());
        addAndMakeVisible (content);
        addToDesktop (0);
        setVisible (true);
    }

    ~FocusableWindow() override
    {
        removeFromDesktop();
        removeAllChildren();
    }

    juce::ComponentPeer* createNewPeer (int, void*) override
    {
        if (passesForNative)
            return new FocusablePeer (*this);
        return new FocusableOffscreenPeer (*this);
    }

    /** A press and release of the left button at a point of `target`, through the window. */
    void click (juce::Component& target, juce::Point<int> position)
    {
        press (target, position);
        release();
    }

    void clickCentreOf (juce::Component& target) { click (target, target.getLocalBounds().getCentre()); }

    void press (juce::Component& target, juce::Point<int> position)
    {
        pointer = getLocalPoint (&target, position).toFloat();
        mouse (juce::ModifierKeys::leftButtonModifier);
    }

    void release() { mouse (juce::ModifierKeys()); }

    /** A key press as the window receives it: to the focused component, then up its parents. */
    bool pressKey (const juce::KeyPress& key)
    {
        const auto used = getPeer()->handleKeyPress (key);
        dispatch();
        return used;
    }

    /** Key state changes (a key going up) as the window reports them. */
    void keysChanged() { getPeer()->handleKeyUpOrDown (false); }

    /** Runs the focus callbacks and other pending messages. */
    static void dispatch() { chord_velvane::test::dispatchPendingMessages (5); }

private:
    void mouse (juce::ModifierKeys buttons)
    {
        juce::ModifierKeys::currentModifiers = buttons;
        time += 200; // apart enough never to count as a double click
        getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, pointer, buttons,
                                     juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation, time);
        dispatch();
    }

    const bool passesForNative;
    juce::Point<float> pointer;
    juce::int64 time = juce::Time::currentTimeMillis();
};

} // namespace chord_velvane::ui::test
