#include "PluginHost.h"

#include <gtest/gtest.h>
#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivstunits.h>

using namespace chord_velvane::host_test;

namespace
{

class HostedPlugin : public EachFormat
{
protected:
    void SetUp() override { load (GetParam()); }

    void load (PluginFormat format)
    {
        juce::String error;
        plugin = loadBuiltPlugin (format, error);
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

TEST_P (HostedPlugin, DeclaresItsIdentity)
{
    const auto description = plugin->getPluginDescription();
    EXPECT_EQ (description.name, "ChordVelvanePlugin");
    EXPECT_EQ (description.manufacturerName, "Zentoria Corporation");
    EXPECT_TRUE (description.isInstrument);

    // What JUCE's hosting reads of each format's description: the VST3 factory's version and
    // category string; the LV2 plug-in class as its label, and no version at all (JUCE's LV2
    // hosting does not read doap:release; the LV2 bundle test finds "1.0.2" there instead).
    const auto vst3 = GetParam() == PluginFormat::vst3;
    EXPECT_EQ (description.version, vst3 ? "1.0.2" : "");
    EXPECT_EQ (description.category, vst3 ? "Instrument|Synth" : "Instrument Plugin");
    EXPECT_TRUE (plugin->acceptsMidi());
    EXPECT_TRUE (plugin->producesMidi());
    EXPECT_DOUBLE_EQ (plugin->getTailLengthSeconds(), 0.0);
}

/** Run for one format only, for what the formats publish differently. */
class HostedVst3Plugin : public HostedPlugin
{
protected:
    void SetUp() override { load (PluginFormat::vst3); }
};

class HostedLv2Plugin : public HostedPlugin
{
protected:
    void SetUp() override
    {
        SKIP_UNLESS_BUILT (PluginFormat::lv2);
        load (PluginFormat::lv2);
    }
};

/** The one program, as JUCE's VST3 wrapper publishes it: a one-entry program list with the
    program's name, and no program-change parameter (made only for two programs or more), so a
    JUCE host, which finds programs through that parameter, lists none. */
TEST_F (HostedVst3Plugin, PublishesItsOneNamedProgram)
{
    EXPECT_EQ (plugin->getNumPrograms(), 0);

    struct ComponentOfVst3 : juce::ExtensionsVisitor
    {
        Steinberg::Vst::IComponent* component = nullptr;
        void visitVST3Client (const VST3Client& client) override { component = client.getIComponentPtr(); }
    } visitor;
    plugin->getExtensions (visitor);
    auto* component = visitor.component;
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

/** The factory names the maker with its website and e-mail, as Steinberg's validator and hosts
    show them (an empty one reads as missing). The bundle is loaded already, by the hosting. */
TEST_F (HostedVst3Plugin, ItsFactoryNamesTheMakersWebsiteAndEmail)
{
    juce::DynamicLibrary library;
    const auto binary = builtVst3Binary();
    ASSERT_TRUE (library.open (binary.getFullPathName()));
    using GetFactory = Steinberg::IPluginFactory* (*) ();
    const auto getFactory = reinterpret_cast<GetFactory> (library.getFunction ("GetPluginFactory"));
    ASSERT_NE (getFactory, nullptr);

    auto* factory = getFactory();
    ASSERT_NE (factory, nullptr);
    Steinberg::PFactoryInfo info {};
    EXPECT_EQ (factory->getFactoryInfo (&info), Steinberg::kResultOk);
    factory->release();

    EXPECT_STREQ (info.vendor, "Zentoria Corporation");
    EXPECT_STREQ (info.url, "https://zentoria.com");
    EXPECT_STREQ (info.email, "support@zentoria.com");
}

/** The one program, as JUCE's LV2 wrapper publishes it: a preset named as the program, which
    JUCE's LV2 hosting lists as the one program. */
TEST_F (HostedLv2Plugin, PublishesItsOneNamedProgramAsAPreset)
{
    ASSERT_EQ (plugin->getNumPrograms(), 1);
    EXPECT_EQ (plugin->getProgramName (0), "Default");
}

TEST_P (HostedPlugin, HasStereoBusesAndTheLayoutRule)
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
    // An LV2 plug-in's ports are fixed by its description, so a host can only ask for the
    // declared stereo layout; through VST3 the plug-in also takes mono in and out.
    EXPECT_EQ (plugin->checkBusesLayoutSupported (layout (mono, mono)), GetParam() == PluginFormat::vst3);
    EXPECT_FALSE (plugin->checkBusesLayoutSupported (layout (stereo, mono)));
    EXPECT_FALSE (plugin->checkBusesLayoutSupported (layout (mono, stereo)));
}

TEST_P (HostedPlugin, ExposesNoParametersBeyondBypass)
{
    // JUCE's hosting shows the wrapper's bypass parameter (for LV2, made from the "enabled"
    // port), and nothing else may be there.
    for (auto* parameter : plugin->getParameters())
        EXPECT_TRUE (parameter->getName (64).containsIgnoreCase ("bypass")) << parameter->getName (64);
    EXPECT_LE (plugin->getParameters().size(), 1);
}

TEST_P (HostedPlugin, NeverPassesHostMidiThroughAndScalesInputAudio)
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

TEST_P (HostedPlugin, StateRoundTripSucceeds)
{
    juce::MemoryBlock state;
    plugin->getStateInformation (state);
    EXPECT_GT (state.getSize(), 0u);
    plugin->setStateInformation (state.getData(), (int) state.getSize());

    juce::MemoryBlock again;
    plugin->getStateInformation (again);
    EXPECT_GT (again.getSize(), 0u);
}

INSTANTIATE_FOR_EACH_FORMAT (HostedPlugin);

} // namespace
