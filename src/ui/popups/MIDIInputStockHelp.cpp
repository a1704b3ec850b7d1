/*
 * Places its labels in one row that does not depend on the mode, so laying them out on resize is
 * enough.
 */
#include "ui/popups/MIDIInputStockHelp.h"

namespace chord_velvane::ui::simple
{

MIDIInputStockHelp::MIDIInputStockHelp()
{
    setName ("MIDIInputStockHelp");
    labels.create (*this, "MIDIInputStockButon", numLabels);
}

void MIDIInputStockHelp::mouseDown (const juce::MouseEvent& event)
{
    if (auto* parent = getParentComponent())
        parent->mouseDown (event.getEventRelativeTo (parent));
}

void MIDIInputStockHelp::resized()
{
    // Slot 3 gets note 51 at x = 8 + 234 = 242.
    for (int i = 0; i < numLabels; ++i)
        labels.place (i, 48 + i, 8 + 78 * i, 2, scaler);
}

} // namespace chord_velvane::ui::simple
