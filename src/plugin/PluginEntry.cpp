#include "plugin/KestrixVelvanePluginAudioProcessor.h"
#include "ui/editor/KestrixVelvanePluginAudioProcessorEditor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    using namespace chord_velvane;
    return new KestrixVelvanePluginAudioProcessor ([] (KestrixVelvanePluginAudioProcessor& processor) -> juce::AudioProcessorEditor*
                                                   { return new ui::simple::KestrixVelvanePluginAudioProcessorEditor (processor); });
}
