/*
 * Runs the note bridge block by block and compares the MIDI it sends with exact events and sample
 * positions. A table of cases acts on the bridge before each of two blocks; other tests add the
 * start of a block to an event's position to follow notes across many blocks. The tests of
 * finished sources depend on an order of calls: watch the source, run a block, then deliver the
 * reports. The last test floods the bridge from one thread while another runs its audio side, and
 * uses the replaced operator new to count allocations there.
 */
#include "engine/MidiMessageBridge.h"
#include "support/BridgeBlocks.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <thread>
#include <vector>

// Counts the allocations a thread makes while it has asked for them to be counted; the note
// bridge's audio side must make none. (GCC takes the replaced pair for a
// mismatched one.)
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace
{
// One flag for each thread, so the audio thread can have its allocations counted while the message
// thread goes on allocating freely.
thread_local bool countAllocations = false;
std::atomic<int> countedAllocations { 0 };
} // namespace

// Replaces the global operator for the whole test program, so memory that the libraries get
// through new is counted too. The default array new also ends up here; direct calls to malloc do
// not.
void* operator new (std::size_t size)
{
    if (countAllocations)
        ++countedAllocations;

    // malloc may return null for a size of 0, but operator new has to return a pointer that is not
    // null, so one byte is requested instead.
    if (auto* memory = std::malloc (size == 0 ? 1 : size))
        return memory;

    throw std::bad_alloc();
}

// Has to be replaced together with operator new: memory that came from malloc must go back through
// free.
void operator delete (void* memory) noexcept { std::free (memory); }
void operator delete (void* memory, std::size_t) noexcept { std::free (memory); }

using namespace chord_velvane;

namespace
{

/** One MIDI event as "on 60@1" / "off 60@0" (position within its block). */
std::vector<std::string> describe (const juce::MidiBuffer& midi)
{
    std::vector<std::string> events;
    for (const auto metadata : midi)
    {
        const auto message = metadata.getMessage();
        // The texts leave the channel out, so it is checked here for each event.
        EXPECT_EQ (message.getChannel(), 1);
        // JUCE does not count a note-on with velocity 0 as a note-on, so such an event would be
        // described as "off".
        const auto kind = message.isNoteOn() ? "on " : message.isNoteOff() ? "off "
                                                                           : "other ";
        events.push_back (kind + std::to_string (message.getNoteNumber()) + "@" + std::to_string (metadata.samplePosition));
    }
    return events;
}

using Events = std::vector<std::string>;

/** Drives the bridge's audio side the way processBlock does, in blocks of 100 samples. */
struct BridgeFixture
{
    static constexpr int blockSamples = 100;

    // Declared before the bridge, which is constructed with it and has to be destroyed first.
    NoteArrays notes;
    MidiMessageBridge bridge { notes };
    juce::int64 samplesDone = 0;

    // blockSteps is the length of the whole block in steps. The bridge gets steps per sample, so
    // 0.25 steps over 100 samples become 0.0025, or 400 samples a step.
    juce::MidiBuffer runBlock (double blockSteps, int numSamples = blockSamples)
    {
        auto midi = test::runBridgeBlock (bridge, { numSamples, blockSteps / numSamples });
        samplesDone += numSamples;
        return midi;
    }

