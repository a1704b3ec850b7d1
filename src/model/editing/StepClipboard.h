#pragma once

#include "model/editing/StepPlacement.h"

namespace chord_velvane
{

/** The copy buffer of a plug-in instance: clones of copied steps or chord slots, one per
    position, ordered by position. Starts empty. */
class StepClipboard
{
public:
    StepClipboard() = default;

    /** Replaces the content by clones of the items (what the focus manager's getFocused returns).
        A focus of mixed classes leaves the clipboard empty; items without a position are not
        copied. */
    void copyFocused (const StepDataList& items);

    const StepDataList& getCopies() const noexcept { return copies; }
    bool isEmpty() const noexcept { return copies.empty(); }
    void clear() { copies.clear(); }

private:
    StepDataList copies;

    JUCE_DECLARE_NON_COPYABLE (StepClipboard)
};

} // namespace chord_velvane
