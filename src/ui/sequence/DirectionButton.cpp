/*
 * Dresses a button in its group's shared look and detaches that look on destruction, since JUCE
 * expects no component to outlive it.
 */
#include "ui/sequence/DirectionButton.h"
#include "ui/widgets/AccessibleControl.h"

namespace chord_velvane::ui::simple
{

DirectionButton::DirectionButton (const juce::String& name, DirectionGroupLook& look)
{
    setName (name);
    setLookAndFeel (&look);
    makeKeyboardFocusable (*this);
    setToggleable (true); // read out as on or off
}

DirectionButton::~DirectionButton()
{
    setLookAndFeel (nullptr);
}

} // namespace chord_velvane::ui::simple
