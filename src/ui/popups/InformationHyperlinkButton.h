#pragma once

#include "ui/widgets/ThemedHyperlinkButton.h"

namespace chord_velvane::ui::simple
{

/** A link of the information window: left-aligned and vertically centred. */
class InformationHyperlinkButton : public ThemedHyperlinkButton
{
public:
    InformationHyperlinkButton (const juce::String& text, const juce::URL&);
};

} // namespace chord_velvane::ui::simple
