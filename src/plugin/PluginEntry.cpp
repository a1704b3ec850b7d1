#include "plugin/KestrixVelvanePluginAudioProcessor.h"
#include "ui/editor/KestrixVelvanePluginAudioProcessorEditor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    using chord_velvane::KestrixVelvanePluginAudioProcessor;
    return new KestrixVelvanePluginAudioProcessor ([] (KestrixVelvanePluginAudioProcessor& processor) -> juce::AudioProcessorEditor*
                                                   { return new chord_velvane::ui::simple::KestrixVelvanePluginAudioProcessorEditor (processor, processor.getInstanceGraph()); });
}
