/*
 * Declares the combo box that passes its index to and from a ScaleStateManager.
 */
#pragma once

#include "keys/KeyScaleStateManager.h"
#include "ui/chordstock/IndexedStateComboBox.h"

namespace chord_velvane::ui::simple
{

/** The scales; follows and sets the editor's scale. */
class ScaleComboBox : public IndexedStateComboBox
    , private ScaleStateManager::Listener
{
public:
    explicit ScaleComboBox (ScaleStateManager& scaleState);
    ~ScaleComboBox() override;

private:
    juce::StringArray getStateNames() const override;
    int getStateIndex() const override { return scaleState.getScale(); }
    void setStateIndex (int index) override { scaleState.setScale (index); }
    // A scale set from elsewhere is shown without being sent back.
    void scaleChanged() override { showStateIndex(); }

    // Not owned; it must outlive the box, whose destructor deregisters from it.
    ScaleStateManager& scaleState;
};

} // namespace chord_velvane::ui::simple
