#pragma once

#include "ui/widgets/ThemedHyperlinkButton.h"

namespace chord_velvane::ui::simple
{

/** A link of the popup window: centred; the popup sets its text, URL and font. */
class PopupHyperlinkButton : public ThemedHyperlinkButton
{
public:
    PopupHyperlinkButton();
};

} // namespace chord_velvane::ui::simple
