/*
 * Declares the row that owns the slot buttons and hands them out by slot index.
 */
#pragma once

#include "ui/chordstock/ChordStockButton.h"

#include <array>

namespace chord_velvane::ui::simple
{

/** The thirteen chord slots of the working chordset, left to right. */
class ChordStockButtonArea : public juce::Component
{
public:
    static constexpr int numSlots = ChordsetData::numSlots;

    explicit ChordStockButtonArea (const ChordStockContext& context);
    ~ChordStockButtonArea() override;

    // The index is not checked: it must lie in 0..numSlots - 1. The reference stays valid as long
    // as this area lives.
    ChordStockButton& getButton (int slotIndex) { return *buttons[(size_t) slotIndex]; }

    void resized() override;

private:
    LayoutScaler scaler { *this, 1006 };
    std::array<std::unique_ptr<ChordStockButton>, numSlots> buttons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChordStockButtonArea)
};

} // namespace chord_velvane::ui::simple
