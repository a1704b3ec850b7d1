#pragma once

#include "plugin/KestrixVelvanePluginAudioProcessor.h"
#include "ui/recommend/RecommendPanelContext.h"

namespace chord_velvane::test
{

/** The recommendation panels' context over a plug-in instance, with the key and scale, drag
    payload and tooltip window that the editor would own. */
inline ui::simple::RecommendPanelContext recommendContextFor (KestrixVelvanePluginAudioProcessor& processor,
                                                              KeyScaleStateManager& keyScale,
                                                              StepDataDragPayload& dragPayload,
                                                              juce::TooltipWindow* tooltipWindow)
{
    return ui::simple::RecommendPanelContext::forInstance (processor.getInstanceGraph(), keyScale, dragPayload, tooltipWindow);
}

} // namespace chord_velvane::test
