#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::test
{

/** A mouse event of the main mouse source on a component, at a position in its own coordinates,
    to hand straight to the component's mouse callbacks in headless tests. */
inline juce::MouseEvent mouseEventAt (juce::Component& component,
                                      juce::Point<float> position,
                                      juce::ModifierKeys modifiers = juce::ModifierKeys::leftButtonModifier,
                                      bool dragged = false)
{
    const auto now = juce::Time::getCurrentTime();
    return { juce::Desktop::getInstance().getMainMouseSource(),
             position,
             modifiers,
             juce::MouseInputSource::defaultPressure,
             juce::MouseInputSource::defaultOrientation,
             juce::MouseInputSource::defaultRotation,
             juce::MouseInputSource::defaultTiltX,
             juce::MouseInputSource::defaultTiltY,
             &component,
             &component,
             now,
             position,
             now,
             1,
             dragged };
}

inline juce::MouseEvent mouseEventAtCentre (juce::Component& component,
                                            juce::ModifierKeys modifiers = juce::ModifierKeys::leftButtonModifier)
{
    return mouseEventAt (component, component.getLocalBounds().getCentre().toFloat(), modifiers);
}

/** A press, and the release that follows it, at the component's centre. */
inline void clickOn (juce::Component& component)
{
    component.mouseDown (mouseEventAtCentre (component));
    component.mouseUp (mouseEventAtCentre (component, {}));
}

} // namespace chord_velvane::test
