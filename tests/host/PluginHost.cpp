#include "PluginHost.h"

#include "StateChunk.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace chord_velvane::host_test
{

namespace
{
    // An answer is expected in the first block after the message thread handled the MIDI; a few
    // more blocks are allowed, so that a slower answer fails by its content, never by a hang.
    constexpr int maxAnswerBlocks = 8;
    constexpr int keyVelocity = 100;
}

const std::vector<PluginFormat>& builtFormats()
{
#if JUCE_PLUGINHOST_LV2
    static const std::vector<PluginFormat> formats { PluginFormat::vst3, PluginFormat::lv2 };
#else
    static const std::vector<PluginFormat> formats { PluginFormat::vst3 };
#endif
    return formats;
}

bool isBuilt (PluginFormat format)
{
    const auto& formats = builtFormats();
    return std::find (formats.begin(), formats.end(), format) != formats.end();
}

namespace
{
    /** A run may host installed copies instead of the build's: the Windows tests install the
        bundle in the VST3 folder of their Wine prefix, the package test installs the Debian
        package into a clean root, where the build's own paths mean nothing. */
    juce::String installedOrBuilt (const char* environmentVariable, const char* built)
    {
        const auto installed = juce::SystemStats::getEnvironmentVariable (environmentVariable, {});
        return installed.isNotEmpty() ? installed : juce::String (built);
    }
} // namespace

juce::File builtVst3Binary()
{
    return juce::File (installedOrBuilt ("CV_VST3_BINARY", CV_VST3_BINARY));
}

juce::File lv2Folder()
{
#ifdef CV_LV2_FOLDER
    return juce::File (juce::File (installedOrBuilt ("CV_LV2_FOLDER", CV_LV2_FOLDER)).getFullPathName()); // resolves the "../.."
#else
    return {};
#endif
}

std::string nameOf (PluginFormat format)
{
    return format == PluginFormat::vst3 ? "VST3" : "LV2";
}

void PrintTo (PluginFormat format, std::ostream* out)
{
    *out << nameOf (format);
}

namespace
{
    std::unique_ptr<juce::AudioPluginInstance> createInstance (juce::AudioPluginFormat& format, const juce::String& fileOrIdentifier,
                                                               double sampleRate, int blockSize, juce::String& error)
    {
        juce::OwnedArray<juce::PluginDescription> types;
        format.findAllTypesForFile (types, fileOrIdentifier);

        if (types.isEmpty())
        {
            error = "no plug-in found at " + fileOrIdentifier;
            return nullptr;
        }

        return format.createInstanceFromDescription (*types.getFirst(), sampleRate, blockSize, error);
    }

#if JUCE_PLUGINHOST_LV2
    /** JUCE's LV2 hosting, made once per process: it reads the system's LV2 vocabularies when
        made, and then the build's LV2 folder only, never the user's ~/.lv2 (the tests' home
        folder is a scratch one anyway). */
    juce::LV2PluginFormat& lv2Hosting()
    {
        static juce::LV2PluginFormat format;
        static const bool searched = [&]
        {
            format.searchPathsForPlugins (juce::FileSearchPath (lv2Folder().getFullPathName()), false, false);
            return true;
        }();
        juce::ignoreUnused (searched);
        return format;
    }
#endif

    /** What JUCE's VST3 hosting takes: on Windows the module inside the bundle, elsewhere the
        bundle itself. */
    juce::String vst3ForHosting()
    {
#if JUCE_WINDOWS
        return builtVst3Binary().getFullPathName();
#else
        return juce::File (installedOrBuilt ("CV_VST3_BUNDLE", CV_VST3_BUNDLE)).getFullPathName(); // resolves the "../.."
#endif
    }
} // namespace

std::unique_ptr<juce::AudioPluginInstance> loadBuiltPlugin (PluginFormat format, juce::String& error, double sampleRate, int blockSize)
{
    if (format == PluginFormat::lv2)
    {
#if JUCE_PLUGINHOST_LV2
        return createInstance (lv2Hosting(), CV_LV2_URI, sampleRate, blockSize, error);
#else
        error = "this build hosts no LV2 plug-ins";
        return nullptr;
#endif
    }

    juce::VST3PluginFormat vst3;
    return createInstance (vst3, vst3ForHosting(), sampleRate, blockSize, error);
}

void pumpMessages (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

void processBlock (juce::AudioPluginInstance& plugin, juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    plugin.processBlock (buffer, midi);
}

//==============================================================================
std::ostream& operator<< (std::ostream& out, const NoteEvent& e)
{
    return out << (e.isOn ? "on" : "off") << " ch" << e.channel << " note " << e.note << " vel " << e.velocity
               << " @" << e.samplePosition;
}

std::ostream& operator<< (std::ostream& out, const BlockEvent& e)
{
    return out << "block " << e.block << ": " << e.event;
}

NoteEvent noteOnAt (int note, int velocity, int samplePosition) { return { true, 1, note, velocity, samplePosition }; }
NoteEvent noteOffAt (int note, int samplePosition) { return { false, 1, note, 0, samplePosition }; }

BlockEvent atSample (juce::int64 sample, NoteEvent event, int blockSize)
{
    event.samplePosition = (int) (sample % blockSize);
    return { (int) (sample / blockSize), event };
}

std::vector<int> notesOf (const std::vector<NoteEvent>& events, bool noteOns)
{
    std::vector<int> notes;
    for (const auto& e : events)
        if (e.isOn == noteOns)
            notes.push_back (e.note);
    return notes;
}

//==============================================================================
juce::Optional<juce::AudioPlayHead::PositionInfo> TestPlayHead::getPosition() const
{
    if (reportsOnlyChanges && playing == reportedPlaying && bpm == reportedBpm)
        return {};

    reportedPlaying = playing;
    reportedBpm = bpm;

    const auto seconds = (double) samplePosition / sampleRate;
    const auto quarters = seconds * bpm / 60.0;

    PositionInfo info;
    info.setIsPlaying (playing);
    info.setBpm (bpm);
    info.setTimeSignature (juce::AudioPlayHead::TimeSignature { 4, 4 });
    info.setTimeInSamples (samplePosition);
    info.setTimeInSeconds (seconds);
    info.setPpqPosition (quarters);
    info.setPpqPositionOfLastBarStart (std::floor (quarters / 4.0) * 4.0);
    return info;
}

//==============================================================================
HostedInstance::HostedInstance (PluginFormat pluginFormat, double sampleRate, int samplesPerBlock)
    : format (pluginFormat)
    , blockSize (samplesPerBlock)
    , audio (2, samplesPerBlock)
{
    playHead.sampleRate = sampleRate;
    plugin = loadBuiltPlugin (format, loadError, sampleRate, blockSize);
    if (plugin == nullptr)
        return;

    plugin->setPlayHead (&playHead);
    plugin->setPlayConfigDetails (2, 2, sampleRate, blockSize);
    plugin->prepareToPlay (sampleRate, blockSize);
}

HostedInstance::~HostedInstance()
{
    if (plugin != nullptr)
    {
        plugin->releaseResources();
        plugin.reset();
    }
    pumpMessages (20);
}

std::vector<NoteEvent> HostedInstance::runBlock (const juce::MidiBuffer& input, int numSamples)
{
    if (numSamples < 0)
        numSamples = blockSize;

    audio.setSize (audio.getNumChannels(), numSamples, false, false, true);
    audio.clear();
    juce::MidiBuffer midi (input);
    plugin->processBlock (audio, midi);

    if (playHead.playing)
        playHead.samplePosition += numSamples;

    std::vector<NoteEvent> events;
    for (const auto metadata : midi)
    {
        // Raw status bytes: the plug-in must send 0x90 for on and 0x80 for off; anything else
        // is kept as note -1 so that comparisons show it.
        const auto* raw = metadata.data;
        const auto status = raw[0] & 0xf0;
        const auto channel = (raw[0] & 0x0f) + 1;
        if ((status == 0x90 || status == 0x80) && metadata.numBytes == 3)
            events.push_back ({ status == 0x90, channel, raw[1], raw[2], metadata.samplePosition });
        else
            events.push_back ({ false, channel, -1, raw[0], metadata.samplePosition });
    }
    return events;
}

std::vector<NoteEvent> HostedInstance::sendAndAwaitAnswer (const juce::MidiBuffer& input)
{
    // The plug-in's message thread runs beside this one: it may already schedule the answer
    // while the block that carried the MIDI is being processed, so that block counts too.
    auto events = runBlock (input);
    awaitMessageThread();
    const auto next = runBlock();
    events.insert (events.end(), next.begin(), next.end());

    for (int block = 0; events.empty() && block < maxAnswerBlocks; ++block)
    {
        awaitMessageThread();
        events = runBlock();
    }
    return events;
}

std::vector<NoteEvent> HostedInstance::pressKey (int key, int channel)
{
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (channel, key, (juce::uint8) keyVelocity), 3);
    return sendAndAwaitAnswer (midi);
}

std::vector<NoteEvent> HostedInstance::releaseKey (int key, int channel)
{
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOff (channel, key), 7);
    return sendAndAwaitAnswer (midi);
}

