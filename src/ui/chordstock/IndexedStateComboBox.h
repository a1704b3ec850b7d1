#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** A combo box that shows and edits one index of a state object (item id = index + 1). A pick
    or a turn of the mouse wheel goes to the state; the box shows what the state reports. */
class IndexedStateComboBox : public juce::ComboBox
{
public:
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

protected:
    IndexedStateComboBox();

    /** Fills the items from the state's names and shows its index; call from the constructor. */
    void fillItems();

    /** Shows the state's index without telling anyone. */
    void showStateIndex();

    virtual juce::StringArray getStateNames() const = 0;
    virtual int getStateIndex() const = 0;
    virtual void setStateIndex (int index) = 0;
};

} // namespace chord_velvane::ui::simple
