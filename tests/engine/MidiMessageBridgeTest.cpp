/*
 * Tests the bridge that turns scheduled notes into MIDI events, block by block. Notes are queued
 * with a source tag, a kind, a length and a delay in steps; a block then starts the due notes,
 * stops the finished ones and adds the new ones to the sounding list, all under one lock. Most
 * tests run these phases on the test thread through BridgeFixture and compare the events as text.
 * The last test runs them on a second thread while notes are being queued, and uses the replaced
 * operator new to check that nothing is allocated under the lock.
 */
#include "engine/MidiMessageBridge.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <thread>
#include <vector>

// Counts the allocations a thread makes while it has asked for them to be counted; the note
// bridge must make none while it holds the note lock. (GCC takes the replaced pair for a
// mismatched one.)
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace
{
// Thread-local, so one thread can switch counting on without including what other threads allocate
// at the same time. The total is shared and atomic, because it is written on the audio thread and
// read on the test thread.
thread_local bool countAllocations = false;
std::atomic<int> countedAllocations { 0 };
} // namespace

// Replaces the global operator new for the whole program, so it must behave like the standard one
// when counting is off: a request for zero bytes still yields a unique non-null pointer, hence
// malloc (1), and failure throws.
void* operator new (std::size_t size)
{
    if (countAllocations)
        ++countedAllocations;

    if (auto* memory = std::malloc (size == 0 ? 1 : size))
        return memory;

    throw std::bad_alloc();
}

// The memory comes from malloc, so the plain and the sized form must both return it with free.
void operator delete (void* memory) noexcept { std::free (memory); }
void operator delete (void* memory, std::size_t) noexcept { std::free (memory); }

using namespace chord_velvane;

namespace
{

/** One MIDI event as "on 60@1" / "off 60@0". */
std::vector<std::string> describe (const juce::MidiBuffer& midi)
{
    // Events come out in order of sample position. Note-offs are expected at sample 0 and note-ons
    // at sample 1, so a retriggered note ends before it starts again within the same block.
    std::vector<std::string> events;
    for (const auto metadata : midi)
    {
        const auto message = metadata.getMessage();
        EXPECT_EQ (message.getChannel(), 1);
        const auto kind = message.isNoteOn() ? "on " : message.isNoteOff() ? "off "
                                                                           : "other ";
        events.push_back (kind + std::to_string (message.getNoteNumber()) + "@" + std::to_string (metadata.samplePosition));
    }
    return events;
}

using Events = std::vector<std::string>;

/** Drives the bridge's audio-thread phases the way processBlock does. */
struct BridgeFixture
{
    // Declared before the bridge, which is constructed from it; members are initialised in
    // declaration order.
    NoteArrays notes;
    MidiMessageBridge bridge { notes };
    // Carries the notes started in a block from startDueNotes to appendNewSoundingNotes.
    NewSoundingNotes newSoundingNotes { NoteArrays::maxNewSoundingNotesPerBlock };