std::vector<int> HostedInstance::chordOfKey (int key)
{
    const auto chord = notesOf (pressKey (key), true);

    if (chord.empty())
    {
        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::noteOff (1, key), 7);
        runBlock (midi);
        awaitMessageThread();
    }
    else
    {
        releaseKey (key);
    }
    return chord;
}

void HostedInstance::awaitMessageThread()
{
    // The plug-in answers a state request under its message-manager lock, which is granted
    // only after its message thread has delivered every message queued before the request.
    juce::MemoryBlock unused;
    plugin->getStateInformation (unused);
}

//==============================================================================
juce::MemoryBlock HostedInstance::getHostState()
{
    juce::MemoryBlock hostState;
    plugin->getStateInformation (hostState);
    return hostState;
}

void HostedInstance::setHostState (const juce::MemoryBlock& hostState)
{
    plugin->setStateInformation (hostState.getData(), (int) hostState.getSize());
}

juce::MemoryBlock HostedInstance::getComponentState()
{
    if (format != PluginFormat::vst3)
    {
        ADD_FAILURE() << "only a VST3 plug-in has a component state";
        return {};
    }

    juce::MemoryBlock component;
    const auto hostState = getHostState();
    if (const auto xml = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize()))
        if (const auto* element = xml->getChildByName ("IComponent"))
            component.fromBase64Encoding (element->getAllSubText());
    return component;
}

void HostedInstance::setComponentState (const juce::MemoryBlock& component)
{
    if (format != PluginFormat::vst3)
    {
        ADD_FAILURE() << "only a VST3 plug-in has a component state";
        return;
    }

    juce::XmlElement xml ("VST3PluginState");
    xml.createNewChildElement ("IComponent")->addTextElement (component.toBase64Encoding());

    juce::MemoryBlock hostState;
    juce::AudioProcessor::copyXmlToBinary (xml, hostState);
    setHostState (hostState);
}

juce::MemoryBlock HostedInstance::getChunk()
{
    if (format == PluginFormat::vst3)
        return withoutWrapperData (getComponentState());

    return chunkOfLv2State (getHostState());
}

void HostedInstance::setChunk (const juce::MemoryBlock& chunk)
{
    if (format == PluginFormat::vst3)
        setComponentState (chunk);
    else
        setHostState (withLv2Chunk (getHostState(), chunk));
}

std::unique_ptr<juce::XmlElement> HostedInstance::getStateXml()
{
    return decodeStateChunk (getChunk());
}

void HostedInstance::setStateXml (const juce::XmlElement& xml)
{
    setChunk (encodeStateChunk (xml));
}

} // namespace chord_velvane::host_test
