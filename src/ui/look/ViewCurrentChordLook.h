#pragma once

#include "ui/look/ScaledLook.h"

namespace chord_velvane::ui::simple
{

/** The current-chord view's labels (owner: ViewCurrentChord): their lines (split at '\n') sit
    closer together than normal (line spacing −4 design pixels), though never so close that
    their ink touches, and shrink to fit the label by the editor's text-fit rule. */
class ViewCurrentChordLook : public ScaledLook
{
public:
    ViewCurrentChordLook (const juce::Component& owner, int ownerDesignWidth);

    void drawLabel (juce::Graphics&, juce::Label&) override;
};

} // namespace chord_velvane::ui::simple
