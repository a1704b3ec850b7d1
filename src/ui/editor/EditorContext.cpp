/*
 * Gathers the objects of one plug-in instance into the context for the editor, by asking the
 * processor for each in turn.
 */
#include "ui/editor/EditorContext.h"

#include "plugin/KestrixVelvanePluginAudioProcessor.h"

namespace chord_velvane::ui::simple
{

EditorContext EditorContext::forInstance (KestrixVelvanePluginAudioProcessor& processor, UserSettingsFile userSettings)
{
    // Aggregate initialisation goes by position, so this list must keep the order of the members
    // in EditorContext; a member added there needs its value at the same place here.
    return { processor.getUndoManager(),
             processor.getStepClipboard(),
             processor.getStepDataFocusManager(),
             processor.getChordRecommendModeManager(),
             std::move (userSettings),
             processor.getMainController(),
             processor.getChordRecommendFilterManager(),
             processor.getPerformanceModeRecommendManager(),
             processor.getPageStateManager(),
             { &processor.getPmPageStateManager (0), &processor.getPmPageStateManager (1) },
             processor.getChordsetArrayData(),
             processor.getChordsetDataSelector(),
             processor.getChordsetDataFocusManager(),
             processor.getSequenceDataFocusManager(),
             processor.getPreviewSynth().getSoundOnValue() };
}

} // namespace chord_velvane::ui::simple
