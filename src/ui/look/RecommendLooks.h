#pragma once

#include "ui/look/ScaledLook.h"

namespace chord_velvane::ui::simple
{

/** Draws a recommendation button (owner: the button, 80 wide): a framed rounded rectangle with
    the chord name in up to two lines and its voicing suffix ("[1]") below, in the colours the
    button's chord state gives. The button asks for the drawing in its paintButton.

    Not a look-and-feel: the pads install none, and a look of JUCE's for each of the 64 pads
    cost the first opening of the window a couple of milliseconds. */
class RecommendButtonPainter
{
public:
    struct Colours
    {
        juce::Colour fill, outline, name, suffix;
    };

    explicit RecommendButtonPainter (const juce::Component& owner, int ownerDesignWidth = 80);

    void drawRecommendButton (juce::Graphics&, const juce::Component& button, const Colours& buttonColours,
                              const juce::String& mainText, const juce::String& suffix) const;

private:
    LayoutScaler scaler;
};

/** The root and note-count filter buttons (owner: FiltersArea, 294 wide): white with dark text
    while on, dark grey with grey text while off. */
class FilterGroupLook : public ScaledLook
{
public:
    explicit FilterGroupLook (const juce::Component& owner, int ownerDesignWidth = 294);

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool isHighlighted, bool isDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isHighlighted, bool isDown) override;
};

/** The two round filter-mode buttons (owner: FilterModeButton, 38 wide): a circle, white while
    on, with the "Velvane" or "Voicing" icon of the button's state; the caption text only when
    the icons are missing. */
class FilterModeButtonLook : public ScaledLook
{
public:
    explicit FilterModeButtonLook (const juce::Component& owner, int ownerDesignWidth = 38);

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool isHighlighted, bool isDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isHighlighted, bool isDown) override;

private:
    const juce::Image& iconFor (const juce::Button&) const;

    juce::Image velvane, velvaneSelected, voicing, voicingSelected;
};

/** The "prev" and "next" page buttons (owner: PageControlGroup, 94 wide): a chevron on a
    transparent rounded square, dark grey while pressed; dimmed when there is no page to go to. */
class PageControlGroupLook : public ScaledLook
{
public:
    explicit PageControlGroupLook (const juce::Component& owner, int ownerDesignWidth = 94);

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool isHighlighted, bool isDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}
};

} // namespace chord_velvane::ui::simple
