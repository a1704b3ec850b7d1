// Chords played by host keys start at the key's own sample and end at the release's, whatever
// the message thread does: in real time the audio thread plays them without it, offline each key
// first lets it catch up with the keys before.

#include "plugin/KestrixVelvanePluginAudioProcessor.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <tuple>

using namespace chord_velvane;

namespace
{

struct Event
{
    int block;
    bool on;
    int note;
    int sample;

    bool operator== (const Event& o) const { return block == o.block && on == o.on && note == o.note && sample == o.sample; }
};

std::ostream& operator<< (std::ostream& out, const Event& e)
{
    return out << "block " << e.block << (e.on ? " on " : " off ") << e.note << " @" << e.sample;
}

juce::MidiBuffer keyEvent (int key, bool on, int sample = 5)
{
    juce::MidiBuffer midi;
    midi.addEvent (on ? juce::MidiMessage::noteOn (1, key, (juce::uint8) 100) : juce::MidiMessage::noteOff (1, key), sample);
    return midi;
}

class HostKeyTiming : public ::testing::Test
{
protected:
    static constexpr int blockSize = 256;

    KestrixVelvanePluginAudioProcessor processor;
    InstanceGraph& graph = processor.getInstanceGraph();

    void SetUp() override { prepare (processor, false); }

    static void prepare (KestrixVelvanePluginAudioProcessor& p, bool offline)
    {
        p.setPlayConfigDetails (2, 2, 48000.0, blockSize);
        p.setNonRealtime (offline);
        p.prepareToPlay (48000.0, blockSize);
    }

    /** Runs the blocks (host MIDI per block) and returns every event sent, by block. */
    static std::vector<Event> render (KestrixVelvanePluginAudioProcessor& p, const std::vector<juce::MidiBuffer>& blocks)
    {
        std::vector<Event> events;
        juce::AudioBuffer<float> buffer (2, blockSize);
        for (int block = 0; block < (int) blocks.size(); ++block)
        {
            buffer.clear();
            auto midi = blocks[(size_t) block];
            p.processBlock (buffer, midi);
            for (const auto m : midi)
                events.push_back ({ block, m.getMessage().isNoteOn(), m.getMessage().getNoteNumber(), m.samplePosition });
        }
        return events;
    }

    /** What a key plays according to the lists as they are now, read from the model. */
    juce::Array<int> chordOfKeyNow (int key)
    {
        if (key >= 48 && key <= 60)
            return graph.chordsetDataFocusManager.getWorkingChordset()->getChord (key - 48)->getNoteNumbers();

        const bool standard = graph.chordRecommendModeManager.getMode() == ChordRecommendModeManager::standardMode;
        if (standard)
            return graph.chordRecommendFilterManager.getRecommendedChord (graph.pageStateManager.getCurrentPage() * 32 + key - 72)->getNoteNumbers();

        const int pane = key >= 96 ? 1 : 0;
        const int index = graph.pmPageStateManagers[(size_t) pane].getCurrentPage() * 16 + key - (pane == 0 ? 72 : 96);
        return graph.performanceModeRecommendManager.getPerformanceChord (pane, index)->getNoteNumbers();
    }

    static std::vector<Event> expectedPressAndRelease (const juce::Array<int>& chord)
    {
        // Key at sample 5 of block 0, its chord there too; release at sample 100 of block 2, the
        // note-offs there too.
        std::vector<Event> events;
        for (int i = chord.size(); --i >= 0;)
            events.push_back ({ 0, true, chord[i], 5 });
        for (int i = chord.size(); --i >= 0;)
            events.push_back ({ 2, false, chord[i], 100 });
        return events;
    }