    Events runBlock (double blockSteps = 0.25)
    {
        juce::MidiBuffer midi;
        // Held across all three phases, so notes queued by another thread cannot slip in between
        // them. The new notes are appended after stopFinishedNotes, which keeps them from being
        // counted down in the block they start in.
        const juce::SpinLock::ScopedLockType lock (notes.lock);
        bridge.startDueNotes (midi, blockSteps, newSoundingNotes);
        bridge.stopFinishedNotes (midi, blockSteps);
        bridge.appendNewSoundingNotes (newSoundingNotes);
        return describe (midi);
    }
};

// Three separate objects give three different addresses. A source is identified by its address;
// the value 0 plays no part.
const int tagA = 0, tagB = 0, keyboardTag = 0;
const void* const sourceA = &tagA;
const void* const sourceB = &tagB;
const void* const keyboard = &keyboardTag;

// One scenario of two consecutive blocks with the calls made before each. beforeSecondBlock may be
// null, meaning that nothing happens between them.
struct BridgeCase
{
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
    if (c.beforeSecondBlock)
        c.beforeSecondBlock (f.bridge);
    EXPECT_EQ (f.runBlock(), c.secondBlock);
}

// The last two arguments of schedule are length and delay in steps. A length of -1.0 holds the
// note until something else ends it, so a held note gives no event in the second block.
const BridgeCase bridgeCases[] = {
    { "ChordTriggerStartsAtSampleOneAndIsHeld",
      [] (auto& b)
      { b.schedule (sourceA, chordTriggerKind, 60, 100, -1.0, 0.0); },
      { "on 60@1" },
      nullptr,
      {} },
    { "ReleaseSendsNoteOffAtSampleZero",
      [] (auto& b)
      { b.schedule (sourceA, chordTriggerKind, 60, 100, -1.0, 0.0); },
      { "on 60@1" },
      [] (auto& b)
      { b.release (sourceA); },
      { "off 60@0" } },
    { "RetriggerInOneBlockIsOffThenOn",
      [] (auto& b)
      { b.schedule (sourceA, plainNoteKind, 64, 90, -1.0, 0.0); },
      { "on 64@1" },
      [] (auto& b)
      { b.schedule (sourceB, plainNoteKind, 64, 90, -1.0, 0.0); },
      { "off 64@0", "on 64@1" } },
    { "SecondChordCutsTheFirst",
      [] (auto& b)
      { b.schedule (sourceA, chordTriggerKind, 60, 100, -1.0, 0.0);
                     // Notes due in the same block are expected in reverse order of scheduling,
                     // here 64 before 60.
                     b.schedule (sourceA, chordTriggerKind, 64, 100, -1.0, 0.0); },
      { "on 64@1", "on 60@1" },
      [] (auto& b)
      { b.schedule (sourceB, chordTriggerKind, 64, 100, -1.0, 0.0);
                     // 64 belongs to both chords, so it is ended at sample 0 and struck again at
                     // sample 1, while 60 only ends and 67 only starts.
                     b.schedule (sourceB, chordTriggerKind, 67, 100, -1.0, 0.0); },
      { "off 60@0", "off 64@0", "on 67@1", "on 64@1" } },
    { "PlainNoteIsNotCutByAChordTrigger",
      [] (auto& b)
      { b.schedule (keyboard, plainNoteKind, 50, 100, -1.0, 0.0); },
      { "on 50@1" },
      [] (auto& b)
      { b.schedule (sourceA, chordTriggerKind, 60, 100, -1.0, 0.0); },
      { "on 60@1" } },
    { "ReleaseOfNotesStillScheduledLeavesThemHeld",
      [] (auto& b)
      { b.schedule (sourceA, chordTriggerKind, 60, 100, -1.0, 1.0); b.release (sourceA); },
      {},
      nullptr,
      {} },
    { "CancelRemovesOnlyThatSourcesScheduledNotes",
      [] (auto& b)
      { b.schedule (sourceA, plainNoteKind, 60, 100, -1.0, 0.0);
                     b.schedule (sourceB, plainNoteKind, 62, 100, -1.0, 0.0);
                     b.cancel (sourceA); },
      { "on 62@1" },
      nullptr,
      {} },
    { "SendNoteOffProducesANoteOffInTheNextBlock",
      [] (auto& b)
      { b.sendNoteOff (keyboard, 55); },
      { "off 55@0" },
      nullptr,
      {} },
    { "VelocityUsesTheLowByteClampedTo127",
      [] (auto& b)
      { b.schedule (sourceA, plainNoteKind, 60 + 128, 0x1ff, -1.0, 0.0); },
      { "on 60@1" },
      nullptr,
      {} },
};

// The case name becomes part of the test name, so it has to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P (MidiMessageBridge, BridgePhases, ::testing::ValuesIn (bridgeCases),
                          [] (const auto& testInfo)
                          { return std::string (testInfo.param.name); });

