#pragma once

#include "keys/KeyScaleStateManager.h"
#include "controller/MainController.h"
#include "model/editing/StepDataDragPayload.h"
#include "model/editing/StepDataFocusManager.h"
#include "recommend/ChordRecommendFilterManager.h"
#include "recommend/ChordRecommendModeManager.h"
#include "recommend/PageStateManager.h"
#include "recommend/PerformanceModeRecommendManager.h"
#include "recommend/RootPolyStateManager.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

namespace chord_velvane
{
struct InstanceGraph;
}

namespace chord_velvane::ui::simple
{

/** What the recommendation panels use, handed down from the editor: the instance's models
    (with the panes' root and note-count filters, which outlive the window), the key and scale,
    and the editor's own drag payload and tooltip window. */
struct RecommendPanelContext
{
    MainController& mainController; // plays and releases the chords the buttons trigger
    StepDataFocusManager& stepFocus;
    ChordRecommendModeManager& modeManager;
    ChordRecommendFilterManager& standardList;
    PerformanceModeRecommendManager& performanceLists;
    PageStateManager& standardPages;
    std::array<PageStateManager*, 2> performancePages;
    KeyScaleStateManager& keyScale;
    RootPolyStateManager& standardFilters;
    std::array<RootPolyStateManager*, 2> performanceFilters;
    StepDataDragPayload& dragPayload;
    juce::TooltipWindow* tooltipWindow = nullptr;

    /** The context over one instance's objects; the editor hands in the instance's key and
        scale, a test may hand its own. */
    static RecommendPanelContext forInstance (InstanceGraph&, KeyScaleStateManager&, StepDataDragPayload&, juce::TooltipWindow*);
};

} // namespace chord_velvane::ui::simple
