#pragma once

#include "ui/look/ScaledLook.h"

namespace chord_velvane::ui::simple
{

/** A running-direction button (each DirectionButton owns one, 26 wide): a framed square with a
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

    void drawGrid (juce::Graphics&, juce::Rectangle<float> bounds, bool on) const;

    std::vector<Icon> icons;
};

} // namespace chord_velvane::ui::simple
