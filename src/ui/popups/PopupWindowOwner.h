#pragma once

#include "ui/popups/PopupWindow.h"

namespace chord_velvane::ui::simple
{

/** The owner of the editor's one PopupWindow (a base of the editor, which adds the popup above
    all its other children). A component that needs a message box asks `findPopupWindowFor`,
    which walks up the component's parents to the first owner.

    The popup is built when first asked for, not with the window: most openings show no message
    box, and building its buttons and links is a noticeable part of the window's first frame. */
class PopupWindowOwner
{
public:
    PopupWindowOwner() = default;

    /** The popup, built (hidden) on the first call, which hands it to popupWindowBuilt. */
    PopupWindow& getPopupWindow();
    /** The popup if it has been built, or null. */
    PopupWindow* getBuiltPopupWindow() const noexcept { return popupWindow.get(); }

    /** The popup of the first PopupWindowOwner among the component and its parents, or null. */
    static PopupWindow* findPopupWindowFor (juce::Component&);

protected:
    ~PopupWindowOwner() = default;

    /** Called once, when the popup has just been built: the owner adds it where it belongs. */
    virtual void popupWindowBuilt (PopupWindow&) {}

private:
    std::unique_ptr<PopupWindow> popupWindow;
};

} // namespace chord_velvane::ui::simple
