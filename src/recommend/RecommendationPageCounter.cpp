/*
 * Turns list sizes into page counts. Each change callback reads the current number of chords and
 * passes the result to the matching page state, which also returns to page 0, even when the count
 * is unchanged.
 */
#include "recommend/RecommendationPageCounter.h"

namespace chord_velvane
{

// Registers without counting, so page states keep their values until the first callback. The page
// states are not owned and must outlive this object.
RecommendationPageCounter::RecommendationPageCounter (ChordRecommendFilterManager& standard,
                                                      PerformanceModeRecommendManager& performance,
                                                      PageStateManager& standardPageState,
                                                      std::array<PageStateManager*, 2> performancePageStates)
    : standardList (standard)
    , performanceLists (performance)
    , standardPages (standardPageState)
    , performancePages (performancePageStates)
{
    standardList.addListener (this);
    performanceLists.addListener (this);
}

RecommendationPageCounter::~RecommendationPageCounter()
{
    standardList.removeListener (this);
    performanceLists.removeListener (this);
}

int RecommendationPageCounter::pageCountFor (int numItems, int itemsPerPage) noexcept
{
    // Rounds up, with at least one page: at 16 per page, 0 and 16 items give 1, and 17 give 2.
    return juce::jmax (numItems - 1, 0) / itemsPerPage + 1;
}

void RecommendationPageCounter::recommendationsChanged()
{
    standardPages.setPageCount (pageCountFor (standardList.getNumRecommendations(), standardItemsPerPage));
}

void RecommendationPageCounter::paneChanged (int pane)
{
    // Guards the two-element array below.
    if (pane != 0 && pane != 1)
        return;

    performancePages[(size_t) pane]->setPageCount (pageCountFor (performanceLists.getNumShown (pane), performanceItemsPerPage));
}

} // namespace chord_velvane
