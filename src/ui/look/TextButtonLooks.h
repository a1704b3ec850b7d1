#pragma once

#include "ui/look/ScaledLook.h"

#include <functional>

namespace chord_velvane::ui::simple
{

/** The flat text-button looks: a framed rounded rectangle (outline thickness 1) with the text
    in the idle or pressed colours ("pressed" is the button's down state). Each look below fixes
    the corner, the colours, the font and where the text goes. */
class FramedTextButtonLook : public ScaledLook
{
public:
    struct ColourSet
    {
        int fill, outline, text;
    };

    struct Style
    {
        float corner = 4.0f; // design pixels
        ColourSet idle, pressed; // theme colour indices
        float fontSize = 12.0f; // design size of Inter plain
    };

    FramedTextButtonLook (const juce::Component& owner, int ownerDesignWidth, Style);

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour, bool isHighlighted, bool isDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isHighlighted, bool isDown) override;

protected:
    /** Draws the text with the font and colour already set on `g`. */
    virtual void placeText (juce::Graphics&, juce::TextButton&) = 0;

    /** One line, centred, with an ellipsis, in a design rectangle of the button. */
    void drawTextIn (juce::Graphics&, const juce::String& text, juce::Rectangle<int> designArea) const;

    Style style;
};

/** The chordset group's "Save As", "Save" and "Del." (owner: ChordsetGroup, 438 wide). */
class MainAreaLook : public FramedTextButtonLook
{
public:
    MainAreaLook (const juce::Component& owner, int ownerDesignWidth = 438);

protected:
    void placeText (juce::Graphics&, juce::TextButton&) override;
};

/** The sequence group's "Save As", "Save" and "Del." (owner: SequenceGroup, 268 wide). */
class SequenceGroupLook : public FramedTextButtonLook
{
public:
    SequenceGroupLook (const juce::Component& owner, int ownerDesignWidth = 268);

protected:
    void placeText (juce::Graphics&, juce::TextButton&) override;
};

/** The chord stock's delete button (owner: ButtonsGroup, 158 wide). */
class ButtonsGroupLook : public FramedTextButtonLook
{
public:
    ButtonsGroupLook (const juce::Component& owner, int ownerDesignWidth = 158);

protected:
    void placeText (juce::Graphics&, juce::TextButton&) override;
};

/** The octave and transpose "-" and "+" buttons (owner: a PitchShiftButtonGroup, 120 wide). */
class PitchShiftButtonLook : public FramedTextButtonLook
{
public:
    PitchShiftButtonLook (const juce::Component& owner, int ownerDesignWidth = 120);

protected:
    void placeText (juce::Graphics&, juce::TextButton&) override;
};

/** The popup window's buttons (owner: PopupWindow, 1024 wide); also gives their font, which
    the popup's layout measures. */
class PopupWindowLook : public FramedTextButtonLook
{
public:
    PopupWindowLook (const juce::Component& owner, int ownerDesignWidth = 1024);

    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;

protected:
    void placeText (juce::Graphics&, juce::TextButton&) override;
};

} // namespace chord_velvane::ui::simple
