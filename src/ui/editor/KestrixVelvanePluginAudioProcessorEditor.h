#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace chord_velvane
{
struct InstanceGraph;
}

namespace chord_velvane::ui::simple
{

/** The plug-in window. It reaches the instance's objects through the graph it is given and
    owns none of them. */
class KestrixVelvanePluginAudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    KestrixVelvanePluginAudioProcessorEditor (juce::AudioProcessor&, InstanceGraph&);
    ~KestrixVelvanePluginAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    InstanceGraph& graph;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KestrixVelvanePluginAudioProcessorEditor)
};

} // namespace chord_velvane::ui::simple
