#include "ui/editor/KeyboardFocusOutline.h"

#include "ui/look/ThemeColours.h"

namespace chord_velvane::ui::simple
{

namespace
{
    constexpr float designThickness = 2.0f;
    constexpr float designGap = 1.0f; // between the control and the frame
} // namespace

KeyboardFocusOutline::KeyboardFocusOutline (juce::Component& editorToWatch)
    : editor (editorToWatch)
{
    setInterceptsMouseClicks (false, false);
    setAccessible (false); // a drawing, not a control
    juce::Desktop::getInstance().addFocusChangeListener (this);
}

KeyboardFocusOutline::~KeyboardFocusOutline()
{
    juce::Desktop::getInstance().removeFocusChangeListener (this);
}

juce::Rectangle<int> KeyboardFocusOutline::getOutlinedArea() const
{
    if (focusedControl == nullptr || !focusedControl->isShowing())
        return {};

    return editor.getLocalArea (focusedControl, focusedControl->getLocalBounds());
}

juce::Rectangle<int> KeyboardFocusOutline::frameBounds() const
{
    const auto margin = juce::roundToInt (scaler.scaleFloat (designThickness + designGap)) + 1;
    return getLocalArea (&editor, getOutlinedArea().expanded (margin));
}

void KeyboardFocusOutline::globalFocusChanged (juce::Component* focused)
{
    repaint (frameBounds());
    focusedControl = focused != nullptr && editor.isParentOf (focused) ? focused : nullptr;
    repaint (frameBounds());
}

void KeyboardFocusOutline::paint (juce::Graphics& g)
{
    const auto area = getOutlinedArea();
    if (area.isEmpty())
        return;

    const auto thickness = scaler.scaleFloat (designThickness);
    const auto inset = scaler.scaleFloat (designGap) + thickness / 2.0f;
    g.setColour (themeColour (colours::keyboardFocus::outline));
    g.drawRoundedRectangle (getLocalArea (&editor, area).toFloat().expanded (inset), scaler.scaleFloat (4.0f), thickness);
}

} // namespace chord_velvane::ui::simple
