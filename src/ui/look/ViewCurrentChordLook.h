#pragma once

#include "ui/look/ScaledLook.h"

namespace chord_velvane::ui::simple
{

/** The current-chord view's labels (owner: ViewCurrentChord): wrapped text whose lines sit
    closer together than normal (line spacing −4 design pixels). */
class ViewCurrentChordLook : public ScaledLook
{
public:
    ViewCurrentChordLook (const juce::Component& owner, int ownerDesignWidth);

    void drawLabel (juce::Graphics&, juce::Label&) override;
};

} // namespace chord_velvane::ui::simple
