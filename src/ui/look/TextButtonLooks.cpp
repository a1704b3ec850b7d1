/*
 * Paints flat text buttons from a small table of style values. FramedTextButtonLook does the
 * shared work: the background callback draws the frame, then the text callback sets the colour and
 * font and hands over to the subclass's placeText. Subclasses supply a style in their constructor
 * and decide where the text goes: in a rectangle chosen by the caption, in a fixed one, or by the
 * whole button. The rectangles are in the button's own coordinates but are scaled by the owner's
 * width.
 */
#include "ui/look/TextButtonLooks.h"

#include "ui/look/DrawingPrimitives.h"
#include "ui/look/TextFit.h"
#include "ui/look/ThemeColours.h"

namespace chord_velvane::ui::simple
{

FramedTextButtonLook::FramedTextButtonLook (const juce::Component& owner, int ownerDesignWidth, Style styleToUse)
    : ScaledLook (owner, ownerDesignWidth)
    , style (styleToUse)
{
}

void FramedTextButtonLook::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool, bool isDown)
{
    // The colour sets hold theme indices, resolved by themeColour at each paint rather than kept
    // as colours.
    const auto& set = isDown ? style.pressed : style.idle;
    drawing::framedRectangle (g, button.getLocalBounds().toFloat(), themeColour (set.fill), themeColour (set.outline),
                              scaler.scaleFloat (style.corner), scaler.scaleFloat (1.0f));
}

void FramedTextButtonLook::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool isDown)
{
    g.setColour (themeColour (isDown ? style.pressed.text : style.idle.text));
    g.setFont (scaler.font (style.fontSize));
    // The colour must be on g before this call, because the text-fit drawing takes its font as an
    // argument but its colour from the context.
    placeText (g, button);
}

// The rectangle goes through the integer scaler, so at twice the design width { 5, 7, 28, 12 }
// becomes { 10, 14, 56, 24 }. The design font may shrink to fit that area.
void FramedTextButtonLook::drawTextIn (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> designArea) const
{
    const auto area = scaler.scale (designArea.getX(), designArea.getY(), designArea.getWidth(), designArea.getHeight());
    textfit::drawText (g, text, scaler.font (style.fontSize), area.toFloat(), juce::Justification::centred);
}

namespace
{
    /** The text rectangle of a library button, chosen by its text. */
    struct TextPlacement
    {
        // Compared by content with the button's text, so a changed or translated caption misses
        // its entry and gets the fallback area.
        const char* text;
        juce::Rectangle<int> area;
    };

    // Returns the area of the first exact match, else `otherwise`. It is returned by value, since
    // the list passed in lasts only for the call.
    juce::Rectangle<int> placementFor (const juce::String& text, std::initializer_list<TextPlacement> placements, juce::Rectangle<int> otherwise)
    {
        for (const auto& placement : placements)
            if (text == placement.text)
                return placement.area;
        return otherwise;
    }
} // namespace

//==============================================================================
MainAreaLook::MainAreaLook (const juce::Component& owner, int ownerDesignWidth)
    : FramedTextButtonLook (owner, ownerDesignWidth,
                            { 4.0f,
                              { colours::mainAreaButton::fill, colours::mainAreaButton::outline, colours::mainAreaButton::text },
                              { colours::mainAreaButton::pressedFill, colours::mainAreaButton::pressedOutline, colours::mainAreaButton::pressedText },
                              12.0f })
{
}

void MainAreaLook::placeText (juce::Graphics& g, juce::TextButton& button)
{
    const auto text = button.getButtonText();
    // An unlisted caption gets the same area as "Save". "Save As" has 46 design pixels of width,
    // where the short captions have 28 and 24.
    drawTextIn (g, text, placementFor (text, { { "Save As", { 4, 7, 46, 12 } }, { "Save", { 5, 7, 28, 12 } }, { "Del.", { 7, 7, 24, 12 } } }, { 5, 7, 28, 12 }));
}

