/*
 * Declares the combo box that passes its index to and from a KeyStateManager.
 */
#pragma once

#include "keys/KeyScaleStateManager.h"
#include "ui/chordstock/IndexedStateComboBox.h"

namespace chord_velvane::ui::simple
{

/** The twelve keys; follows and sets the editor's key. */
class KeyComboBox : public IndexedStateComboBox
    , private KeyStateManager::Listener
{
public:
    explicit KeyComboBox (KeyStateManager& keyState);
    ~KeyComboBox() override;

private:
    juce::StringArray getStateNames() const override;
    int getStateIndex() const override { return keyState.getKey(); }
    void setStateIndex (int index) override { keyState.setKey (index); }
    // A key set from elsewhere is shown without being sent back.
    void keyChanged() override { showStateIndex(); }

    // Not owned; it must outlive the box, whose destructor deregisters from it.
    KeyStateManager& keyState;
};

} // namespace chord_velvane::ui::simple
