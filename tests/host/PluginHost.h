#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace chord_velvane::host_test
{

/** Loads the built VST3 bundle through JUCE's VST3 hosting. */
std::unique_ptr<juce::AudioPluginInstance> loadBuiltPlugin (juce::String& error);

/** Pumps the message loop for a while, so posted calls inside the plug-in are delivered. */
void pumpMessages (int milliseconds);

/** Runs one block through the plug-in. */
void processBlock (juce::AudioPluginInstance&, juce::AudioBuffer<float>&, juce::MidiBuffer&);

} // namespace chord_velvane::host_test
