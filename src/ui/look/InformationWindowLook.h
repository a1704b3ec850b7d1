#pragma once

#include "ui/look/ScaledLook.h"

namespace chord_velvane::ui::simple
{

/** The information window's close button (owner: InformationWindow, 1024 wide): a thin cross. */
class InformationWindowLook : public ScaledLook
{
public:
    InformationWindowLook (const juce::Component& owner, int ownerDesignWidth = 1024);

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour, bool isHighlighted, bool isDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isHighlighted, bool isDown) override;
};

} // namespace chord_velvane::ui::simple
