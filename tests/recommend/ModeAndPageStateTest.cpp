/*
 * Checks three small state holders, the recommend mode, the standard filter mode and the current
 * page with its page count, together with the calls they make to their listeners. The loggers
 * append text to a CallLog, so the content and the order of calls can be compared as one list of
 * strings. Both mode managers stay silent when set to the value they already have. The page rules
 * are covered by a table whose actions run from a prepared page and count.
 */
#include "recommend/ChordRecommendModeManager.h"
#include "recommend/PageStateManager.h"
#include "recommend/StandardFilterModeManager.h"
#include "RecommendTestSupport.h"

#include <gtest/gtest.h>

using namespace chord_velvane;
using chord_velvane::test::CallLog;
using Log = std::vector<std::string>;

namespace
{

// Both callbacks write to the same log, which is what lets a test check that the page call comes
// before the count call.
struct PageLogger : PageStateManager::Listener
{
    PageLogger (CallLog& l, std::string n)
        : log (l)
        , name (std::move (n))
    {
    }
    void currentPageChanged (int p) override { log.add (name + ":page " + std::to_string (p)); }
    void pageCountChanged (int n) override { log.add (name + ":count " + std::to_string (n)); }
    CallLog& log;
    std::string name;
};

// The name prefix tells two loggers on one log apart, so the order in which listeners are called
// becomes visible.
struct ModeLogger : ChordRecommendModeManager::Listener
{
    ModeLogger (CallLog& l, std::string n)
        : log (l)
        , name (std::move (n))
    {
    }
    void recommendModeChanged (int m) override { log.add (name + ":mode " + std::to_string (m)); }
    CallLog& log;
    std::string name;
};

struct FilterModeLogger : StandardFilterModeManager::Listener
{
    explicit FilterModeLogger (CallLog& l)
        : log (l)
    {
    }
    void filterModeChanged (StandardFilterModeManager& m) override
    {
        // Keeps the address, not a copy, so the test can check that the manager passed in is the
        // very one that changed.
        changed = &m;
        log.add ("filter " + std::to_string (m.getMode()));
    }
    CallLog& log;
    // Null until the first call, so a missing notification cannot pass the identity check.
    StandardFilterModeManager* changed = nullptr;
};

} // namespace

TEST (ChordRecommendModeManager, StartsStandardAndTellsListenersLastRegisteredFirst)
{
    ChordRecommendModeManager modes;
    CallLog log;
    ModeLogger first { log, "A" }, second { log, "B" };
    modes.addListener (&first);
    // Registered after first and therefore called before it; the expected logs below list B ahead
    // of A.
    modes.addListener (&second);

    EXPECT_EQ (modes.getMode(), ChordRecommendModeManager::standardMode);

    // Mode 1 is the mode the manager starts in, so this must not reach the listeners.
    modes.setMode (1);
    EXPECT_TRUE (log.entries.empty()) << "the current mode again is not a change";

    modes.setMode (2);
    EXPECT_EQ (modes.getMode(), 2);
    EXPECT_EQ (log.entries, (Log { "B:mode 2", "A:mode 2" }));

    // After the removal only A may still be called; the log is cleared so that the calls for mode
    // 2 do not count.
    modes.removeListener (&second);
    log.clear();
    modes.setMode (1);
    EXPECT_EQ (log.entries, (Log { "A:mode 1" }));
}

TEST (ChordRecommendModeManager, ListenerMayUnregisterAnotherDuringTheCall)
{
    ChordRecommendModeManager modes;
    CallLog log;
    ModeLogger victim { log, "victim" };

    // Unregisters the other listener from inside its own callback, while the manager is still
    // going through its listeners. The manager's loop has to cope with its list shrinking under
    // it.
    struct Remover : ChordRecommendModeManager::Listener
    {
        ChordRecommendModeManager& modes;
        ChordRecommendModeManager::Listener& other;
        Remover (ChordRecommendModeManager& m, ChordRecommendModeManager::Listener& o)
            : modes (m)
            , other (o)
        {
        }
        void recommendModeChanged (int) override { modes.removeListener (&other); }
    } remover { modes, victim };

    modes.addListener (&victim);
    // The order of registration matters: the last one added is called first, so remover runs
    // before victim and takes it out ahead of its turn. Added the other way round, victim would be
    // called before it could be removed.
    modes.addListener (&remover);
    modes.setMode (2);

    EXPECT_TRUE (log.entries.empty()) << "a listener removed during the call must not be called";
}

TEST (StandardFilterModeManager, NotifiesOnlyRealChangesWithTheChangedManager)
{
    StandardFilterModeManager filter;
    CallLog log;
    FilterModeLogger logger { log };
    filter.addListener (&logger);

    EXPECT_EQ (filter.getMode(), StandardFilterModeManager::velvaneFilter);
    // Mode 0 is the velvaneFilter the manager starts with, so this is no change and must stay
    // silent.
    filter.setMode (0);
    EXPECT_TRUE (log.entries.empty());

    filter.setMode (1);
    EXPECT_EQ (log.entries, (Log { "filter 1" }));
    EXPECT_EQ (logger.changed, &filter);
}

