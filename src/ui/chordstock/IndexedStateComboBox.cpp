/*
 * Translates between item ids, which start at 1, and state indices, which start at 0. Edits go out
 * through setStateIndex; showStateIndex updates the box silently, so showing a state never
 * triggers another edit.
 */
#include "ui/chordstock/IndexedStateComboBox.h"

namespace chord_velvane::ui::simple
{

IndexedStateComboBox::IndexedStateComboBox()
{
    onChange = [this]
    {
        const auto id = getSelectedId();

        // Id 0 means that nothing is selected.
        if (id != 0 && id != getStateIndex() + 1)
            setStateIndex (id - 1);
    };
}

void IndexedStateComboBox::fillItems()
{
    clear (juce::dontSendNotification);
    addItemList (getStateNames(), 1);
    setSelectedId (1, juce::dontSendNotification);
    showStateIndex();
}

void IndexedStateComboBox::showStateIndex()
{
    setSelectedId (getStateIndex() + 1, juce::dontSendNotification);
}

void IndexedStateComboBox::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (!isEnabled() || wheel.deltaY == 0.0f)
        return;

    const auto id = getSelectedId();
    const auto count = getNumItems();

    // With id 3 (index 2), wheel up sets index 1 and wheel down index 3; the ends do not wrap.
    if (wheel.deltaY > 0.0f && id >= 2 && count >= 2)
        setStateIndex (id - 2);
    else if (wheel.deltaY < 0.0f && id < count)
        setStateIndex (id);
}

} // namespace chord_velvane::ui::simple
