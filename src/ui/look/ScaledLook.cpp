#include "ui/look/ScaledLook.h"

#include "ui/look/TextFit.h"

namespace chord_velvane::ui::simple
{

ScaledLook::ScaledLook (const juce::Component& owner, int ownerDesignWidth)
    : scaler (owner, ownerDesignWidth)
{
    if (const auto& regular = EditorTypefaces::get().regular)
        setDefaultSansSerifTypeface (regular);
}

void ScaledLook::drawLabel (juce::Graphics& g, juce::Label& label)
{
    textfit::drawLabel (g, label);
}

} // namespace chord_velvane::ui::simple
