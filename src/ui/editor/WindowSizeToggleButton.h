#pragma once

#include "ui/look/LayoutScaler.h"

namespace chord_velvane::ui::simple
{

/** The window-size button of the top bar: a white rounded box with three window glyphs, large
    to small, of which the one of the shown size mode is outlined. */
class WindowSizeToggleButton : public juce::TextButton
{
public:
    WindowSizeToggleButton();

    /** The size mode to highlight (0, 1 or 2); repaints when it changes. */
    void setShownMode (int mode);
    int getShownMode() const noexcept { return shownMode; }

    void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;

private:
    LayoutScaler scaler { *this, 40 };
    int shownMode = 0;
};

} // namespace chord_velvane::ui::simple
