/*
 * Builds the popup on the first request; a component finds it by walking up its parents to the
 * nearest owner.
 */
#include "ui/popups/PopupWindowOwner.h"

namespace chord_velvane::ui::simple
{

PopupWindow& PopupWindowOwner::getPopupWindow()
{
    if (popupWindow == nullptr)
    {
        popupWindow = std::make_unique<PopupWindow>();
        popupWindow->setVisible (false);
        // The pointer is already set, so asking for the popup from inside this hook returns it.
        popupWindowBuilt (*popupWindow);
    }

    return *popupWindow;
}

PopupWindow* PopupWindowOwner::findPopupWindowFor (juce::Component& component)
{
    for (auto* c = &component; c != nullptr; c = c->getParentComponent())
        if (auto* owner = dynamic_cast<PopupWindowOwner*> (c))
            return &owner->getPopupWindow();

    return nullptr;
}

} // namespace chord_velvane::ui::simple
