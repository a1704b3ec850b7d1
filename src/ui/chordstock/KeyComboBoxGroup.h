#pragma once

#include "ui/chordstock/KeyComboBox.h"
#include "ui/chordstock/TitledComboBoxGroup.h"

namespace chord_velvane::ui::simple
{

/** "KEY" and the key combo box (design width 95). */
class KeyComboBoxGroup : public TitledComboBoxGroup
{
public:
    explicit KeyComboBoxGroup (KeyScaleStateManager& keyScale)
        : TitledComboBoxGroup ("KEY", 25, 95, std::make_unique<KeyComboBox> (keyScale.getKeyStateManager()))
    {
    }
};

} // namespace chord_velvane::ui::simple
