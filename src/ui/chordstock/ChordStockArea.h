#pragma once

#include "ui/chordstock/ButtonsGroup.h"
#include "ui/chordstock/ChordStockButtonArea.h"
#include "ui/chordstock/KeyComboBoxGroup.h"
#include "ui/chordstock/PitchShiftButtonGroup.h"
#include "ui/chordstock/ScaleComboBoxGroup.h"
#include "ui/chordstock/ViewCurrentChord.h"

namespace chord_velvane::ui::simple
{

/** The strip above the keyboard: the thirteen chord slots of the working chordset, the chord
    with the edit focus, and the controls that act on the whole chordset (play, randomize or
    record, delete, octave and transpose, key and scale). */
class ChordStockArea : public juce::Component
{
public:
    explicit ChordStockArea (const ChordStockContext& context);
    ~ChordStockArea() override;

    ChordStockButtonArea& getButtonArea() noexcept { return buttonArea; }
    ViewCurrentChord& getViewCurrentChord() noexcept { return viewCurrentChord; }
    ButtonsGroup& getButtonsGroup() noexcept { return buttonsGroup; }
    PitchShiftButtonGroup& getOctaveGroup() noexcept { return octaveGroup; }
    PitchShiftButtonGroup& getTransposeGroup() noexcept { return transposeGroup; }
    KeyComboBoxGroup& getKeyGroup() noexcept { return keyGroup; }
    ScaleComboBoxGroup& getScaleGroup() noexcept { return scaleGroup; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    LayoutScaler scaler { *this, 1024 };
    ChordStockButtonArea buttonArea;
    ViewCurrentChord viewCurrentChord;
    ButtonsGroup buttonsGroup;
    PitchShiftButtonGroup frame;
    PitchShiftButtonGroup octaveGroup;
    PitchShiftButtonGroup transposeGroup;
    KeyComboBoxGroup keyGroup;
    ScaleComboBoxGroup scaleGroup;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChordStockArea)
};

} // namespace chord_velvane::ui::simple