//==============================================================================
SequenceGroupLook::SequenceGroupLook (const juce::Component& owner, int ownerDesignWidth)
    : FramedTextButtonLook (owner, ownerDesignWidth,
                            { 4.0f,
                              { colours::sequenceGroupButton::fill, colours::sequenceGroupButton::outline, colours::sequenceGroupButton::text },
                              { colours::sequenceGroupButton::pressedFill, colours::sequenceGroupButton::pressedOutline, colours::sequenceGroupButton::pressedText },
                              10.0f })
{
}

void SequenceGroupLook::placeText (juce::Graphics& g, juce::TextButton& button)
{
    const auto text = button.getButtonText();
    // Here the fallback is wider than the "Save" area, 28 against 24, with the same left edge.
    drawTextIn (g, text, placementFor (text, { { "Save As", { 3, 6, 40, 10 } }, { "Save", { 6, 6, 24, 10 } }, { "Del.", { 4, 6, 24, 10 } } }, { 6, 6, 28, 10 }));
}

//==============================================================================
ButtonsGroupLook::ButtonsGroupLook (const juce::Component& owner, int ownerDesignWidth)
    : FramedTextButtonLook (owner, ownerDesignWidth,
                            { 6.0f,
                              { colours::buttonsGroupButton::fill, colours::buttonsGroupButton::outline, colours::buttonsGroupButton::text },
                              { colours::buttonsGroupButton::pressedFill, colours::buttonsGroupButton::pressedOutline, colours::buttonsGroupButton::pressedText },
                              12.0f })
{
}

void ButtonsGroupLook::placeText (juce::Graphics& g, juce::TextButton& button)
{
    // One area serves whatever the caption is, with the same scaling and fitting as drawTextIn: x
    // 4 to 42 and y 8 to 20 in design pixels.
    textfit::drawText (g, button.getButtonText(), scaler.font (style.fontSize), scaler.scale (4, 8, 38, 12).toFloat(), juce::Justification::centred);
}

//==============================================================================
PitchShiftButtonLook::PitchShiftButtonLook (const juce::Component& owner, int ownerDesignWidth)
    : FramedTextButtonLook (owner, ownerDesignWidth,
                            { 4.0f,
                              { colours::pitchShiftButton::fill, colours::pitchShiftButton::outline, colours::pitchShiftButton::text },
                              { colours::pitchShiftButton::pressedFill, colours::pitchShiftButton::pressedOutline, colours::pitchShiftButton::pressedText },
                              11.0f })
{
}

void PitchShiftButtonLook::placeText (juce::Graphics& g, juce::TextButton& button)
{
    // No font is passed, so the one drawButtonText set on g is current when the helper runs.
    drawing::fittedButtonText (g, button, button.getButtonText());
}

//==============================================================================
PopupWindowLook::PopupWindowLook (const juce::Component& owner, int ownerDesignWidth)
    // The label in the panel's own near-black rather than the table's mid grey: grey on the grey
    // fill read as a disabled button.
    : FramedTextButtonLook (owner, ownerDesignWidth,
                            { 4.0f,
                              { colours::popup::buttonFill, colours::popup::buttonOutline, colours::popup::panel },
                              { colours::popup::buttonFill, colours::popup::buttonOutline, colours::popup::panel },
                              20.0f })
{
}

juce::Font PopupWindowLook::getTextButtonFont (juce::TextButton&, int)
{
    // The same expression as in placeText, so a width measured with this font matches the drawn
    // text unless the text has to shrink. The button height is ignored; at the design width the
    // font height is 20 × 1.4 = 28.
    return scaler.font (style.fontSize);
}

void PopupWindowLook::placeText (juce::Graphics& g, juce::TextButton& button)
{
    // The area is the button's real bounds, so the caption stays centred whatever size the layout
    // gives the button. Both colour sets of this look are the same, so a press does not alter the
    // painting.
    textfit::drawText (g, button.getButtonText(), scaler.font (style.fontSize), button.getLocalBounds().toFloat(), juce::Justification::centred);
}

} // namespace chord_velvane::ui::simple
