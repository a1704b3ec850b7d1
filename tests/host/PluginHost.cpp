#include "PluginHost.h"

namespace chord_velvane::host_test
{

std::unique_ptr<juce::AudioPluginInstance> loadBuiltPlugin (juce::String& error)
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> types;
    const auto bundle = juce::File (CV_VST3_BUNDLE).getFullPathName(); // resolves the "../.."
    format.findAllTypesForFile (types, bundle);

    if (types.isEmpty())
    {
        error = "no plug-in found in " + bundle;
        return nullptr;
    }

    return format.createInstanceFromDescription (*types.getFirst(), 48000.0, 512, error);
}

void pumpMessages (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

void processBlock (juce::AudioPluginInstance& plugin, juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    plugin.processBlock (buffer, midi);
}

} // namespace chord_velvane::host_test
