#pragma once

#include "ui/look/LayoutScaler.h"

namespace chord_velvane::ui::simple
{

/** The chord stock's play button (design 40 × 30): a framed white button with a play triangle,
    grey with a stop square while the chordset preview plays. Paints itself; its owner sets
    the playing state. */
class ChordsetPlayButton : public juce::Button
{
public:
    ChordsetPlayButton();

    void setPlaying (bool shouldShowPlaying);
    bool isPlaying() const noexcept { return playing; }

protected:
    void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;

private:
    LayoutScaler scaler { *this, 40 };
    bool playing = false;
};

} // namespace chord_velvane::ui::simple
