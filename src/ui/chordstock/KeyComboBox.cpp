/*
 * Connects the combo box to the key state: names are read once, later key changes come through the
 * listener.
 */
#include "ui/chordstock/KeyComboBox.h"

namespace chord_velvane::ui::simple
{

KeyComboBox::KeyComboBox (KeyStateManager& keyStateToUse)
    : keyState (keyStateToUse)
{
    setName ("KeyComboBox");
    // Called here, not in the base constructor, because it needs getStateNames and keyState.
    fillItems();
    keyState.addListener (this);
}

KeyComboBox::~KeyComboBox()
{
    keyState.removeListener (this);
}

juce::StringArray KeyComboBox::getStateNames() const
{
    juce::StringArray names;

    for (int i = 0; i < keyState.getNumKeys(); ++i)
        names.add (keyState.getKeyName (i));

    return names;
}

} // namespace chord_velvane::ui::simple