//==============================================================================
struct PageCase
{
    // Handed to CaseName at the instantiation below.
    const char* name;
    // Applied before the action under test, as is currentPage; the calls caused by this
    // preparation are not logged.
    int pageCount;
    // Must lie within pageCount, or be 0 when there are no pages; otherwise the assertion on the
    // prepared page stops the case.
    int currentPage;
    // A plain function pointer: the table's lambdas capture nothing and so convert to it. An
    // action that needs a value has to spell it out in its body.
    void (*action) (PageStateManager&);
    int expectedPage;
    int expectedCount;
    // The complete calls in order. An empty list states that the action must not notify at all.
    Log expectedCalls;
};

class PageStateManagerCases : public ::testing::TestWithParam<PageCase>
{
};

TEST_P (PageStateManagerCases, MovesAndNotifiesAsExpected)
{
    const auto& c = GetParam();
    PageStateManager pages;
    // The count has to come first: setting it moves back to page 0, and a page outside the current
    // count is ignored.
    pages.setPageCount (c.pageCount);
    pages.setCurrentPage (c.currentPage);
    // Stops the case if the starting page was not reached, because the results after the action
    // would then mean nothing.
    ASSERT_EQ (pages.getCurrentPage(), c.currentPage);

    CallLog log;
    PageLogger logger { log, "L" };
    // Registered only after the preparation, so the log holds nothing but what the action causes.
    pages.addListener (&logger);

    c.action (pages);

    EXPECT_EQ (pages.getCurrentPage(), c.expectedPage);
    EXPECT_EQ (pages.getPageCount(), c.expectedCount);
    // Compares the whole log, so an extra or repeated call fails the case just as a missing one
    // does.
    EXPECT_EQ (log.entries, c.expectedCalls);
}

// A new count goes back to page 0 and announces that before the count; the same count again
// announces page 0 alone, even when the page was already 0. setCurrentPage ignores a page out of
// range, while stepPage clamps: from page 1 of 4, a step of 100 ends on page 3. The largest int as
// a step must end there too, although 1 plus that value does not fit in an int. With no pages the
// last index would be -1, yet the page has to stay 0.
INSTANTIATE_TEST_SUITE_P (PageStateManager, PageStateManagerCases, ::testing::Values (PageCase { "newCountResetsPageFirst", 3, 2, [] (PageStateManager& p)
                                                                                                 { p.setPageCount (5); },
                                                                                                 0,
                                                                                                 5,
                                                                                                 { "L:page 0", "L:count 5" } },
                                                                                      PageCase { "sameCountStillAnnouncesPage0", 3, 0, [] (PageStateManager& p)
                                                                                                 { p.setPageCount (3); },
                                                                                                 0,
                                                                                                 3,
                                                                                                 { "L:page 0" } },
                                                                                      PageCase { "setCurrentPageInRange", 4, 0, [] (PageStateManager& p)
                                                                                                 { p.setCurrentPage (3); },
                                                                                                 3,
                                                                                                 4,
                                                                                                 { "L:page 3" } },
                                                                                      PageCase { "setCurrentPageSameIsSilent", 4, 2, [] (PageStateManager& p)
                                                                                                 { p.setCurrentPage (2); },
                                                                                                 2,
                                                                                                 4,
                                                                                                 {} },
                                                                                      PageCase { "setCurrentPagePastEndIgnored", 4, 1, [] (PageStateManager& p)
                                                                                                 { p.setCurrentPage (4); },
                                                                                                 1,
                                                                                                 4,
                                                                                                 {} },
                                                                                      PageCase { "setCurrentPageNegativeIgnored", 4, 1, [] (PageStateManager& p)
                                                                                                 { p.setCurrentPage (-1); },
                                                                                                 1,
                                                                                                 4,
                                                                                                 {} },
                                                                                      PageCase { "stepForward", 4, 1, [] (PageStateManager& p)
                                                                                                 { p.stepPage (1); },
                                                                                                 2,
                                                                                                 4,
                                                                                                 { "L:page 2" } },
                                                                                      PageCase { "stepClampsAtLastPage", 4, 3, [] (PageStateManager& p)
                                                                                                 { p.stepPage (1); },
                                                                                                 3,
                                                                                                 4,
                                                                                                 {} },
                                                                                      PageCase { "stepClampsAtFirstPage", 4, 0, [] (PageStateManager& p)
                                                                                                 { p.stepPage (-1); },
                                                                                                 0,
                                                                                                 4,
                                                                                                 {} },
                                                                                      PageCase { "bigStepClamps", 4, 1, [] (PageStateManager& p)
                                                                                                 { p.stepPage (100); },
                                                                                                 3,
                                                                                                 4,
                                                                                                 { "L:page 3" } },
                                                                                      PageCase { "hugeStepDoesNotOverflow", 4, 1, [] (PageStateManager& p)
                                                                                                 { p.stepPage (std::numeric_limits<int>::max()); },
                                                                                                 3,
                                                                                                 4,
                                                                                                 { "L:page 3" } },
                                                                                      PageCase { "stepWithZeroPagesStaysAt0", 0, 0, [] (PageStateManager& p)
                                                                                                 { p.stepPage (1); },
                                                                                                 0,
                                                                                                 0,
                                                                                                 {} }),
                          chord_velvane::test::CaseName {});
