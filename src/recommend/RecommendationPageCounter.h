#pragma once

#include "recommend/ChordRecommendFilterManager.h"
#include "recommend/PageStateManager.h"
#include "recommend/PerformanceModeRecommendManager.h"

#include <array>

namespace chord_velvane
{

/** Keeps the recommendation page counts in step with the lists (32 chords a page in Standard
    mode, 16 a pane page in Performance Mode), so the page keys of the MIDI key map work even
    while the plug-in window is closed. Every rebuild returns to the first page. */
class RecommendationPageCounter : private ChordRecommendFilterManager::Listener
    , private PerformanceModeRecommendManager::Listener
{
public:
    static constexpr int standardItemsPerPage = 32;
    static constexpr int performanceItemsPerPage = 16;

    RecommendationPageCounter (ChordRecommendFilterManager& standardList,
                               PerformanceModeRecommendManager& performanceLists,
                               PageStateManager& standardPages,
                               std::array<PageStateManager*, 2> performancePages);
    ~RecommendationPageCounter() override;

    /** At least one page, even for an empty list. */
    static int pageCountFor (int numItems, int itemsPerPage) noexcept;

private:
    void recommendationsChanged() override;
    void paneChanged (int pane) override;

    ChordRecommendFilterManager& standardList;
    PerformanceModeRecommendManager& performanceLists;
    PageStateManager& standardPages;
    std::array<PageStateManager*, 2> performancePages;

    JUCE_DECLARE_NON_COPYABLE (RecommendationPageCounter)
};

} // namespace chord_velvane
