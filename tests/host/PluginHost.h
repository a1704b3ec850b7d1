#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace chord_velvane::host_test
{

/** The plug-in formats the build makes; each is loaded through JUCE's own hosting of it. */
enum class PluginFormat
{
    vst3,
    lv2,
};

/** The formats this build makes and hosts: VST3 and LV2 on Linux, VST3 on Windows. */
const std::vector<PluginFormat>& builtFormats();
bool isBuilt (PluginFormat);

/** Skips a test of one format that this build does not make. */
#define SKIP_UNLESS_BUILT(format)                                  \
    if (!::chord_velvane::host_test::isBuilt (format))             \
    GTEST_SKIP() << ::chord_velvane::host_test::nameOf (format) << " is not built here"

/** The built VST3 module, inside its bundle (the .so on Linux, the .vst3 DLL on Windows). */
juce::File builtVst3Binary();

/** The folder the LV2 bundle is hosted from: the build's, or the installed one CV_LV2_FOLDER names. */
juce::File lv2Folder();
std::string nameOf (PluginFormat);
void PrintTo (PluginFormat, std::ostream*);

/** A test suite run once for each built format: its fixture derives from this (or from
    ::testing::WithParamInterface<PluginFormat>) and the file instantiates it with
    INSTANTIATE_FOR_EACH_FORMAT. */
using EachFormat = ::testing::TestWithParam<PluginFormat>;

#define INSTANTIATE_FOR_EACH_FORMAT(suite)                                                                     \
    INSTANTIATE_TEST_SUITE_P (Format, suite, ::testing::ValuesIn (::chord_velvane::host_test::builtFormats()), \
                              [] (const auto& info) { return ::chord_velvane::host_test::nameOf (info.param); })

/** Loads the built bundle of the format. */
std::unique_ptr<juce::AudioPluginInstance> loadBuiltPlugin (PluginFormat, juce::String& error,
                                                            double sampleRate = 48000.0, int blockSize = 512);

/** Pumps the message loop for a while, so posted calls inside the plug-in are delivered. */
void pumpMessages (int milliseconds);

/** Runs one block through the plug-in. */
void processBlock (juce::AudioPluginInstance&, juce::AudioBuffer<float>&, juce::MidiBuffer&);

/** One MIDI message that the plug-in sent, reduced to what the tests compare. */
struct NoteEvent
{
    bool isOn = false;
    int channel = 0;
    int note = 0;
    int velocity = 0;
    int samplePosition = 0;

    bool operator== (const NoteEvent& other) const
    {
        return isOn == other.isOn && channel == other.channel && note == other.note && velocity == other.velocity && samplePosition == other.samplePosition;
    }
};

std::ostream& operator<< (std::ostream&, const NoteEvent&);

/** A note event with the index of the block that sent it. */
struct BlockEvent
{
    int block = 0;
    NoteEvent event;

    bool operator== (const BlockEvent& other) const { return block == other.block && event == other.event; }
};

std::ostream& operator<< (std::ostream&, const BlockEvent&);

/** A note-on as the plug-in sends it (channel 1) at a sample of its block. */
NoteEvent noteOnAt (int note, int velocity, int samplePosition);
/** A note-off as the plug-in sends it (channel 1) at a sample of its block. */
NoteEvent noteOffAt (int note, int samplePosition);

/** The event at an absolute sample, in blocks of blockSize samples from sample 0. */
BlockEvent atSample (juce::int64 sample, NoteEvent event, int blockSize = 512);

std::vector<int> notesOf (const std::vector<NoteEvent>&, bool noteOns);

/** A host transport that plays (or stands) at a fixed tempo in 4/4; the test moves it. */
class TestPlayHead : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override;

    double bpm = 120.0;
    double sampleRate = 48000.0;
    juce::int64 samplePosition = 0;
    bool playing = false;

    /** As some LV2 hosts do: a position only when the transport starts, stops or changes tempo,
        none in the blocks between. */
    bool reportsOnlyChanges = false;

private:
    mutable bool reportedPlaying = false;
    mutable double reportedBpm = 0.0;
};

/** One loaded plug-in instance, prepared as a DAW would (stereo, 48 kHz and 512-sample blocks
    unless told otherwise), with helpers for the MIDI and state boundary. */
class HostedInstance
{
public:
    explicit HostedInstance (PluginFormat, double sampleRate = 48000.0, int blockSize = 512);
    ~HostedInstance();

    bool isLoaded() const noexcept { return plugin != nullptr; }
    const juce::String& getLoadError() const noexcept { return loadError; }
    juce::AudioPluginInstance& get() { return *plugin; }

    /** Runs one block of silence with the given host MIDI and returns what the plug-in sent; a
        length other than the prepared block size makes a shorter (or longer) block. */
    std::vector<NoteEvent> runBlock (const juce::MidiBuffer& input = {}, int numSamples = -1);

    /** Sends the host MIDI in one block, waits for the plug-in's message thread to handle it and
        runs the next block; returns the MIDI of both (the answer may start in either), or of the
        first later block that has any (a few at most), or nothing if no answer came. */
    std::vector<NoteEvent> sendAndAwaitAnswer (const juce::MidiBuffer& input);

    /** Key press and release on the given channel, awaiting the answer. */
    std::vector<NoteEvent> pressKey (int key, int channel = 1);
    std::vector<NoteEvent> releaseKey (int key, int channel = 1);

    /** Press and release, returning the note numbers the press sounded (empty if none). */
    std::vector<int> chordOfKey (int key);

    /** Returns once the plug-in's message thread has handled everything the plug-in posted to it
        so far (MIDI from earlier blocks, pending updates). Without an open editor, the VST3
        wrapper on Linux runs the plug-in's message loop on a thread of its own, so this waits
        for that thread instead of pumping ours. */
    void awaitMessageThread();

    const juce::AudioBuffer<float>& getLastAudio() const noexcept { return audio; }

    /** The state as the host stores it in a project: for VST3, JUCE's XML around the component
        state; for LV2, the Turtle text of the plug-in's saved state. */
    juce::MemoryBlock getHostState();
    void setHostState (const juce::MemoryBlock&);

    /** VST3 only: the component state, the plug-in's chunk followed by the VST3 wrapper's own
        private data. */
    juce::MemoryBlock getComponentState();
    void setComponentState (const juce::MemoryBlock&);

    /** The plug-in's own chunk, as its wrapper hands it over (empty if it is not where the
        wrapper puts it). */
    juce::MemoryBlock getChunk();
    /** Hands the bytes to the plug-in as the whole of what its wrapper stores: the VST3
        component state, or the LV2 state property. */
    void setChunk (const juce::MemoryBlock& chunk);

    /** The state's XML, decoded from the chunk (nullptr if the chunk is not laid out exactly). */
    std::unique_ptr<juce::XmlElement> getStateXml();
    void setStateXml (const juce::XmlElement&);

    TestPlayHead playHead;

    PluginFormat getFormat() const noexcept { return format; }

private:
    PluginFormat format;
    std::unique_ptr<juce::AudioPluginInstance> plugin;
    juce::String loadError;
    int blockSize;
    juce::AudioBuffer<float> audio;
};

} // namespace chord_velvane::host_test
