#include "ui/chordstock/ChordStockButtonArea.h"

namespace chord_velvane::ui::simple
{

ChordStockButtonArea::ChordStockButtonArea (const ChordStockContext& context)
{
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
    const auto scale = (float) getWidth() / 1006.0f;
    const auto scaled = [scale] (int designValue)
    { return (int) ((float) designValue * scale); };

    for (int i = 0; i < numSlots; ++i)
        buttons[(size_t) i]->setBounds (scaled (i * (70 + 8)), 0, scaled (70), scaled (60));
}

} // namespace chord_velvane::ui::simple
