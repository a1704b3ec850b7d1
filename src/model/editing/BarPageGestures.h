#pragma once

#include "model/editing/SequenceDataFocusManager.h"

namespace chord_velvane
{

/** What the sequence panel's bars do to the working sequence. Each is one undo transaction. */
namespace BarPageGestures
{
    /** Copies the source page onto page barIndex and shows that page. Ignored for a bar beyond
        the page size, without a source, or when the source is that very page. */
    void pastePage (int barIndex, const std::shared_ptr<PageData>& source, SequenceDataFocusManager& sequenceFocus);

    /** Uses the pages up to and including barIndex. */
    void setPageSize (int barIndex, SequenceDataFocusManager& sequenceFocus);
}

} // namespace chord_velvane
