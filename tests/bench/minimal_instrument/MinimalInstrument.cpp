// The leanest JUCE instrument there is, for the start-up benchmark to hold the plug-in's figures
// against: it takes MIDI, makes silence, and its editor draws one line of text in JUCE's default
// font on the plug-in's window colour, at the plug-in's window size. It is built as the plug-in is
// (the same JUCE modules, configuration and wrapper), so the difference between the two is the
// plug-in's own.

#include <juce_audio_processors/juce_audio_processors.h>

namespace
{
class MinimalEditor : public juce::AudioProcessorEditor
{
public:
    explicit MinimalEditor (juce::AudioProcessor& owner)
        : juce::AudioProcessorEditor (owner)
    {
        setSize (1024, 800);
    }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (juce::Colour (0xffebebeb));
        g.setColour (juce::Colours::black);
        g.setFont (15.0f);
        g.drawText ("A minimal instrument", getLocalBounds().removeFromTop (40), juce::Justification::centred);
    }
};

class MinimalInstrument : public juce::AudioProcessor
{
public:
    MinimalInstrument()
        : juce::AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true))
    {
    }

    const juce::String getName() const override { return "CvMinimalInstrument"; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) override { buffer.clear(); }

    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    double getTailLengthSeconds() const override { return 0.0; }

    juce::AudioProcessorEditor* createEditor() override { return new MinimalEditor (*this); }
    bool hasEditor() const override { return true; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return "Default"; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock&) override {}
    void setStateInformation (const void*, int) override {}
};
} // namespace

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new MinimalInstrument();
}
