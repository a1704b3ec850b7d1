/*
 * Connects the combo box to the scale state: names are read once, later scale changes come through
 * the listener.
 */
#include "ui/chordstock/ScaleComboBox.h"

namespace chord_velvane::ui::simple
{

ScaleComboBox::ScaleComboBox (ScaleStateManager& scaleStateToUse)
    : scaleState (scaleStateToUse)
{
    setName ("ScaleComboBox");
    // Needs scaleState and this class's overrides, so it cannot run in the base constructor.
    fillItems();
    scaleState.addListener (this);
}

ScaleComboBox::~ScaleComboBox()
{
    scaleState.removeListener (this);
}

juce::StringArray ScaleComboBox::getStateNames() const
{
    juce::StringArray names;

    for (int i = 0; i < scaleState.getNumScales(); ++i)
        names.add (scaleState.getScaleName (i));

    return names;
}

} // namespace chord_velvane::ui::simple