    Events runBlock() { return describe (runBlock (0.25)); }
};

// Only the addresses of these objects serve as source tags. They are separate objects, so the tags
// differ although all the values are 0.
const int tagA = 0, tagB = 0, keyboardTag = 0;
const void* const sourceA = &tagA;
const void* const sourceB = &tagB;
const void* const keyboard = &keyboardTag;

// Holds what to do before each of two blocks and the exact events each must send. An empty list is
// a check too: that block has to be silent.
struct BridgeCase
{
    // Becomes part of the test's name, for which GoogleTest accepts only letters, digits and
    // underscores and no duplicates.
    const char* name;
    std::function<void (MidiMessageBridge&)> beforeFirstBlock;
    Events firstBlock;
    std::function<void (MidiMessageBridge&)> beforeSecondBlock;
    Events secondBlock;
};

class BridgePhases : public ::testing::TestWithParam<BridgeCase>
{
};

TEST_P (BridgePhases, ProduceTheExpectedEvents)
{
    const auto& c = GetParam();
    BridgeFixture f;
    c.beforeFirstBlock (f.bridge);
    EXPECT_EQ (f.runBlock(), c.firstBlock);
    // The second action may be null, and calling an empty std::function would throw.
    if (c.beforeSecondBlock)
        c.beforeSecondBlock (f.bridge);
    EXPECT_EQ (f.runBlock(), c.secondBlock);
}

const BridgeCase bridgeCases[] = {
    { "ChordTriggerStartsOnTheBlocksFirstSampleAndIsHeld",
      [] (auto& b)
      { b.schedule (sourceA, chordTriggerKind, 60, 100, -1.0, 0.0); },
      { "on 60@0" },
      nullptr,
      {} },
    { "ReleaseSendsNoteOffAtTheNextBlocksStart",
      [] (auto& b)
      { b.schedule (sourceA, chordTriggerKind, 60, 100, -1.0, 0.0); },
      { "on 60@0" },
      [] (auto& b)
      { b.release (sourceA); },
      { "off 60@0" } },
    { "RetriggerAtOneSampleIsOffThenOn",
      [] (auto& b)
      { b.schedule (sourceA, plainNoteKind, 64, 90, -1.0, 0.0); },
      { "on 64@0" },
      [] (auto& b)
      { b.schedule (sourceB, plainNoteKind, 64, 90, -1.0, 0.0); },
      { "off 64@0", "on 64@0" } },
    { "SecondChordCutsTheFirst",
      [] (auto& b)
      { b.schedule (sourceA, chordTriggerKind, 60, 100, -1.0, 0.0);
                     // A second note from the same source joins its chord: the first is not cut,
                     // and both start on sample 0.
                     b.schedule (sourceA, chordTriggerKind, 64, 100, -1.0, 0.0); },
      { "on 60@0", "on 64@0" },
      [] (auto& b)
      { b.schedule (sourceB, chordTriggerKind, 64, 100, -1.0, 0.0);
                     // The new chord repeats note 64. Both old notes must end before either new
                     // one starts, or the old 64's note-off would stop the new 64.
                     b.schedule (sourceB, chordTriggerKind, 67, 100, -1.0, 0.0); },
      { "off 64@0", "off 60@0", "on 64@0", "on 67@0" } },
    { "PlainNoteIsNotCutByAChordTrigger",
      [] (auto& b)
      { b.schedule (keyboard, plainNoteKind, 50, 100, -1.0, 0.0); },
      { "on 50@0" },
      [] (auto& b)
      { b.schedule (sourceA, chordTriggerKind, 60, 100, -1.0, 0.0); },
      { "on 60@0" } },
    { "PressAndReleaseBeforeABlockSoundForOneSample",
      [] (auto& b)
      { b.scheduleChord (sourceA, chordTriggerKind, { 60, 64 }, 100, -1.0, 0.0); b.release (sourceA); },
      { "on 60@0", "on 64@0", "off 64@1", "off 60@1" },
      nullptr,
      {} },
    { "KeyboardTapBeforeABlockSoundsForOneSample",
      [] (auto& b)
      { b.schedule (keyboard, plainNoteKind, 55, 100, -1.0, 0.0); b.sendNoteOff (keyboard, 55); },
      { "on 55@0", "off 55@1" },
      nullptr,
      {} },
    { "CancelRemovesOnlyThatSourcesScheduledNotes",
      [] (auto& b)
      { b.schedule (sourceA, plainNoteKind, 60, 100, -1.0, 0.0);
                     b.schedule (sourceB, plainNoteKind, 62, 100, -1.0, 0.0);
                     // Cancelling happens before any block, so note 60 never starts and must not
                     // leave a note-off behind either.
                     b.cancel (sourceA); },
      { "on 62@0" },
      nullptr,
      {} },
    { "SilenceForgetsWaitingNotesAndEndsSoundingOnes",
      [] (auto& b)
      { b.schedule (sourceA, plainNoteKind, 60, 100, -1.0, 0.0); },
      { "on 60@0" },
      [] (auto& b)
      { b.schedule (sourceA, plainNoteKind, 62, 100, -1.0, 0.0); b.silence (sourceA); },
      { "off 60@0" } },
    { "NoteOffForANoteNobodyPlaysStillGoesOut",
      [] (auto& b)
      { b.sendNoteOff (keyboard, 55); },
      { "off 55@0" },
      nullptr,
      {} },
    { "VelocityUsesTheLowByteClampedTo127",
      [] (auto& b)
      { b.schedule (sourceA, plainNoteKind, 60 + 128, 0x1ff, -1.0, 0.0); },
      { "on 60@0" },
      nullptr,
      {} },
};

INSTANTIATE_TEST_SUITE_P (MidiMessageBridge, BridgePhases, ::testing::ValuesIn (bridgeCases),
                          [] (const auto& testInfo)
                          { return std::string (testInfo.param.name); });

TEST (MidiMessageBridge, VelocityByteIsClampedAndNumberMasked)
{
    // The number keeps its low seven bits, so 200 becomes 200 - 128 = 72. The velocity keeps its
    // low byte, 0xff or 255, and is then limited to 127.
    const auto on = MidiMessageBridge::makeNoteOn (200, 0x1ff);
    EXPECT_EQ (on.getNoteNumber(), 200 & 0x7f);
    EXPECT_EQ (on.getVelocity(), 127);
    // Shows the order of the two steps: 0x150 is first cut to its low byte 0x50, which is 80 and
    // within range. Limiting first would give 127.
    EXPECT_EQ (MidiMessageBridge::makeNoteOn (60, 0x150).getVelocity(), 0x50);
}

/** A note delayed by 0.3 steps that lasts one step, at 400 samples a step: it starts on sample
    120 and ends on sample 520, whatever the blocks are cut like. */
TEST (MidiMessageBridge, DelaysAndLengthsFallOnTheirExactSampleAtAnyBlockLength)
{
    // Covers blocks of a single sample, one block longer than the whole run, and an uneven cycle
    // whose borders fall in different places each time round.
    const std::vector<std::vector<int>> blockPatterns { { 100 }, { 1 }, { 64 }, { 512 }, { 2048 }, { 7, 130, 1, 333, 64 } };

    for (const auto& pattern : blockPatterns)
    {
        BridgeFixture f;
        f.bridge.schedule (sourceA, plainNoteKind, 60, 100, 1.0, 0.3);
        std::vector<std::pair<juce::int64, std::string>> events;

        // Goes well past the last expected sample, 520, so an extra or late event would be caught
        // as well.
        for (size_t block = 0; f.samplesDone < 1200; ++block)
        {
            const auto numSamples = pattern[block % pattern.size()];
            // Read before the block runs, because runBlock moves samplesDone on. In blocks of 100
            // the note-on is at 100 + 20 and the note-off at 500 + 20.
            const auto start = f.samplesDone;
            // Dividing by 400 keeps the tempo the same for any block length: 64 samples are 0.16
            // steps and 512 are 1.28.
            for (const auto metadata : f.runBlock (numSamples / 400.0, numSamples))
                events.emplace_back (start + metadata.samplePosition, metadata.getMessage().isNoteOn() ? "on" : "off");
        }

        const std::vector<std::pair<juce::int64, std::string>> expected { { 120, "on" }, { 520, "off" } };
        EXPECT_EQ (events, expected) << "blocks of " << pattern.front();
    }
}

struct FinishCounter : MidiMessageBridge::Listener
{
    explicit FinishCounter (NoteSourceTag s) : source (s) {}
    // The comparison adds 1 for the watched source and 0 for any other, so reports about other
    // sources are ignored.
    void sourceFinished (NoteSourceTag finished) override { count += (finished == source); }
    NoteSourceTag source;
    int count = 0;
};

/** The chordset play button: three filled slots one beat apart, watched until the end. */
TEST (MidiMessageBridge, DelayedChordsStartOnTheirBeatAndTheSourceFinishesOnce)
{
    BridgeFixture f;
    FinishCounter counter { sourceA };
    f.bridge.addListener (&counter);

    for (int slot = 0; slot < 3; ++slot)
        f.bridge.schedule (sourceA, chordTriggerKind, 60 + slot, 100, 4.0, 4.0 * slot);
    // Watched once its notes are queued, since a source without notes is reported after the next
    // block.
    f.bridge.watchSource (sourceA);

    // Half a step a block of 100 samples: a beat is 800 samples.
    std::vector<std::pair<juce::int64, std::string>> timeline;
    for (int block = 0; block < 64; ++block)
    {
        const auto start = f.samplesDone;
        for (const auto& event : describe (f.runBlock (0.5)))
            timeline.emplace_back (start, event);
        f.bridge.deliverFinishedSources();
        // The last chord ends on sample 2400, where block 24 begins. Up to block 22 no report may
        // arrive; the blocks after the end show that it comes once and is not repeated.
        if (block < 23)
        {
            EXPECT_EQ (counter.count, 0) << block;
        }
    }

    const std::vector<std::pair<juce::int64, std::string>> expected {
        // each chord cuts the one before; the last runs its four steps
        { 0, "on 60@0" },
        { 800, "off 60@0" },
        { 800, "on 61@0" },
        { 1600, "off 61@0" },
        { 1600, "on 62@0" },
        { 2400, "off 62@0" }
    };
    EXPECT_EQ (timeline, expected);
    EXPECT_EQ (counter.count, 1);
    // The counter is destroyed before the bridge, being declared after it, so the bridge must let
    // go of its pointer first.
    f.bridge.removeListener (&counter);
}

TEST (MidiMessageBridge, WatchingASourceWithNoNotesReportsItAfterTheNextBlock)
{
    BridgeFixture f;
    FinishCounter counter { sourceB };
    f.bridge.addListener (&counter);
    f.bridge.watchSource (sourceB);
    // No block has run yet, so the audio side has not looked at the source and there is nothing to
    // report.
    f.bridge.deliverFinishedSources();
    EXPECT_EQ (counter.count, 0);

    f.runBlock();
    f.bridge.deliverFinishedSources();
    EXPECT_EQ (counter.count, 1);
    f.bridge.removeListener (&counter);
}

/** The play button stopped and started again while the audio thread found the first run over:
    that report belongs to the first run, and the second run is reported when it ends. */
TEST (MidiMessageBridge, ARestartedSourceIsNotReportedForItsEarlierRun)
{
    BridgeFixture f;
    FinishCounter counter { sourceA };
    f.bridge.addListener (&counter);

    f.bridge.schedule (sourceA, chordTriggerKind, 60, 100, 4.0, 0.0);
    f.bridge.watchSource (sourceA);
    f.runBlock();

    f.bridge.silence (sourceA);
    f.runBlock(); // the audio thread finds the source silent and reports the first watch

    f.bridge.schedule (sourceA, chordTriggerKind, 62, 100, 1.0, 0.0);
    f.bridge.watchSource (sourceA);
    // The report of the first watch is still waiting here. It must be dropped, because the source
    // has been watched anew since it was made.
    f.bridge.deliverFinishedSources();
    EXPECT_EQ (counter.count, 0);

    // Eight blocks of 0.25 steps make two steps, enough for the second run's note of one step to
    // start and end.
    for (int block = 0; block < 8; ++block)
        f.runBlock();
    f.bridge.deliverFinishedSources();
    EXPECT_EQ (counter.count, 1);
    f.bridge.removeListener (&counter);
}

/** The chordset play button pressed over and over and long delayed chords, queued from the
    message thread while an audio thread runs blocks: every note either sounds and ends (alone, or
    with a note of its number starting at the same sample), or is refused and counted; none is
    left hanging, and the audio side never allocates. */
TEST (MidiMessageBridge, AFloodOfNotesWhileBlocksRunIsSoundedOrRefusedWithoutAllocating)
{
    NoteArrays notes;
    MidiMessageBridge bridge { notes };
    std::atomic<bool> messageThreadDone { false };
    // Plain integers are enough: only the audio thread changes them, and they are read after join.
    int noteOns = 0, noteOffs = 0;

    std::thread audioThread ([&]
                             {
        juce::MidiBuffer midi;
        // Gets the room for the events before counting begins, so that filling the buffer within a
        // block needs no allocation.
        midi.ensureSize ((size_t) NoteArrays::midiBytesPerBlock);

        for (;;)
        {
            // Read before the block, so a true value means that all requests were queued before it
            // ran. Read afterwards, the loop could stop with a late request still unhandled.
            const bool requestsComplete = messageThreadDone;
            midi.clear();
            // Counting covers the bridge's block alone and not the test's own work around it.
            countAllocations = true;
            test::runBridgeBlock (bridge, { 64, 0.5 / 64 }, midi);
            countAllocations = false;

            for (const auto metadata : midi)
                (metadata.getMessage().isNoteOn() ? noteOns : noteOffs) += 1;

            if (requestsComplete && notes.scheduled.isEmpty() && notes.sounding.isEmpty())
                break;

            std::this_thread::yield();
        } });

    const juce::Array<int> chord { 60, 64, 67, 71, 74, 77 };
    int scheduled = 0;
    for (int press = 0; press < 400; ++press)
    {
        // The address of an array element serves as the source tag, giving six play buttons in
        // turn. The array is const, so the addresses stay the same.
        const auto* playButton = &chord.getReference (press % chord.size());
        // Each press asks for 13 chords of six notes, 78 notes, the last chord starting 48 steps
        // later.
        for (int slot = 0; slot < 13; ++slot, scheduled += chord.size())
            bridge.scheduleChord (playButton, chordTriggerKind, chord, 100, 4.0, 4.0 * slot);

        // A delay of 256 steps is 512 blocks at half a step each, so these notes stay queued for
        // long and help to fill the list.
        bridge.schedule (sourceA, chordTriggerKind, 48 + press % 24, 100, 32.0, 256.0);
        ++scheduled;
    }
    messageThreadDone = true;
    audioThread.join();

    // Without a refusal the test would not have reached the limit and would say nothing about how
    // it is handled.
    EXPECT_GT (bridge.getRefusedNoteCount(), 0) << "the flood never reached the limit";
    // An upper bound and not an equality, as notes of one number that start on the same sample may
    // share a note-on.
    EXPECT_LE (noteOns + bridge.getRefusedNoteCount(), scheduled);
    EXPECT_GT (noteOns, 0);
    EXPECT_EQ (noteOffs, noteOns) << "a note-on without its note-off";
    EXPECT_EQ (countedAllocations.load(), 0) << "the audio side allocated";
}

} // namespace
