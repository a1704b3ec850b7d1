#pragma once

#include "ui/look/ScaledLook.h"

namespace chord_velvane::ui::simple
{

/** The running-direction buttons (26 wide; DirectionGroup holds one for its six buttons, and
    each is drawn to its own width, as its own look would draw it): a framed square with a
    4 × 4 grid of small squares and the arrow icon chosen by the button's name ("RightBtn",
    "DownBtn", "ClockWiseBtn", "CounterClockWiseBtn", "ReverseBtn", "SwitchBackBtn"). It shows
    "on" (mint colours, dark icon) while pressed or toggled on. */
class DirectionGroupLook : public ScaledLook
{
public:
    DirectionGroupLook (const juce::Component& owner, int ownerDesignWidth = 26);

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour, bool isHighlighted, bool isDown) override;

private:
    struct Icon
    {
        juce::String buttonName;
        juce::Image off, on;
        int boxWidth, boxHeight; // design pixels
        int offsetX, offsetY; // real pixels
    };

    static void drawGrid (juce::Graphics&, const LayoutScaler&, juce::Rectangle<float> bounds, bool on);
    /** Sizes in proportion to the button drawn, whatever component owns the look. */
    static LayoutScaler scalerFor (const juce::Button& button) { return { button, 26 }; }

    std::vector<Icon> icons;
};

} // namespace chord_velvane::ui::simple
