#pragma once

#include "ui/editor/KeyboardNavigation.h"
#include "ui/look/LayoutScaler.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** A frame around the control of the editor that has keyboard focus, so that a musician moving
    through the window with Tab sees where they are. It lies over the whole editor, takes no
    clicks and draws only during keyboard navigation: after a mouse press, or while the editor
    itself or a text box has the focus, there is no frame. */
class KeyboardFocusOutline : public juce::Component
    , private juce::FocusChangeListener
{
public:
    KeyboardFocusOutline (juce::Component& editor, const KeyboardNavigation& navigation);
    ~KeyboardFocusOutline() override;

    /** The area the frame surrounds, in the editor; empty while no frame shows. */
    juce::Rectangle<int> getOutlinedArea() const;

    /** Draws or takes away the frame after keyboard navigation started or ended. */
    void navigationChanged();

    void paint (juce::Graphics&) override;

private:
    void globalFocusChanged (juce::Component* focused) override;
    void repaintFrame();
    juce::Rectangle<int> frameBounds() const;

    juce::Component& editor;
    const KeyboardNavigation& navigation;
    juce::Component::SafePointer<juce::Component> focusedControl;
    juce::Rectangle<int> shownFrame; // where the frame was last drawn, to take it away even when its control is gone
    LayoutScaler scaler { editor, 1024 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyboardFocusOutline)
};

} // namespace chord_velvane::ui::simple
