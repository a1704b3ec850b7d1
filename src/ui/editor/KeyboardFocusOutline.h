#pragma once

#include "ui/look/LayoutScaler.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** A frame around the control of the editor that has keyboard focus, so that a musician moving
    through the window with Tab sees where they are. It lies over the whole editor, takes no
    clicks and draws nothing while no control of the editor has focus; mouse clicks never move
    keyboard focus, so the frame shows only for the keyboard. */
class KeyboardFocusOutline : public juce::Component
    , private juce::FocusChangeListener
{
public:
    explicit KeyboardFocusOutline (juce::Component& editor);
    ~KeyboardFocusOutline() override;

    /** The area the frame surrounds, in the editor; empty while none of its controls has focus. */
    juce::Rectangle<int> getOutlinedArea() const;

    void paint (juce::Graphics&) override;

private:
    void globalFocusChanged (juce::Component* focused) override;
    juce::Rectangle<int> frameBounds() const;

    juce::Component& editor;
    juce::Component::SafePointer<juce::Component> focusedControl;
    LayoutScaler scaler { editor, 1024 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyboardFocusOutline)
};

} // namespace chord_velvane::ui::simple
