#include "ui/look/ScaledLook.h"

namespace chord_velvane::ui::simple
{

ScaledLook::ScaledLook (const juce::Component& owner, int ownerDesignWidth)
    : scaler (owner, ownerDesignWidth)
{
    if (const auto& regular = EditorTypefaces::get().regular)
        setDefaultSansSerifTypeface (regular);
}

} // namespace chord_velvane::ui::simple
