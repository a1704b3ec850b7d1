#include "PluginHost.h"

#include <gtest/gtest.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivstunits.h>

using namespace chord_velvane::host_test;

namespace
{

class HostedPlugin : public ::testing::Test
{
protected:
    void SetUp() override
    {
        juce::String error;
        plugin = loadBuiltPlugin (error);
        ASSERT_NE (plugin, nullptr) << error;
    }

    void TearDown() override
    {
        if (plugin != nullptr)
            plugin->releaseResources();
        plugin.reset();
        pumpMessages (20);
    }

    std::unique_ptr<juce::AudioPluginInstance> plugin;
};

TEST_F (HostedPlugin, DeclaresItsIdentity)
{
    const auto description = plugin->getPluginDescription();
    EXPECT_EQ (description.name, "ChordVelvanePlugin");
    EXPECT_EQ (description.manufacturerName, "Zentoria Corporation");
    EXPECT_EQ (description.version, "1.0.2");
    EXPECT_TRUE (description.isInstrument);
    EXPECT_EQ (description.category, "Instrument|Synth");
    EXPECT_TRUE (plugin->acceptsMidi());
    EXPECT_TRUE (plugin->producesMidi());
    EXPECT_DOUBLE_EQ (plugin->getTailLengthSeconds(), 0.0);
}

/** The one program, as JUCE's VST3 wrapper publishes it: a one-entry program list with the
    program's name, and no program-change parameter (made only for two programs or more), so a
    JUCE host, which finds programs through that parameter, lists none. */
TEST_F (HostedPlugin, PublishesItsOneNamedProgram)
{
    EXPECT_EQ (plugin->getNumPrograms(), 0);

    auto* component = static_cast<Steinberg::Vst::IComponent*> (plugin->getPlatformSpecificData());
    ASSERT_NE (component, nullptr);
    const Steinberg::FUnknownPtr<Steinberg::Vst::IUnitInfo> units (component);
    ASSERT_TRUE (units != nullptr);
    ASSERT_EQ (units->getProgramListCount(), 1);

    Steinberg::Vst::ProgramListInfo list {};
    ASSERT_EQ (units->getProgramListInfo (0, list), Steinberg::kResultTrue);
    EXPECT_EQ (list.programCount, 1);

    Steinberg::Vst::String128 name {};
    ASSERT_EQ (units->getProgramName (list.id, 0, name), Steinberg::kResultTrue);
    EXPECT_EQ (juce::String (juce::CharPointer_UTF16 (reinterpret_cast<const juce::CharPointer_UTF16::CharType*> (name))), "Default");
}

TEST_F (HostedPlugin, HasStereoBusesAndTheLayoutRule)
{
    ASSERT_EQ (plugin->getBusCount (true), 1);
    ASSERT_EQ (plugin->getBusCount (false), 1);
    EXPECT_EQ (plugin->getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (plugin->getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (plugin->getMainBusNumInputChannels(), 2);
    EXPECT_EQ (plugin->getMainBusNumOutputChannels(), 2);

    auto layout = [] (juce::AudioChannelSet in, juce::AudioChannelSet out)
    {
        juce::AudioProcessor::BusesLayout l;
        l.inputBuses.add (in);
        l.outputBuses.add (out);
        return l;
    };
    const auto mono = juce::AudioChannelSet::mono();
    const auto stereo = juce::AudioChannelSet::stereo();
    EXPECT_TRUE (plugin->checkBusesLayoutSupported (layout (stereo, stereo)));
    EXPECT_TRUE (plugin->checkBusesLayoutSupported (layout (mono, mono)));
    EXPECT_FALSE (plugin->checkBusesLayoutSupported (layout (stereo, mono)));
    EXPECT_FALSE (plugin->checkBusesLayoutSupported (layout (mono, stereo)));
}

TEST_F (HostedPlugin, ExposesNoParametersBeyondBypass)
{
    // JUCE's VST3 hosting shows the wrapper's bypass parameter, and nothing else may be there.
    for (auto* parameter : plugin->getParameters())
        EXPECT_TRUE (parameter->getName (64).containsIgnoreCase ("bypass")) << parameter->getName (64);
    EXPECT_LE (plugin->getParameters().size(), 1);
}

TEST_F (HostedPlugin, NeverPassesHostMidiThroughAndScalesInputAudio)
{
    plugin->setPlayConfigDetails (2, 2, 48000.0, 512);
    plugin->prepareToPlay (48000.0, 512);

    juce::AudioBuffer<float> buffer (2, 512);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 512; ++i)
            buffer.setSample (ch, i, 0.5f);

    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 7, 100), 10);
    midi.addEvent (juce::MidiMessage::pitchWheel (1, 9000), 20);
    processBlock (*plugin, buffer, midi);

    EXPECT_TRUE (midi.isEmpty());
    EXPECT_NEAR (buffer.getSample (0, 100), 0.1f, 1.0e-6f);
    EXPECT_NEAR (buffer.getSample (1, 511), 0.1f, 1.0e-6f);
}

TEST_F (HostedPlugin, StateRoundTripSucceeds)
{
    juce::MemoryBlock state;
    plugin->getStateInformation (state);
    EXPECT_GT (state.getSize(), 0u);
    plugin->setStateInformation (state.getData(), (int) state.getSize());

    juce::MemoryBlock again;
    plugin->getStateInformation (again);
    EXPECT_GT (again.getSize(), 0u);
}

} // namespace
