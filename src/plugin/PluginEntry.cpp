#include "plugin/KestrixVelvanePluginAudioProcessor.h"
#include "ui/editor/KestrixVelvanePluginAudioProcessorEditor.h"

namespace chord_velvane
{
namespace
{
    juce::AudioProcessorEditor* createEditorFor (KestrixVelvanePluginAudioProcessor& processor)
    {
        return new ui::simple::KestrixVelvanePluginAudioProcessorEditor (processor, ui::simple::EditorContext::forInstance (processor, UserSettingsFile()));
    }
} // namespace
} // namespace chord_velvane

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new chord_velvane::KestrixVelvanePluginAudioProcessor (&chord_velvane::createEditorFor);
}
