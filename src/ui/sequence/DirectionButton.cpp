#include "ui/sequence/DirectionButton.h"

namespace chord_velvane::ui::simple
{

DirectionButton::DirectionButton (const juce::String& name)
{
    setName (name);
}

DirectionButton::~DirectionButton() = default;

} // namespace chord_velvane::ui::simple
