/*
 * Paints the recommendation area's pads, filter buttons, filter-mode buttons and page buttons.
 * Every size is written in design pixels and goes through a scaler at paint time, so a resized
 * owner needs no update here. The look classes choose their theme colours from the toggle, down or
 * enabled state passed in or read from the button, while the pad painter is handed its colours by
 * the caller. In the looks, background and text are separate callbacks, and the filter-mode look
 * uses one icon choice in both so that they agree.
 */
#include "ui/look/RecommendLooks.h"

#include "ui/look/DrawingPrimitives.h"
#include "ui/look/EditorImages.h"
#include "ui/look/TextFit.h"
#include "ui/look/ThemeColours.h"

namespace chord_velvane::ui::simple
{

// The scaler holds a reference to the owner, so the owner must outlive this painter.
RecommendButtonPainter::RecommendButtonPainter (const juce::Component& owner, int ownerDesignWidth)
    : scaler (owner, ownerDesignWidth)
{
}

void RecommendButtonPainter::drawRecommendButton (juce::Graphics& g, const juce::Component& button, const Colours& buttonColours,
                                               const juce::String& mainText, const juce::String& suffix) const
{
    const auto thickness = scaler.scaleFloat (2.0f);
    const auto corner = scaler.scaleFloat (16.0f);
    const auto bounds = button.getLocalBounds().toFloat();

    g.setColour (buttonColours.fill);
    g.fillRoundedRectangle (bounds, corner);
    g.setColour (buttonColours.outline);
    // A stroke is centred on its path, so the rectangle is pulled in by half the thickness to keep
    // the line inside the bounds. At 80 wide the thickness is 2, the inset 1 and the corner 14.
    g.drawRoundedRectangle (bounds.reduced (thickness / 2.0f), corner - thickness, thickness);

    // The widest names of the table need a smaller font than 16 in the 78-pixel box; the full
    // name is also in the pad's tooltip.
    g.setColour (buttonColours.name);
    // Both text boxes are centred on x = 40 of the 80-wide design: 1 + 78 / 2 here and 23 + 34 / 2
    // for the suffix. The font is 16 × 1.4 = 22.4 pixels high at design width and may shrink to 70
    // % of that, about 15.7.
    textfit::drawText (g, mainText, scaler.font (16.0f), scaler.scale (1, 12, 78, 44).toFloat(), juce::Justification::centred);

    g.setColour (buttonColours.suffix);
    textfit::drawText (g, suffix, scaler.font (12.0f), scaler.scale (23, 54, 34, 22).toFloat(), juce::Justification::centred);
}

//==============================================================================
FilterGroupLook::FilterGroupLook (const juce::Component& owner, int ownerDesignWidth)
    : ScaledLook (owner, ownerDesignWidth)
{
}

void FilterGroupLook::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool, bool)
{
    // Only the toggle state counts here; hovering and pressing change nothing.
    const auto on = button.getToggleState();
    drawing::framedRectangle (g, button.getLocalBounds().toFloat(),
                              themeColour (on ? colours::recommend::filterButtonOnFill : colours::recommend::filterButtonOffFill),
                              themeColour (colours::recommend::filterButtonOutline),
                              scaler.scaleFloat (4.0f), scaler.scaleFloat (1.0f));
}

void FilterGroupLook::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto on = button.getToggleState();
    g.setColour (themeColour (on ? colours::recommend::filterButtonOnText : colours::recommend::filterButtonOffText));
    textfit::drawText (g, button.getButtonText(), scaler.font (12.0f), button.getLocalBounds().toFloat(), juce::Justification::centred);
}

//==============================================================================
FilterModeButtonLook::FilterModeButtonLook (const juce::Component& owner, int ownerDesignWidth)
    : ScaledLook (owner, ownerDesignWidth)
    , velvane (loadEditorImage (imageNames::velvane))
    , velvaneSelected (loadEditorImage (imageNames::velvaneSelected))
    , voicing (loadEditorImage (imageNames::voicing))
    , voicingSelected (loadEditorImage (imageNames::voicingSelected))
{
}

// The choice rests on the component name, compared with case: any name but "Voicing" gets the
// other icon pair. The reference returned points into this look.
const juce::Image& FilterModeButtonLook::iconFor (const juce::Button& button) const
{
    const auto on = button.getToggleState();

    if (button.getName() == "Voicing")
        return on ? voicingSelected : voicing;

    return on ? velvaneSelected : velvane;
}

void FilterModeButtonLook::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool, bool)
{
    const auto bounds = button.getLocalBounds().toFloat();
    // The shorter side is the diameter, so the shape stays a circle when the button isn't square.
    const auto side = juce::jmin (bounds.getWidth(), bounds.getHeight());

    g.setColour (themeColour (button.getToggleState() ? colours::recommend::filterModeButtonOn : colours::recommend::filterModeButtonOff));
    g.fillEllipse (juce::Rectangle<float> (side, side).withCentre (bounds.getCentre()));
    // The icon is half the button's height, 19 for a 38-high button.
    drawImageCentred (g, iconFor (button), bounds, bounds.getHeight() / 2.0f);
}

void FilterModeButtonLook::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    // Tests the icon of the current toggle state, the same one the background draws, so caption
    // and icon never appear together.
    if (iconFor (button).isValid())
        return;

    g.setColour (themeColour (colours::recommend::filterModeCaption));
    g.setFont (scaler.font (8.0f));
    drawing::fittedButtonText (g, button, button.getButtonText());
}

//==============================================================================
PageControlGroupLook::PageControlGroupLook (const juce::Component& owner, int ownerDesignWidth)
    : ScaledLook (owner, ownerDesignWidth)
{
}

void PageControlGroupLook::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool, bool isDown)
{
    using namespace colours::recommend;
    drawing::framedRectangle (g, button.getLocalBounds().toFloat(),
                              themeColour (isDown ? pressedPageButtonFill : pageButtonFill),
                              themeColour (isDown ? pressedPageButtonOutline : pageButtonOutline),
                              scaler.scaleFloat (4.0f), scaler.scaleFloat (1.0f));

    // The chevron in the design space of the 22 × 22 button: "prev" points left, "next" right.
    const bool previous = button.getName() == "prev";
    // Tip and tail mirror each other about x = 11, the middle of the 22-wide button. If the owner
    // is twice its design width, "prev" has its tip at 16 and its tail at 28.
    const auto tipX = scaler.scaleFloat (previous ? 8.0f : 14.0f);
    const auto tailX = scaler.scaleFloat (previous ? 14.0f : 8.0f);
    juce::Path chevron;
    chevron.startNewSubPath (tailX, scaler.scaleFloat (6.0f));
    // The tip's height comes from the button's real height, whereas the ends at 6 and 16 are
    // scaled; they are symmetrical about 11 when the button is 22 high.
    chevron.lineTo (tipX, static_cast<float> (button.getHeight()) / 2.0f);
    chevron.lineTo (tailX, scaler.scaleFloat (16.0f));

    const auto colour = themeColour (isDown ? pressedPageButtonChevron : pageButtonChevron);
    // Multiplying keeps the theme colour's own alpha in play. Only the chevron dims when disabled;
    // the frame keeps its colours.
    g.setColour (button.isEnabled() ? colour : colour.withMultipliedAlpha (0.25f));
    g.strokePath (chevron, juce::PathStrokeType (scaler.scaleFloat (1.0f)));
}

} // namespace chord_velvane::ui::simple
