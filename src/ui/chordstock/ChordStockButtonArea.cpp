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
}

} // namespace chord_velvane::ui::simple
