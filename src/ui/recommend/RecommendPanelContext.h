#pragma once

#include "keys/KeyScaleStateManager.h"
#include "controller/MainController.h"
#include "model/editing/StepDataDragPayload.h"
#include "model/editing/StepDataFocusManager.h"
#include "recommend/ChordRecommendFilterManager.h"
#include "recommend/ChordRecommendModeManager.h"
#include "recommend/PageStateManager.h"
#include "recommend/PerformanceModeRecommendManager.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

namespace chord_velvane
{
struct InstanceGraph;
}

namespace chord_velvane::ui::simple
{

/** What the recommendation panels use, handed down from the editor: the instance's models and
    the editor's own key and scale, drag payload and tooltip window. */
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
    StepDataDragPayload& dragPayload;
    juce::TooltipWindow* tooltipWindow = nullptr;

    /** The context over one instance's objects, with the editor's own view state. */
    static RecommendPanelContext forInstance (InstanceGraph&, KeyScaleStateManager&, StepDataDragPayload&, juce::TooltipWindow*);
};

} // namespace chord_velvane::ui::simple
