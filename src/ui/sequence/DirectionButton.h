#pragma once

#include "ui/look/DirectionGroupLook.h"

namespace chord_velvane::ui::simple
{

/** A small square button standing for a running direction or switch: a grid of the sixteen
    steps with the button's arrow. Its name picks the arrow. */
class DirectionButton : public juce::TextButton
{
public:
    /** `look` is shared by the buttons of a group and outlives the button. */
    DirectionButton (const juce::String& name, DirectionGroupLook& look);
    ~DirectionButton() override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DirectionButton)
};

} // namespace chord_velvane::ui::simple
