/*
 * Works out which page plays next without keeping state between calls. Each call builds the table
 * for the current settings, finds the previous page in it, adds the advance and wraps to entry 0
 * past the end. Because the table is rebuilt, the previous position is compared with the place
 * found, so that a reversal between two calls can be noticed. The caller has to pass the returned
 * position, page and backward flag into the next call.
 */
#include "engine/PageOrder.h"

#include <array>
#include <cstddef>

namespace chord_velvane
{

namespace
{
    using Table = std::array<int, PageOrder::tableSize>;

    Table makeTable (int pageCount, bool reverse, bool switchBack)
    {
        Table table;
        table.fill (PageOrder::freeEntry);

        for (int i = 0; i < pageCount; ++i)
            table[(std::size_t) i] = reverse ? pageCount - 1 - i : i;

        // The second half mirrors the first: with 3 pages, entries 0, 1, 2 are copied to 5, 4, 3,
        // giving 0 1 2 2 1 0.
        if (switchBack)
            for (int i = 0; i < pageCount; ++i)
                table[(std::size_t) (2 * pageCount - 1 - i)] = table[(std::size_t) i];

        return table;
    }

    /** First index in [start, end) holding the page, or -1. */
    int find (const Table& table, int start, int end, int page)
    {
        for (int i = start; i < end; ++i)
            if (table[(std::size_t) i] == page)
                return i;

        return -1;
    }

    PageOrder nextWithSwitchBack (const Table& table, int previousPosition, int previousPage,
                                  int pageCount, int advance, bool backward)
    {
        // Every page stands in the table twice, so only the half now playing is searched: with 3
        // pages, page 1 is entry 1 going out and entry 4 coming back.
        const auto start = backward ? pageCount : 0;
        const auto end = backward ? 2 * pageCount : pageCount;
        auto position = start;

        if (const auto found = find (table, start, end, previousPage); found >= 0)
        {
            // The same place counted from the other end of the half. If reverse was toggled since
            // the last call, the page has moved there, and matching it against the previous
            // position keeps the position rather than the page.
            const auto mirrored = start - 1 + end - found;
            position = found == previousPosition ? found
                : mirrored == previousPosition   ? mirrored
                                                 : found;
        }

        // With 3 pages, entry 2 plus 1 gives entry 3: page 2 plays again and backward becomes
        // true. Entry 5 plus 1 gives 6, which is past the end, so the order restarts at entry 0.
        const auto candidate = position + advance;
        if (candidate < 2 * pageCount && table[(std::size_t) candidate] != PageOrder::freeEntry)
            return { candidate, table[(std::size_t) candidate], candidate >= pageCount };

        return { 0, table[0], false };
    }

    PageOrder nextWithoutSwitchBack (const Table& table, int previousPosition, int previousPage,
                                     int pageCount, int advance)
    {
        const auto found = find (table, 0, pageCount, previousPage);
        if (found < 0)
            return { 0, table[0], false };

        // After reverse is switched on with 4 pages, page 1 at position 1 is found at entry 2 of 3
        // 2 1 0; 4 - 1 - 2 brings back position 1.
        auto position = found == previousPosition ? found : pageCount - 1 - found;
        position += advance;

        if (position >= pageCount || table[(std::size_t) position] == PageOrder::freeEntry)
            position = 0;

        return { position, table[(std::size_t) position], false };
    }
}

PageOrder PageOrder::next (int previousPosition, int previousPage, int pageCount,
                           bool reverse, bool switchBack, int advance, bool backward) noexcept
{
    // At most 8 pages, since switch-back fills two entries per page of the 16.
    pageCount = pageCount < 1 ? 1 : (pageCount > tableSize / 2 ? tableSize / 2 : pageCount);
    const auto table = makeTable (pageCount, reverse, switchBack);

    if (switchBack)
        return nextWithSwitchBack (table, previousPosition, previousPage, pageCount, advance, backward);

    return nextWithoutSwitchBack (table, previousPosition, previousPage, pageCount, advance);
}

} // namespace chord_velvane
