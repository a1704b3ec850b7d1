/*
 * Paints a round button in its idle or pressed colours with an icon picked by the button's text.
 * The four images are loaded once in the constructor, and iconFor chooses among them for both
 * drawing methods. The background method draws circle and icon; the text method adds a caption
 * just when that icon is invalid, so the two never overlap.
 */
#include "ui/look/UndoGroupLook.h"

#include "ui/look/DrawingPrimitives.h"
#include "ui/look/EditorImages.h"
#include "ui/look/ThemeColours.h"

namespace chord_velvane::ui::simple
{

UndoGroupLook::UndoGroupLook (const juce::Component& owner, int ownerDesignWidth)
    : ScaledLook (owner, ownerDesignWidth)
    , undo (loadEditorImage (imageNames::undo))
    , undoPush (loadEditorImage (imageNames::undoPush))
    , redo (loadEditorImage (imageNames::redo))
    , redoPush (loadEditorImage (imageNames::redoPush))
{
}

const juce::Image& UndoGroupLook::iconFor (const juce::Button& button, bool isDown) const
{
    // Returned by reference, so it has to outlive the call.
    static const juce::Image none;
    const auto text = button.getButtonText();
    // The match is on the exact text: a renamed or translated button gets no icon and shows its
    // text instead.
    if (text == "Undo")
        return isDown ? undoPush : undo;
    if (text == "Redo")
        return isDown ? redoPush : redo;
    return none;
}

void UndoGroupLook::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool, bool isDown)
{
    const auto bounds = button.getLocalBounds().toFloat();
    drawing::framedCircle (g, bounds, themeColour (isDown ? colours::undoGroup::pressedFill : colours::undoGroup::fill),
                           themeColour (isDown ? colours::undoGroup::pressedOutline : colours::undoGroup::outline),
                           static_cast<float> (scaler.scale (24)), scaler.scaleFloat (1.0f));
    drawImageCentred (g, iconFor (button, isDown), bounds, bounds.getHeight() / 2.0f);
}

void UndoGroupLook::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool isDown)
{
    if (iconFor (button, isDown).isValid())
        return;

    // The caption font follows the button's height: 30 pixels high gives a font of 6.
    g.setFont (juce::Font (static_cast<float> (button.getHeight()) * 0.2f));
    g.setColour (themeColour (colours::undoGroup::caption));
    drawing::fittedButtonText (g, button, button.getButtonText());
}

} // namespace chord_velvane::ui::simple
