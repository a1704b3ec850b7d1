#pragma once

#include "ui/look/LayoutScaler.h"

namespace chord_velvane::ui::simple
{

/** The chord stock's record button (design 30 × 30): a framed white button with a dark dot,
    grey with a red outline and dot while its toggle is on. Paints itself. */
class ChordsetRecordButton : public juce::Button
{
public:
    ChordsetRecordButton();

protected:
    void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;

private:
    LayoutScaler scaler { *this, 30 };
};

} // namespace chord_velvane::ui::simple
