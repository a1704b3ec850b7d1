#include "ui/editor/KeyboardFocusOutline.h"

#include "ui/look/ThemeColours.h"

namespace chord_velvane::ui::simple
{

namespace
{
    constexpr float designThickness = 2.0f;
    constexpr float designGap = 1.0f; // between the control and the frame
} // namespace

KeyboardFocusOutline::KeyboardFocusOutline (juce::Component& editorToWatch, const KeyboardNavigation& navigationToFollow)
    : editor (editorToWatch)
    , navigation (navigationToFollow)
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
    if (!navigation.isActive() || focusedControl == nullptr || !focusedControl->isShowing())
        return {};

    // A text box shows its own focus: a second frame around it would be one too many.
    if (KeyboardNavigation::takesTypedText (focusedControl.getComponent()))
        return {};

    return editor.getLocalArea (focusedControl, focusedControl->getLocalBounds());
}

juce::Rectangle<int> KeyboardFocusOutline::frameBounds() const
{
    const auto area = getOutlinedArea();
    if (area.isEmpty())
        return {};

    const auto margin = juce::roundToInt (scaler.scaleFloat (designThickness + designGap)) + 1;
    return getLocalArea (&editor, area.expanded (margin));
}

void KeyboardFocusOutline::globalFocusChanged (juce::Component* focused)
{
    focusedControl = focused != nullptr && editor.isParentOf (focused) ? focused : nullptr;
    repaintFrame();
}

void KeyboardFocusOutline::navigationChanged()
{
    repaintFrame();
}

void KeyboardFocusOutline::repaintFrame()
{
    // The old frame is repainted from where it was drawn: its control may have moved, hidden
    // or gone (a text box closed after typing), and its outline must not stay behind.
    repaint (shownFrame);
    shownFrame = frameBounds();
    repaint (shownFrame);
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
