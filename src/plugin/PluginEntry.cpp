#include "plugin/KestrixVelvanePluginAudioProcessor.h"
#include "ui/editor/KestrixVelvanePluginAudioProcessorEditor.h"

namespace chord_velvane
{
namespace
{
    juce::AudioProcessorEditor* createEditorFor (KestrixVelvanePluginAudioProcessor& processor)
    {
        ui::simple::EditorContext context { processor.getUndoManager(), processor.getStepClipboard(), processor.getStepDataFocusManager(),
                                            processor.getChordRecommendModeManager(), UserSettingsFile() };
        return new ui::simple::KestrixVelvanePluginAudioProcessorEditor (processor, std::move (context));
    }
} // namespace
} // namespace chord_velvane

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new chord_velvane::KestrixVelvanePluginAudioProcessor (&chord_velvane::createEditorFor);
}
