/*
 * Keeps the shown page within the page count and reports moves to listeners. Both fields are
 * written before their callback, so a listener reading the getters sees the new value.
 */
#include "recommend/PageStateManager.h"

namespace chord_velvane
{

void PageStateManager::setPageCount (int newCount)
{
    // Page 0 comes first, so a shrinking count never leaves the position past the end; during this
    // callback getPageCount still returns the old count.
    changeCurrentPage (0);

    if (newCount == pageCount)
        return;

    pageCount = newCount;
    notify ([newCount] (Listener& l)
            { l.pageCountChanged (newCount); });
}

void PageStateManager::setCurrentPage (int newPage)
{
    if (newPage != currentPage && newPage >= 0 && newPage < pageCount)
        changeCurrentPage (newPage);
}

void PageStateManager::stepPage (int delta)
{
    // With 4 pages, page 2 and delta 5, the target 7 is clamped to 3.
    const auto lastPage = juce::jmax (0, pageCount - 1);
    // Widened so that a huge delta cannot overflow before clamping.
    const auto target = static_cast<int> (juce::jlimit<juce::int64> (0, lastPage, (juce::int64) currentPage + delta));

    if (target != currentPage)
        changeCurrentPage (target);
}

void PageStateManager::changeCurrentPage (int newPage)
{
    currentPage = newPage;
    notify ([newPage] (Listener& l)
            { l.currentPageChanged (newPage); });
}

} // namespace chord_velvane
