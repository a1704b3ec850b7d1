#pragma once

#include "ui/chordstock/IndexedStateComboBox.h"
#include "ui/look/ComboBoxLooks.h"

namespace chord_velvane::ui::simple
{

/** A caption ("KEY", "SCALE") with a combo box right of it and a line underneath: the shared
    frame of the key and scale groups of the chord stock. The group owns the combo box and its
    look. */
class TitledComboBoxGroup : public juce::Component
{
public:
    /** `captionWidth` and `designWidth` in design pixels; the box fills the rest of the width
        but a margin of 8. */
    TitledComboBoxGroup (const juce::String& caption, int captionWidth, int designWidth, std::unique_ptr<IndexedStateComboBox> comboBox);
    ~TitledComboBoxGroup() override;

    juce::ComboBox& getComboBox() noexcept { return *comboBox; }
    juce::Label& getCaption() noexcept { return caption; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    const int captionWidth, designWidth;
    LayoutScaler scaler { *this, designWidth };
    ChordStockAreaComboBoxLook look { *this, designWidth };
    juce::Label caption;
    std::unique_ptr<IndexedStateComboBox> comboBox;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TitledComboBoxGroup)
};

} // namespace chord_velvane::ui::simple