    static std::vector<juce::MidiBuffer> pressAndRelease (int key)
    {
        return { keyEvent (key, true), {}, keyEvent (key, false, 100), {} };
    }
};

std::vector<Event> sortedWithinBlocks (std::vector<Event> events)
{
    std::stable_sort (events.begin(), events.end(), [] (const Event& a, const Event& b)
                      { return std::tie (a.block, a.sample, a.note) < std::tie (b.block, b.sample, b.note); });
    return events;
}

struct KeyCase
{
    int mode;
    int key;
};

TEST_F (HostKeyTiming, InRealTimeChordsStartAtTheKeysSampleWhileTheMessageThreadNeverRuns)
{
    const KeyCase cases[] = {
        { ChordRecommendModeManager::standardMode, 48 },
        { ChordRecommendModeManager::standardMode, 55 },
        { ChordRecommendModeManager::standardMode, 72 },
        { ChordRecommendModeManager::standardMode, 80 },
        { ChordRecommendModeManager::performanceMode, 50 },
        { ChordRecommendModeManager::performanceMode, 72 },
        { ChordRecommendModeManager::performanceMode, 96 }, // the right pane was filled by key 72
        { ChordRecommendModeManager::performanceMode, 73 }, // the left pane follows key 96's chord
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("mode " + std::to_string (c.mode) + ", key " + std::to_string (c.key));
        graph.chordRecommendModeManager.setMode (c.mode);
        const auto chord = chordOfKeyNow (c.key);
        ASSERT_FALSE (chord.isEmpty());

        // This thread is the message thread: while the blocks run it delivers nothing.
        const auto events = render (processor, pressAndRelease (c.key));
        EXPECT_EQ (sortedWithinBlocks (events), sortedWithinBlocks (expectedPressAndRelease (chord)));

        // Once it runs, the key's side effects follow: the focus or the override.
        test::dispatchPendingMessages();
        if (c.key <= 60)
        {
            EXPECT_EQ (graph.stepDataFocusManager.getFocusList().front(),
                       graph.chordsetDataFocusManager.getWorkingChordset()->getChord (c.key - 48));
        }
        EXPECT_EQ (graph.undoManager->getCurrentTransactionName(), "Empty Transaction");
    }
}

TEST_F (HostKeyTiming, OfflineOnAnotherThreadEveryKeyPlaysWhatItPlaysOnTheMessageThread)
{
    // Keys back to back, one per block, each depending on the ones before: a Performance chord
    // fills the other pane, the page keys turn the inactive pane.
    graph.chordRecommendModeManager.setMode (ChordRecommendModeManager::performanceMode);
    std::vector<juce::MidiBuffer> blocks;
    for (const int key : { 48, 72, 96, 71, 73, 97, 69, 98, 50, 74 })
    {
        blocks.push_back (keyEvent (key, true));
        blocks.push_back (keyEvent (key, false, 9));
    }
    blocks.emplace_back();

    // The reference: rendered on the message thread, which handles each key directly.
    KestrixVelvanePluginAudioProcessor reference;
    prepare (reference, true);
    reference.getInstanceGraph().chordRecommendModeManager.setMode (ChordRecommendModeManager::performanceMode);
    const auto expected = render (reference, blocks);

    prepare (processor, true);
    std::vector<Event> events;
    std::atomic<bool> finished { false };
    std::thread audioThread ([&]
                             {
        events = render (processor, blocks);
        finished = true; });
    const auto done = test::runMessageLoopUntil ([&]
                                                 { return finished.load(); },
                                                 20000);
    audioThread.join();
    ASSERT_TRUE (done);

    EXPECT_EQ (events, expected);
    int chordsStarted = 0;
    for (const auto& e : events)
    {
        EXPECT_EQ (e.sample, e.on ? 5 : 9) << e;
        EXPECT_EQ (e.block % 2, e.on ? 0 : 1) << e; // in the block of each press and each release
        chordsStarted += e.on ? 1 : 0;
    }
    EXPECT_GT (chordsStarted, 20);
}

TEST_F (HostKeyTiming, OfflineABlockedMessageThreadDelaysTheRenderButNeverHangsIt)
{
    prepare (processor, true);
    std::vector<juce::MidiBuffer> blocks;
    for (const int key : { 48, 49, 50, 51, 52, 53 })
        blocks.push_back (keyEvent (key, true));
    blocks.emplace_back();

    // This thread, the message thread, just waits: keys after the first find it busy.
    std::vector<Event> events;
    std::thread audioThread ([&]
                             { events = render (processor, blocks); });
    audioThread.join();

    std::vector<int> blocksWithNoteOns;
    for (const auto& e : events)
        if (e.on && (blocksWithNoteOns.empty() || blocksWithNoteOns.back() != e.block))
            blocksWithNoteOns.push_back (e.block);
    EXPECT_EQ (blocksWithNoteOns, (std::vector<int> { 0, 1, 2, 3, 4, 5 }));

    test::dispatchPendingMessages();
    EXPECT_EQ (graph.stepDataFocusManager.getFocusList().front(), graph.chordsetDataFocusManager.getWorkingChordset()->getChord (5));
}

} // namespace
