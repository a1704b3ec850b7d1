/*
 * Paints a page button in two passes, background then caption, as JUCE's text button asks for
 * them. Both passes work out the button's state afresh through stateOf, so nothing is cached here
 * and a change of page or selection needs only a repaint. Sizes come from the drawn button's own
 * width, not from the look's owner.
 */
#include "ui/look/BarsGroupLook.h"

#include "ui/look/DrawingPrimitives.h"
#include "ui/look/ThemeColours.h"
#include "ui/look/TextFit.h"

namespace chord_velvane::ui::simple
{

BarsGroupLook::BarsGroupLook (const juce::Component& owner, int ownerDesignWidth)
    : ScaledLook (owner, ownerDesignWidth)
{
}

BarsGroupLook::State BarsGroupLook::stateOf (const juce::Button& button)
{
    // Selection wins over activity: a button that reports itself selected but not active still
    // gets the selected colours.
    if (const auto* bar = dynamic_cast<const BarState*> (&button))
        return bar->isSelectedPage() ? State::selected : (bar->isActivePage() ? State::active : State::inactive);

    return button.getToggleState() ? State::selected : State::active;
}

void BarsGroupLook::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool, bool)
{
    const auto buttonScaler = scalerFor (button);
    const auto bounds = button.getLocalBounds().toFloat();
    const auto corner = buttonScaler.scaleFloat (4.0f);
    const auto thickness = buttonScaler.scaleFloat (1.0f);

    switch (stateOf (button))
    {
        case State::selected:
            drawing::framedRectangle (g, bounds, themeColour (colours::barButton::selectedFill), themeColour (colours::barButton::selectedOutline), corner, thickness);
            break;
        case State::active:
            g.setColour (themeColour (colours::barButton::activeFill));
            g.fillRoundedRectangle (bounds, corner);
            break;
        case State::inactive:
            g.setColour (themeColour (colours::barButton::inactiveFill));
            g.fillRoundedRectangle (bounds, corner);
            g.setColour (themeColour (colours::barButton::inactiveOutline));
            // The helper is given no colour and uses the one set just before. A period of 4 design
            // pixels makes dashes of about 1 with gaps of about 3.
            drawing::dashedRoundedRectangle (g, bounds, corner, thickness, buttonScaler.scaleFloat (4.0f));
            break;
    }
}

void BarsGroupLook::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto state = stateOf (button);
    const auto buttonScaler = scalerFor (button);
    g.setColour (themeColour (state == State::selected ? colours::barButton::selectedText
                                                       : (state == State::active ? colours::barButton::activeText : colours::barButton::inactiveText)));
    // The whole button is the caption's box; the font grows with it, to 28 on a button 52 wide.
    textfit::drawText (g, button.getButtonText(), buttonScaler.font (14.0f, juce::Font::bold), button.getLocalBounds().toFloat(), juce::Justification::centred);
}

} // namespace chord_velvane::ui::simple
