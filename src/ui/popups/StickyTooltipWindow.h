#pragma once

#include "ui/look/TooltipWindowLook.h"

namespace chord_velvane::ui::simple
{

/** The editor's one tooltip window, a child of the editor. Besides the usual tooltips of
    hovered components (after 700 ms), the panels show note names and drag feedback with
    `displayTip` (text at a screen position) and `hideTip`. Pressing the mouse on a shown tip
    leaves it where it is. */
class StickyTooltipWindow : public juce::TooltipWindow
{
public:
    static constexpr int hoverDelayMs = 700;

    explicit StickyTooltipWindow (juce::Component& editor);
    ~StickyTooltipWindow() override;

    void mouseDown (const juce::MouseEvent&) override;

private:
    TooltipWindowLook look;
};

} // namespace chord_velvane::ui::simple
