// When chords played by host keys start, through each plug-in format: at the key's own sample,
// ending at the release's, whether the host renders offline as fast as it can (the same render
// whatever its block lengths) or plays in real time while the plug-in's message thread is busy;
// and never past the end of a short block.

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

/** Every note-on at the sample of its press, every note-off at the sample of its release (in
    pressesAndReleases, presses are in blocks 4n and releases in 4n + 2, both at sample 100). */
void expectOnTime (const std::vector<BlockEvent>& events)
{
    for (const auto& e : events)
    {
        EXPECT_EQ (e.event.samplePosition, 100) << e;
        EXPECT_EQ (e.block % 4, e.event.isOn ? 0 : 2) << e;
    }
}

/** A note event at its sample counted from the render's start. */
struct TimedNote
{
    juce::int64 sample;
    bool isOn;
    int note;

    bool operator== (const TimedNote& o) const { return sample == o.sample && isOn == o.isOn && note == o.note; }
};

void PrintTo (const TimedNote& n, std::ostream* os) { *os << (n.isOn ? "on " : "off ") << n.note << "@" << n.sample; }

/** The same host MIDI (at samples counted from the start) rendered offline in blocks cut as the
    lengths say, over and over; the events at their samples counted from the start. */
std::vector<TimedNote> renderInBlocks (PluginFormat format, const std::vector<std::pair<juce::int64, juce::MidiMessage>>& keys,
                                       juce::int64 totalSamples, const std::vector<int>& lengths)
{
    HostedInstance host (format, 48000.0, 2048);
    EXPECT_TRUE (host.isLoaded());
    host.get().setNonRealtime (true);

    std::vector<TimedNote> notes;
    juce::int64 start = 0;
    for (size_t block = 0; start < totalSamples; ++block)
    {
        const auto length = lengths[block % lengths.size()];
        juce::MidiBuffer midi;
        for (const auto& [sample, message] : keys)
            if (sample >= start && sample < start + length)
                midi.addEvent (message, (int) (sample - start));

        for (const auto& e : host.runBlock (midi, length))
            notes.push_back ({ start + e.samplePosition, e.isOn, e.note });
        start += length;
    }

    std::sort (notes.begin(), notes.end(), [] (const TimedNote& a, const TimedNote& b)
               { return std::tie (a.sample, a.isOn, a.note) < std::tie (b.sample, b.isOn, b.note); });
    return notes;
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

        // Key 48's chord in block 0; key 51's at the last sample of block 2, where it cuts key
        // 48's; key 51's release at the start of block 4 ends it; key 48 has nothing left.
        for (const auto& e : rendering.events)
        {
            EXPECT_LT (e.event.samplePosition, blockSize) << e;
            const auto inBlock0 = e.block == 0 && e.event.isOn && e.event.samplePosition == 0;
            const auto inBlock2 = e.block == 2 && e.event.samplePosition == blockSize - 1;
            const auto inBlock4 = e.block == 4 && !e.event.isOn && e.event.samplePosition == 0;
            EXPECT_TRUE (inBlock0 || inBlock2 || inBlock4) << e;
        }

        // In the block of the cut, each shared note goes off before it comes on again.
        for (const int note : { 42, 58, 61 })
        {
            std::vector<bool> onOrOff;
            for (const auto& e : rendering.events)
                if (e.block == 2 && e.event.note == note)
                    onOrOff.push_back (e.event.isOn);
            EXPECT_EQ (onOrOff, (std::vector<bool> { false, true })) << "note " << note;
        }
    }
}

TEST_P (HostKeyChordTiming, OfflineTheRenderIsTheSameWhateverTheBlockLengths)
{
    // The keys of the table, each pressed for a while and released, at samples that fall
    // anywhere inside the blocks.
    std::vector<std::pair<juce::int64, juce::MidiMessage>> keys;
    juce::int64 sample = 77;
    for (const auto key : keyTable)
    {
        keys.emplace_back (sample, juce::MidiMessage::noteOn (1, key, (juce::uint8) 100));
        keys.emplace_back (sample + 1500, juce::MidiMessage::noteOff (1, key));
        sample += 3001;
    }

    const auto reference = renderInBlocks (GetParam(), keys, sample + 1000, { 512 });
    ASSERT_GT (reference.size(), 40u);
    for (const auto& note : reference)
    {
        const auto key = std::find_if (keys.begin(), keys.end(), [&] (const auto& k) { return k.first == note.sample; });
        ASSERT_NE (key, keys.end()) << "a note at no key's sample: " << testing::PrintToString (note);
        EXPECT_EQ (key->second.isNoteOn(), note.isOn);
    }

    for (const auto& lengths : std::vector<std::vector<int>> { { 64 }, { 2048 }, { 1 , 700, 33, 2048, 512, 5 } })
        EXPECT_EQ (renderInBlocks (GetParam(), keys, sample + 1000, lengths), reference) << "blocks of " << lengths.front();
}

/** Some hosts send a block longer than they prepared for around buffer-size changes: it is
    played whole, its keys at their own samples, and the preview renders it without harm. */
TEST_P (HostShortBlocks, ABlockLongerThanPreparedIsPlayedWhole)
{
    HostedInstance host (GetParam(), 48000.0, 512);
    ASSERT_TRUE (host.isLoaded());

    juce::MidiBuffer keys;
    keys.addEvent (juce::MidiMessage::noteOn (1, 48, (juce::uint8) 100), 3000);
    keys.addEvent (juce::MidiMessage::noteOff (1, 48), 4000);
    const auto events = host.runBlock (keys, 4096);

    ASSERT_FALSE (events.empty());
    for (const auto& e : events)
        EXPECT_EQ (e.samplePosition, e.isOn ? 3000 : 4000) << e;
    EXPECT_EQ (host.getLastAudio().getNumSamples(), 4096);
    EXPECT_TRUE (host.runBlock().empty()); // and back to the prepared size
}

INSTANTIATE_FOR_EACH_FORMAT (HostKeyChordTiming);
INSTANTIATE_FOR_EACH_FORMAT (HostShortBlocks);

} // namespace
