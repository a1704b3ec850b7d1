/*
 * Keeps one popup, hidden at first, and lets a component reach it by a search that starts with the
 * component itself.
 */
#include "ui/popups/PopupWindowOwner.h"

namespace chord_velvane::ui::simple
{

PopupWindowOwner::PopupWindowOwner()
{
    popupWindow.setVisible (false);
}

PopupWindow* PopupWindowOwner::findPopupWindowFor (juce::Component& component)
{
    for (auto* c = &component; c != nullptr; c = c->getParentComponent())
        if (auto* owner = dynamic_cast<PopupWindowOwner*> (c))
            return &owner->getPopupWindow();

    return nullptr;
}

} // namespace chord_velvane::ui::simple
