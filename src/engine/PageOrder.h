#pragma once

namespace chord_velvane
{

/** The order in which the sequencer visits its pages, bar after bar: forwards, reversed, or back
    and forth (switch-back, where the end pages play twice in a row: 0 1 2 3 3 2 1 0).

    The order is a table of up to 16 entries; `position` is the index into it and `page` the
    page at that index. `backward` tells, with switch-back, that the second (returning) half of
    the table is playing. */
struct PageOrder
{
    int position = 0;
    int page = 0;
    bool backward = false;

    static constexpr int tableSize = 16;
    static constexpr int freeEntry = 255;

    /** Where the order goes from the previous position and page. `advance` is 1 at a bar
        boundary, else 0. A previous page that is not in the table (-1 after a start) restarts
        the order from its first entry. `pageCount` must be 1..8. */
    static PageOrder next (int previousPosition, int previousPage, int pageCount,
                           bool reverse, bool switchBack, int advance, bool backward) noexcept;
};

} // namespace chord_velvane
