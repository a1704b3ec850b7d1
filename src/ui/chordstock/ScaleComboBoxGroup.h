#pragma once

#include "ui/chordstock/ScaleComboBox.h"
#include "ui/chordstock/TitledComboBoxGroup.h"

namespace chord_velvane::ui::simple
{

/** "SCALE" and the scale combo box (design width 180). */
class ScaleComboBoxGroup : public TitledComboBoxGroup
{
public:
    explicit ScaleComboBoxGroup (KeyScaleStateManager& keyScale)
        : TitledComboBoxGroup ("SCALE", 35, 180, std::make_unique<ScaleComboBox> (keyScale.getScaleStateManager()))
    {
    }
};

} // namespace chord_velvane::ui::simple
