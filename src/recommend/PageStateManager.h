#pragma once

#include "common/Observable.h"

namespace chord_velvane
{

/** The page position of one recommendation list: how many pages it has and which one is shown.
    Message thread only; listeners are told synchronously. */
class PageStateManager : public Observable<PageStateManager>
{
public:
    struct Listener : ListenerInterface
    {
        virtual void currentPageChanged (int /*newPage*/) {}
        virtual void pageCountChanged (int /*newCount*/) {}
    };

    int getPageCount() const noexcept { return pageCount; }
    int getCurrentPage() const noexcept { return currentPage; }

    /** A new list: always goes back to page 0 (and says so), then takes the count if it differs. */
    void setPageCount (int newCount);

    /** Moves to a page inside 0 .. pageCount - 1; other pages and the current one are ignored. */
    void setCurrentPage (int newPage);

    /** Moves by delta pages, stopping at the first and the last page. */
    void stepPage (int delta);

private:
    void changeCurrentPage (int newPage);

    int pageCount = 1;
    int currentPage = 0;
};

} // namespace chord_velvane
