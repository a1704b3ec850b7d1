#include "ui/sequence/DirectionButton.h"

namespace chord_velvane::ui::simple
{

DirectionButton::DirectionButton (const juce::String& name)
{
    setName (name);
    setLookAndFeel (&look);
    setWantsKeyboardFocus (false);
}

DirectionButton::~DirectionButton()
{
    setLookAndFeel (nullptr);
}

} // namespace chord_velvane::ui::simple
