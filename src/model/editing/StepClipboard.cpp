/*
 * Fills the buffer with clones after emptying it, so a rejected copy never leaves older content
 * behind.
 */
#include "model/editing/StepClipboard.h"

namespace chord_velvane
{

void StepClipboard::copyFocused (const StepDataList& items)
{
    copies.clear();

    if (items.empty() || !StepPlacement::allOfOneClass (items))
        return;

    for (const auto& item : StepPlacement::onePerPositionInOrder (items))
        copies.push_back (item->clone());
}

} // namespace chord_velvane
