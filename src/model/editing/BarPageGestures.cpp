/*
 * Carries out page pasting and resizing on the working sequence.
 */
#include "model/editing/BarPageGestures.h"

#include "model/editing/UndoConvention.h"

namespace chord_velvane::BarPageGestures
{

void pastePage (int barIndex, const std::shared_ptr<PageData>& source, SequenceDataFocusManager& sequenceFocus)
{
    const auto& sequence = *sequenceFocus.getWorkingSequence();

    // With a page size of 4, bars 0 to 3 pass.
    if (source == nullptr || !juce::isPositiveAndBelow (barIndex, sequence.getPageSize()))
        return;

    const auto target = sequence.getPage (barIndex);

    if (target == nullptr || target == source)
        return;

    {
        // The gesture ends with this block, before setPage moves the focus.
        const ScopedUndoGesture gesture (sequenceFocus.getUndoManager().get(), TransactionNames::pastePageData);
        target->copyFrom (*source);
    }

    sequenceFocus.setPage (barIndex);
}

void setPageSize (int barIndex, SequenceDataFocusManager& sequenceFocus)
{
    const ScopedUndoGesture gesture (sequenceFocus.getUndoManager().get(), TransactionNames::setPageSize);
    // Bars count from 0, so bar 3 gives size 4; setPageSize ignores a result outside its range.
    sequenceFocus.getWorkingSequence()->setPageSize (barIndex + 1);
}

} // namespace chord_velvane::BarPageGestures
