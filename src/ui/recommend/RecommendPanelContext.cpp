/*
 * Collects one instance's managers, together with the editor's own objects, into the single struct
 * that the panels receive.
 */
#include "ui/recommend/RecommendPanelContext.h"

#include "plugin/InstanceGraph.h"

namespace chord_velvane::ui::simple
{

RecommendPanelContext RecommendPanelContext::forInstance (InstanceGraph& instance,
                                                          KeyScaleStateManager& keyScale,
                                                          StepDataDragPayload& dragPayload,
                                                          juce::TooltipWindow* tooltipWindow)
{
    // Aggregate initialisation goes by position, so these values must stay in the order in which
    // the struct declares its members. Both arrays use the pane number as index, so pages and
    // filters of one pane share an index. Nothing is owned here: the objects must outlive every
    // copy of the context.
    return { instance.mainController,
             instance.stepDataFocusManager,
             instance.chordRecommendModeManager,
             instance.chordRecommendFilterManager,
             instance.performanceModeRecommendManager,
             instance.pageStateManager,
             { &instance.getPmPageStateManager (0), &instance.getPmPageStateManager (1) },
             keyScale,
             instance.standardFilters,
             { &instance.getPmFilters (0), &instance.getPmFilters (1) },
             dragPayload,
             tooltipWindow };
}

} // namespace chord_velvane::ui::simple
