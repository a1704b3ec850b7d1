#include "ui/editor/KestrixVelvanePluginAudioProcessorEditor.h"

#include "plugin/InstanceGraph.h"

namespace chord_velvane::ui::simple
{

KestrixVelvanePluginAudioProcessorEditor::KestrixVelvanePluginAudioProcessorEditor (juce::AudioProcessor& p, InstanceGraph& instanceGraph)
    : juce::AudioProcessorEditor (p)
    , graph (instanceGraph)
{
    setSize (960, 640);
}

KestrixVelvanePluginAudioProcessorEditor::~KestrixVelvanePluginAudioProcessorEditor() = default;

void KestrixVelvanePluginAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff1e1e1e));
    g.setColour (juce::Colour (0xffd0d0d0));
    g.setFont (18.0f);
    g.drawFittedText (processor.getName(), getLocalBounds(), juce::Justification::centred, 1);
}

void KestrixVelvanePluginAudioProcessorEditor::resized()
{
}

} // namespace chord_velvane::ui::simple
