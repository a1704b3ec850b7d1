#pragma once

#include "ui/popups/PopupWindow.h"

namespace chord_velvane::ui::simple
{

/** The owner of the editor's one PopupWindow (a base of the editor, which adds the popup above
    all its other children). A component that needs a message box asks `findPopupWindowFor`,
    which walks up the component's parents to the first owner. */
class PopupWindowOwner
{
public:
    PopupWindowOwner();

    PopupWindow& getPopupWindow() noexcept { return popupWindow; }

    /** The popup of the first PopupWindowOwner among the component and its parents, or null. */
    static PopupWindow* findPopupWindowFor (juce::Component&);

protected:
    ~PopupWindowOwner() = default;

private:
    PopupWindow popupWindow;
};

} // namespace chord_velvane::ui::simple
