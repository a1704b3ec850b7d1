/*
 * Creates the row of slot buttons, each bound to its index, and places them by scaled design
 * coordinates.
 */
#include "ui/chordstock/ChordStockButtonArea.h"

namespace chord_velvane::ui::simple
{

ChordStockButtonArea::ChordStockButtonArea (const ChordStockContext& context)
{
    // Clicks in the gaps pass through to what lies behind; the buttons still receive theirs.
    setInterceptsMouseClicks (false, true);

    for (int i = 0; i < numSlots; ++i)
    {
        buttons[(size_t) i] = std::make_unique<ChordStockButton> (i, context);
        addAndMakeVisible (*buttons[(size_t) i]);
    }
}

ChordStockButtonArea::~ChordStockButtonArea() = default;

void ChordStockButtonArea::resized()
{
    // Design: 70 x 60 slots, 8 apart, in a row 1006 wide.
    for (int i = 0; i < numSlots; ++i)
        buttons[(size_t) i]->setBounds (scaler.scale (i * (70 + 8), 0, 70, 60));
}

} // namespace chord_velvane::ui::simple
