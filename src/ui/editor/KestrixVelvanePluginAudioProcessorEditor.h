#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace chord_velvane
{
class KestrixVelvanePluginAudioProcessor;
}

namespace chord_velvane::ui::simple
{

/** The plug-in window. */
class KestrixVelvanePluginAudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    explicit KestrixVelvanePluginAudioProcessorEditor (KestrixVelvanePluginAudioProcessor&);
    ~KestrixVelvanePluginAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    KestrixVelvanePluginAudioProcessor& processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KestrixVelvanePluginAudioProcessorEditor)
};

} // namespace chord_velvane::ui::simple
