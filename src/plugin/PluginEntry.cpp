#include "plugin/KestrixVelvanePluginAudioProcessor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new chord_velvane::KestrixVelvanePluginAudioProcessor();
}
