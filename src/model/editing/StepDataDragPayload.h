#pragma once

#include "model/editing/StepPlacement.h"

namespace chord_velvane
{

/** What a drag carries: the dragged items themselves (a move relocates them) and clones taken
    when the drag started (a paste writes those). Filled by the widget where the drag starts. */
struct StepDataDragPayload
{
    StepDataList items;
    StepDataList copies;

    /** Takes the items and clones each of them, in the same order. */
    void fill (const StepDataList& draggedItems)
    {
        items.clear();
        copies.clear();

        for (const auto& item : draggedItems)
        {
            if (item == nullptr)
                continue;

            items.push_back (item);
            copies.push_back (item->clone());
        }
    }

    void clear()
    {
        items.clear();
        copies.clear();
    }

    bool isEmpty() const noexcept { return items.empty(); }
};

} // namespace chord_velvane
