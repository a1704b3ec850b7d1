// When chords played by host keys start, through each plug-in format: at sample 1 of the block
// after the key, whether the host renders offline as fast as it can or plays in real time while
// the plug-in's message thread is busy; and never past the end of a short block.

#include "PluginHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <tuple>

using namespace chord_velvane::host_test;

namespace
{

/** What a rendering produced: the events by block, in the order sent, and every audio sample. */
struct Rendering
{
    std::vector<BlockEvent> events;
    std::vector<float> audio;
};

juce::MidiBuffer keyMidi (int key, bool on, int sample)
{
    juce::MidiBuffer midi;
    midi.addEvent (on ? juce::MidiMessage::noteOn (1, key, (juce::uint8) 100) : juce::MidiMessage::noteOff (1, key), sample);
    return midi;
}

/** Each key pressed in one block and released in the next-but-one, an empty block after each. */
std::vector<juce::MidiBuffer> pressesAndReleases (std::initializer_list<int> keys, int sample)
{
    std::vector<juce::MidiBuffer> blocks;
    for (const auto key : keys)
    {
        blocks.push_back (keyMidi (key, true, sample));
        blocks.emplace_back();
        blocks.push_back (keyMidi (key, false, sample));
        blocks.emplace_back();
    }
    return blocks;
}

/** Runs the blocks. With `settle`, the plug-in's message thread handles everything before each
    block runs, as an idle DAW's would. */
Rendering render (HostedInstance& host, const std::vector<juce::MidiBuffer>& blocks, bool settle)
{
    Rendering rendering;
    for (int block = 0; block < (int) blocks.size(); ++block)
    {
        if (settle)
            host.awaitMessageThread();

        for (const auto& e : host.runBlock (blocks[(size_t) block]))
            rendering.events.push_back ({ block, e });

        const auto& audio = host.getLastAudio();
        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
            rendering.audio.insert (rendering.audio.end(), audio.getReadPointer (channel),
                                    audio.getReadPointer (channel) + audio.getNumSamples());
    }
    return rendering;
}

/** Every note-on at sample 1 of a block after a press, every note-off at sample 0 of a block
    after a release (in pressesAndReleases, presses are in blocks 4n and releases in 4n + 2). */
void expectOnTime (const std::vector<BlockEvent>& events)
{
    for (const auto& e : events)
    {
        EXPECT_EQ (e.event.samplePosition, e.event.isOn ? 1 : 0) << e;
        EXPECT_EQ (e.block % 4, e.event.isOn ? 1 : 3) << e;
    }
}

// Stock keys (each moves the list the recommendation keys play to its own chord), recommendation
// keys of the first and second page, and the page keys.
const std::initializer_list<int> keyTable { 48, 72, 75, 49, 73, 71, 74, 69, 76, 60, 80, 50, 90 };

class HostKeyChordTiming : public EachFormat
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (reference.isLoaded()) << reference.getLoadError();
        expected = render (reference, blocks, true);
        ASSERT_GT (std::count_if (expected.events.begin(), expected.events.end(), [] (const auto& e)
                                  { return e.event.isOn; }),
                   20);
        expectOnTime (expected.events);
    }

    std::vector<juce::MidiBuffer> blocks = pressesAndReleases (keyTable, 100);
    HostedInstance reference { GetParam() };
    Rendering expected;
};

TEST_P (HostKeyChordTiming, OfflineBlocksBackToBackPlayEveryKeyOnTimeAndEveryRenderIsTheSame)
{
    std::vector<Rendering> renderings;
    for (int run = 0; run < 2; ++run)
    {
        HostedInstance host { GetParam() };
        ASSERT_TRUE (host.isLoaded());
        host.get().setNonRealtime (true);
        renderings.push_back (render (host, blocks, false));
    }

    EXPECT_EQ (renderings[0].events, expected.events);
    EXPECT_EQ (renderings[1].events, renderings[0].events);
    EXPECT_TRUE (renderings[1].audio == renderings[0].audio) << "the audio of two offline renders differs";
}

TEST_P (HostKeyChordTiming, InRealTimeABusyMessageThreadNeverMakesAChordLate)
{
    HostedInstance host { GetParam() };
    ASSERT_TRUE (host.isLoaded());

    // Each key from a settled start (real time plays from what the message thread has handled so
    // far), then its four blocks back to back on an audio thread while the message thread is kept
    // busy: asking for the state takes the plug-in's message-manager lock, which stops that thread
    // while the state is written, and this thread asks over and over.
    Rendering rendering;
    for (size_t first = 0; first < blocks.size(); first += 4)
    {
        host.awaitMessageThread();

        const std::vector<juce::MidiBuffer> keyBlocks (blocks.begin() + (long) first, blocks.begin() + (long) first + 4);
        std::atomic<bool> rendered { false };
        Rendering keyRendering;
        std::thread audioThread ([&]
                                 {
            keyRendering = render (host, keyBlocks, false);
            rendered = true; });

        while (!rendered)
        {
            juce::MemoryBlock state;
            host.get().getStateInformation (state);
        }
        audioThread.join();

        for (const auto& e : keyRendering.events)
            rendering.events.push_back ({ e.block + (int) first, e.event });
    }

    EXPECT_EQ (rendering.events, expected.events);
}

//==============================================================================
class HostShortBlocks : public EachFormat
{
};

TEST_P (HostShortBlocks, NoEventLiesPastTheEndOfItsBlockAndNoteOffsComeFirst)
{
    for (const int blockSize : { 1, 2, 3, 7, 33 })
    {
        SCOPED_TRACE ("block size " + std::to_string (blockSize));
        HostedInstance host (GetParam(), 48000.0, blockSize);
        ASSERT_TRUE (host.isLoaded());

        // House slots 0 and 3 share notes 42, 58 and 61: pressing key 51 over key 48 cuts and
        // restarts them in one block.
        std::vector<juce::MidiBuffer> blocks { keyMidi (48, true, 0), {}, keyMidi (51, true, blockSize - 1), {}, keyMidi (51, false, 0), keyMidi (48, false, 0), {} };
        const auto rendering = render (host, blocks, true);

        const std::vector<int> noteOnBlocks { 1, 3 }, noteOffBlocks { 3, 5 };
        for (const auto& e : rendering.events)
        {
            EXPECT_LT (e.event.samplePosition, blockSize) << e;
            EXPECT_EQ (e.event.samplePosition, e.event.isOn ? std::min (1, blockSize - 1) : 0) << e;
            const auto& expectedBlocks = e.event.isOn ? noteOnBlocks : noteOffBlocks;
            EXPECT_NE (std::find (expectedBlocks.begin(), expectedBlocks.end(), e.block), expectedBlocks.end()) << e;
        }

        // In the block of the cut, each shared note goes off before it comes on again.
        for (const int note : { 42, 58, 61 })
        {
            std::vector<bool> onOrOff;
            for (const auto& e : rendering.events)
                if (e.block == 3 && e.event.note == note)
                    onOrOff.push_back (e.event.isOn);
            EXPECT_EQ (onOrOff, (std::vector<bool> { false, true })) << "note " << note;
        }
    }
}

INSTANTIATE_FOR_EACH_FORMAT (HostKeyChordTiming);
INSTANTIATE_FOR_EACH_FORMAT (HostShortBlocks);

} // namespace
