#pragma once

#include "ui/look/LayoutScaler.h"

namespace chord_velvane::ui::simple
{

/** The chord stock's randomize button (design 30 × 30): a framed button with the dice icon,
    mint outlined with the mint dice while pressed. Paints itself. */
class ChordsetRandomizeButton : public juce::Button
{
public:
    ChordsetRandomizeButton();

protected:
    void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;

private:
    LayoutScaler scaler { *this, 30 };
    juce::Image dice, dicePressed;
};

} // namespace chord_velvane::ui::simple