TEST (MidiMessageBridge, VelocityByteIsClampedAndNumberMasked)
{
    // Note 200 is masked to 72. Of 0x1ff the low byte is 255, which is clamped to 127; of 0x150 it
    // is 0x50, or 80, which passes unchanged.
    const auto on = MidiMessageBridge::makeNoteOn (200, 0x1ff);
    EXPECT_EQ (on.getNoteNumber(), 200 & 0x7f);
    EXPECT_EQ (on.getVelocity(), 127);
    EXPECT_EQ (MidiMessageBridge::makeNoteOn (60, 0x150).getVelocity(), 0x50);
}

TEST (MidiMessageBridge, LengthCountsDownInSteps)
{
    BridgeFixture f;
    f.bridge.schedule (sourceA, plainNoteKind, 60, 100, 1.0, 0.0);
    EXPECT_EQ (f.runBlock (0.25), Events { "on 60@1" });
    // The new note is first counted down in the next block: 1.0 - 4 * 0.25 reaches 0 in block 5.
    for (int block = 0; block < 3; ++block)
        EXPECT_TRUE (f.runBlock (0.25).empty()) << block;
    EXPECT_EQ (f.runBlock (0.25), Events { "off 60@0" });
}

/** The chordset play button: three filled slots one beat apart, watched until the end. */
TEST (MidiMessageBridge, DelayedChordsStartOnTheirBeatAndTheSourceFinishesOnce)
{
    struct FinishCounter : MidiMessageBridge::Listener
    {
        int finished = 0;
        void sourceFinished (NoteSourceTag source) override { finished += (source == sourceA); }
    };

    BridgeFixture f;
    FinishCounter counter;
    f.bridge.addListener (&counter);

    // Notes 60, 61 and 62 get delays of 0, 4 and 8 steps. At 0.5 steps a block, 4 steps have
    // passed by the end of block 7 and 8 by the end of block 15, so the notes start in those
    // blocks. The first note's own length would run until block 8, but the next chord cuts it in
    // block 7.
    for (int slot = 0; slot < 3; ++slot)
        f.bridge.schedule (sourceA, chordTriggerKind, 60 + slot, 100, 4.0, 4.0 * slot);
    // Called after scheduling, because a watched source without notes is reported as finished
    // straight away.
    f.bridge.watchSource (sourceA);

    std::vector<std::pair<int, std::string>> timeline;
    for (int block = 0; block < 64; ++block)
    {
        for (const auto& event : f.runBlock (0.5))
            timeline.emplace_back (block, event);
        if (block == 0)
        {
            test::dispatchPendingMessages (10);
            EXPECT_EQ (counter.finished, 0);
        }
    }

    const std::vector<std::pair<int, std::string>> expected {
        // each chord cuts the one before; the last runs its four steps
        { 0, "on 60@1" },
        { 7, "off 60@0" },
        { 7, "on 61@1" },
        { 15, "off 61@0" },
        { 15, "on 62@1" },
        { 23, "off 62@0" }
    };
    EXPECT_EQ (timeline, expected);

    // The second call checks that a finished source is reported once and then no longer watched.
    f.bridge.checkFinishedSources();
    f.bridge.checkFinishedSources();
    test::dispatchPendingMessages (10);
    EXPECT_EQ (counter.finished, 1);
    // The counter is destroyed before the fixture, so the bridge must let go of its pointer first.
    f.bridge.removeListener (&counter);
}

TEST (MidiMessageBridge, WatchingASourceWithNoNotesReportsItAtOnce)
{
    struct FinishCounter : MidiMessageBridge::Listener
    {
        int finished = 0;
        void sourceFinished (NoteSourceTag) override { ++finished; }
    };

    BridgeFixture f;
    FinishCounter counter;
    f.bridge.addListener (&counter);
    f.bridge.watchSource (sourceB);
    // The test never calls checkFinishedSources() here; the report has to arrive through the
    // message loop.
    EXPECT_TRUE (test::runMessageLoopUntil ([&]
                                            { return counter.finished == 1; }));
    f.bridge.removeListener (&counter);
}

/** The chordset play button pressed over and over and long delayed chords, queued from the
    message thread while an audio thread runs blocks: every note either sounds and ends, or is
    refused and counted; none is left hanging, and nothing allocates under the lock. */
TEST (MidiMessageBridge, AFloodOfNotesWhileBlocksRunIsSoundedOrRefusedWithoutAllocatingUnderTheLock)
{
    NoteArrays notes;
    MidiMessageBridge bridge { notes };
    std::atomic<bool> messageThreadDone { false };
    // Plain ints are enough: the audio thread alone changes them, and the test reads them after
    // join().
    int noteOns = 0, noteOffs = 0;

    auto allNotesOver = [&notes]
    {
        // The message thread changes these arrays too, so they are read under the lock. The spin
        // lock is not re-entrant, so this must not be called while the same thread already holds
        // it.
        const juce::SpinLock::ScopedLockType lock (notes.lock);
        return notes.scheduled.isEmpty() && notes.sounding.isEmpty();
    };

    std::thread audioThread ([&]
                             {
        NewSoundingNotes newSoundingNotes { NoteArrays::maxNewSoundingNotesPerBlock };
        juce::MidiBuffer midi;
        // Reserves the space before any lock is taken, so that adding events does not have to grow
        // the buffer; clear() keeps the storage.
        midi.ensureSize ((size_t) NoteArrays::midiBytesPerBlock);

        // The flag is tested first: once it is set no more notes arrive, so empty arrays then mean
        // the work is really over.
        while (!(messageThreadDone && allNotesOver()))
        {
            midi.clear();
            {
                const juce::SpinLock::ScopedLockType lock (notes.lock);
                countAllocations = true;
                bridge.startDueNotes (midi, 0.5, newSoundingNotes);
                bridge.stopFinishedNotes (midi, 0.5);
                bridge.appendNewSoundingNotes (newSoundingNotes);
                countAllocations = false;
            }

            for (const auto metadata : midi)
                (metadata.getMessage().isNoteOn() ? noteOns : noteOffs) += 1;

            std::this_thread::yield();
        } });

    const juce::Array<int> chord { 60, 64, 67, 71, 74, 77 };
    int scheduled = 0;
    for (int press = 0; press < 400; ++press)
    {
        // The address of a chord element serves as the source tag, giving six different sources in
        // rotation.
        const auto* playButton = &chord.getReference (press % chord.size());
        // A press queues 13 slots of 6 notes, 78 in all, and the single note below makes 79. Over
        // 400 presses that is 31600 notes.
        for (int slot = 0; slot < 13; ++slot, scheduled += chord.size())
            bridge.scheduleChord (playButton, chordTriggerKind, chord, 100, 4.0, 4.0 * slot);

        bridge.schedule (sourceA, chordTriggerKind, 48 + press % 24, 100, 32.0, 256.0);
        ++scheduled;
    }
    // Set after the last note is queued; any earlier and the audio thread could stop with notes
    // still to come.
    messageThreadDone = true;
    audioThread.join();

    // Without a refusal the limit would not have been exercised, and the balance checked next
    // would say nothing about refused notes.
    EXPECT_GT (bridge.getRefusedNoteCount(), 0) << "the flood never reached the limit";
    EXPECT_EQ (noteOns + bridge.getRefusedNoteCount(), scheduled) << "a note neither sounded nor was refused";
    EXPECT_EQ (noteOffs, noteOns) << "a note-on without its note-off";
    EXPECT_EQ (countedAllocations.load(), 0) << "allocated while holding the note lock";
}

} // namespace
