/*
 * Tests the step sequencer's timing, its order of steps and pages, its reaction to the host
 * transport, and its own clock. Notes are published into the playback sequence, the harness then
 * runs blocks while moving a simulated host position along, and the events or the reported page
 * and step are compared with computed values. Sixteen steps make a bar, and at 48 kHz a step lasts
 * 48000 * 15 / tempo samples. Where a test needs to recognise a step by its sound, step n plays
 * note 40 + n. State listeners are called from the message loop, never from inside a block.
 */
#include "ProcessorHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

using namespace chord_velvane;
using namespace chord_velvane::test;

namespace
{

constexpr juce::int64 samplesPerStep = 6000; // a sixteenth at 120 BPM and 48 kHz

/** How the host cuts its blocks: one length over and over, or an irregular cycle. */
struct BlockPattern
{
    const char* name;
    std::vector<int> lengths;
};

// The longest length is 2048, the block size the timing tests prepare the processor for. The
// irregular cycle moves the block borders to ever new places within the steps.
const BlockPattern blockPatterns[] = {
    { "64", { 64 } },
    { "512", { 512 } },
    { "2048", { 2048 } },
    { "irregular", { 512, 37, 1, 1024, 300, 2048, 7, 129 } },
};

/** Plays `samples` samples in blocks cut as the pattern says. */
void runFor (ProcessorHarness& h, const BlockPattern& pattern, juce::int64 samples)
{
    for (size_t block = 0; h.samplesDone < samples; ++block)
        h.runBlock (pattern.lengths[block % pattern.lengths.size()]);
}

/** Steps 0, 1, 5 and 14 with gates of 1, 3, 2 and 1 steps, then the same again in the next bar:
    every note-on on the sample where its sixteenth begins, every note-off exactly its gate
    later, whether the host or the sequencer's own clock runs it, whatever the block lengths. */
TEST (SequencerTiming, StepsAndGatesFallOnTheirExactSampleAtAnyBlockLength)
{
    const std::vector<std::pair<int, int>> stepsAndGates { { 0, 1 }, { 1, 3 }, { 5, 2 }, { 14, 1 } };

    for (const auto& pattern : blockPatterns)
    {
        for (const bool hostRuns : { true, false })
        {
            SCOPED_TRACE (std::string (pattern.name) + (hostRuns ? ", host" : ", own clock"));
            ProcessorHarness h (2048);
            for (const auto& [step, gate] : stepsAndGates)
                h.addStepNote (0, step, 40 + step, 100, gate);

            if (hostRuns)
                h.hostPlays (120.0);
            else
                h.state().setPlayRequested (true);
            runFor (h, pattern, 2 * 16 * samplesPerStep);

            std::vector<TimedEvent> expected;
            for (int bar = 0; bar < 2; ++bar)
                for (const auto& [step, gate] : stepsAndGates)
                {
                    // For example, step 5 in the second bar starts at (16 + 5) * 6000 = 126000,
                    // and with a gate of 2 it ends at 138000.
                    const auto start = (bar * 16 + step) * samplesPerStep;
                    expected.push_back ({ start, true, 40 + step, 100 });
                    if (start + gate * samplesPerStep < 2 * 16 * samplesPerStep)
                        expected.push_back ({ start + gate * samplesPerStep, false, 40 + step, 0 });
                }
            // At the same sample a note-off sorts before a note-on, because false is less than
            // true. This happens at sample 6000, where step 0 ends as step 1 begins. The played
            // events are sorted by the same rule, so the order within one sample isn't tested.
            std::sort (expected.begin(), expected.end(), [] (const auto& a, const auto& b)
                       { return std::tie (a.sample, a.on, a.note) < std::tie (b.sample, b.on, b.note); });

            std::vector<TimedEvent> played;
            // With blocks of 2048 the run takes 94 blocks and ends at 192512, 512 samples past the
            // two bars, so events of a third bar have to be left out.
            for (const auto& event : h.allEvents)
                if (event.sample < 2 * 16 * samplesPerStep)
                    played.push_back (event);
            std::sort (played.begin(), played.end(), [] (const auto& a, const auto& b)
                       { return std::tie (a.sample, a.on, a.note) < std::tie (b.sample, b.on, b.note); });
            EXPECT_EQ (played, expected);
        }
    }
}

/** A step shorter than a block: at 2048-sample blocks and 300 BPM (2400 samples a step) with a
    gate of 0, notes start and end inside one block, each at its own sample. */
TEST (SequencerTiming, NotesStartingAndEndingInsideOneBlockNeitherHangNorMerge)
{
    ProcessorHarness h (2048);
    // All steps use the same pitch, so a note that was not ended before the next one would show up
    // as a missing or shifted event.
    for (int step = 0; step < 16; ++step)
        h.addStepNote (0, step, 60, 100, 0);
    h.hostPlays (300.0);
    // 20 blocks are 40960 samples, a little over 17 steps, which covers the 16 checked below.
    h.runBlocks (20);

    const auto ons = h.noteOns();
    const auto offs = h.noteOffs();
    ASSERT_GE (ons.size(), 16u);
    // One note-off fewer is accepted, since the last note may still be sounding when the run ends.
    ASSERT_GE (offs.size(), ons.size() - 1);
    for (size_t i = 0; i < 16; ++i)
    {
        EXPECT_EQ (ons[i].sample, (juce::int64) i * 2400);
        EXPECT_EQ (offs[i].sample, (juce::int64) i * 2400 + 1); // a gate of 0 still sounds one sample
    }
}

TEST (SequencerTiming, ATempoChangeTakesEffectFromTheBlockThatReportsIt)
{
    ProcessorHarness h (1000);
    for (int step = 0; step < 16; ++step)
        h.addStepNote (0, step, 40 + step);
    h.hostPlays (120.0);
    h.runBlocks (12); // steps 0 and 1 at 0 and 6000; the host is at step 2 after 12000 samples

    h.hostPlays (240.0, 1.0); // from here on 3000 samples a step: step 3 begins 3000 later
    // Seven blocks of 1000 samples end at 19000, after the starts at 15000 and 18000 but before
    // the next one at 21000.
    h.runBlocks (7);

    std::vector<juce::int64> starts;
    for (const auto& on : h.noteOns())
        starts.push_back (on.sample);
    EXPECT_EQ (starts, (std::vector<juce::int64> { 0, 6000, 12000, 15000, 18000 }));
}

TEST (SequencerTiming, PlayStartedMidStepPlaysTheStepUnderThePlayHeadAtOnce)
{
    for (const auto& pattern : blockPatterns)
    {
        SCOPED_TRACE (pattern.name);
        ProcessorHarness h (2048);
        for (int step = 0; step < 16; ++step)
            h.addStepNote (0, step, 40 + step);
        // A quarter note has four steps, so position 2.625 is step 10.5, and step 11 follows after
        // half a step, 3000 samples later.
        h.hostPlays (120.0, 2.625); // step 10, halfway through it
        runFor (h, pattern, samplesPerStep);

        const auto ons = h.noteOns();
        // Exactly two, because step 12 would begin at sample 9000 and none of the patterns runs
        // that far.
        ASSERT_EQ (ons.size(), 2u);
        EXPECT_EQ (ons[0].sample, 0);
        EXPECT_EQ (ons[0].note, 40 + 10);
        EXPECT_EQ (ons[1].sample, samplesPerStep / 2);
        EXPECT_EQ (ons[1].note, 40 + 11);
    }
}

//==============================================================================
/** Runs the host from song start with one step per block and lists (page, step) as played. */
struct OrderCase
{
    const char* name;
    int pageCount;
    int direction;
    bool reverse;
    bool switchBack;
    double startQuarterNote;
    std::vector<std::pair<int, int>> expected; // (page, step) of the first steps played
};

void PrintTo (const OrderCase& c, std::ostream* os) { *os << c.name; }

class SequencerOrder : public ::testing::TestWithParam<OrderCase>
{
};

TEST_P (SequencerOrder, VisitsPagesAndStepsInOrder)
{
    const auto& c = GetParam();
    // With blocks of exactly one step, each block plays one new step, and the page and step read
    // after it are that step's.
    ProcessorHarness h ((int) samplesPerStep);
    h.setPageCount (c.pageCount);
    auto& direction = h.processor.getInstanceGraph().runningDirectionModeManager;
    direction.setDirection (c.direction);
    // Reverse and switch-back are toggles that start switched off, so each is called only when the
    // case wants it on.
    if (c.reverse)
        direction.toggleReverse();
    if (c.switchBack)
        direction.toggleSwitchBack();

    h.hostPlays (120.0, c.startQuarterNote);
    std::vector<std::pair<int, int>> played;
    for (size_t i = 0; i < c.expected.size(); ++i)
    {
        h.runBlock();
        played.emplace_back (h.state().getPlayingPage(), h.state().getPlayingStep());
    }
    EXPECT_EQ (played, c.expected);
}

// Builds whole bars, one for each page in the list. With the flag set, the third and fourth bar of
// each group of four run from 15 down to 0; bars are counted from 0, hence the remainders 2 and 3.
std::vector<std::pair<int, int>> bars (std::initializer_list<int> pages, bool backwardsInBars34 = false)
{
    std::vector<std::pair<int, int>> result;
    int bar = 0;
    for (auto page : pages)
    {
        const auto backwards = backwardsInBars34 && (bar % 4 == 2 || bar % 4 == 3);
        for (int i = 0; i < 16; ++i)
            result.emplace_back (page, backwards ? 15 - i : i);
        ++bar;
    }
    return result;
}

std::vector<std::pair<int, int>> steps (int page, std::initializer_list<int> stepList)
{
    std::vector<std::pair<int, int>> result;
    for (auto s : stepList)
        result.emplace_back (page, s);
    return result;
}

// The steps form a grid of four rows of four, so direction 1 runs down the columns: 0, 4, 8, 12,
// 1, 5 and so on. Starting at quarter note 2 means entry 8 of that order, which is step 2; after
// the eight entries left, page 1 begins. Reversed, the order starts from its end with 15, 11, 7.
// Quarter note 16 is 64 steps or four bars in, where the page pattern 0, 1, 1, 0 starts over.
const OrderCase orderCases[] = {
    { "OnePageRightPlaysZeroToFifteenTwice", 1, 0, false, false, 0.0, bars ({ 0, 0 }) },
    { "TwoPagesSwitchBackPlay0110AndRunBackInBarsThreeAndFour", 2, 0, false, true, 0.0,
      bars ({ 0, 1, 1, 0, 0, 1, 1, 0 }, true) },
    { "ThreePagesReversedPlay210", 3, 0, true, false, 0.0,
      []
      { auto r = bars ({ 2, 1, 0, 2 }); for (auto& p : r) p.second = 15 - p.second; return r; }() },
    { "DownReversedStartsAt15Then11", 1, 1, true, false, 0.0, steps (0, { 15, 11, 7, 3, 14, 10 }) },
    { "Clockwise", 1, 2, false, false, 0.0, steps (0, { 0, 1, 2, 3, 7, 11, 15, 14, 13, 12, 8, 4, 5, 6, 10, 9 }) },
    { "CounterClockwise", 1, 3, false, false, 0.0, steps (0, { 0, 4, 8, 12, 13, 14, 15, 11, 7, 3, 2, 1, 5, 9, 10, 6 }) },
    { "HostStartAtQuarterNote2PlaysOrderEntry8First", 2, 1, false, false, 2.0, { { 0, 2 }, { 0, 6 }, { 0, 10 }, { 0, 14 }, { 0, 3 }, { 0, 7 }, { 0, 11 }, { 0, 15 }, { 1, 0 } } },
    { "HostStartInBarFiveWithSwitchBackBeginsOnTheFirstPage", 2, 0, false, true, 16.0, steps (0, { 0, 1, 2 }) },
};

INSTANTIATE_TEST_SUITE_P (Sequencer, SequencerOrder, ::testing::ValuesIn (orderCases),
                          [] (const auto& testInfo)
                          { return std::string (testInfo.param.name); });

TEST (SequencerTransport, AHostLoopingBackStartsANewBar)
{
    ProcessorHarness h ((int) samplesPerStep);
    h.setPageCount (2);
    h.hostPlays (120.0);
    h.runBlocks (20); // page 0, then page 1 from step 16
    EXPECT_EQ (h.state().getPlayingPage(), 1);

    // Only the musical position jumps back. The sample time the harness reports keeps rising, so
    // the new bar has to be recognised from the quarter notes.
    h.hostPlays (120.0, 0.0); // the host loops back to the song start
    h.runBlock();
    EXPECT_EQ (h.state().getPlayingPage(), 0);
    EXPECT_EQ (h.state().getPlayingStep(), 0);
}

//==============================================================================
TEST (SequencerTransport, TempoZeroHoldsTheStepAndTheNotes)
{
    ProcessorHarness h;
    h.addStepNote (0, 0, 60, 100, 1);
    h.addStepNote (0, 1, 62, 100, 1);
    h.hostPlays (0.0);
    // These 102400 samples would be 17 steps at 120 BPM. At tempo zero the position stays where it
    // is, so step 1 never starts and the note of step 0 gets no note-off.
    h.runBlocks (200);

    const std::vector<TimedEvent> onlyTheFirstNote { { 0, true, 60, 100 } };
    EXPECT_EQ (h.allEvents, onlyTheFirstNote);
    EXPECT_EQ (h.state().getPlayingStep(), 0);
    EXPECT_DOUBLE_EQ (h.processor.getInstanceGraph().timing.tempoBpm, 0.0);
}

TEST (SequencerTransport, AHostThatStopsReportingAPositionLeavesTheSequencerRunningFree)
{
    ProcessorHarness h;
    h.hostPlays (120.0);
    h.runBlocks (12); // into step 1
    ASSERT_TRUE (h.state().isHostPlaying());
    const auto stepBefore = h.state().getStepCounter();

    h.hostReportsNothing();
    // 12 blocks are 6144 samples, just into step 1, and 24 more bring the total to 18432, into
    // step 3. The own clock runs at its default of 120 BPM, so the counter goes on without a jump.
    h.runBlocks (24);
    EXPECT_FALSE (h.state().isHostPlaying());
    EXPECT_TRUE (h.state().isPlaying());
    EXPECT_EQ (h.state().getStepCounter(), stepBefore + 2);
}

TEST (SequencerTransport, HostStopEndsSequencerNotesAndForgetsThePosition)
{
    ProcessorHarness h;
    h.addStepNote (0, 0, 60, 100, 8);
    // This note is scheduled under another source, so stopping the sequencer must not end it.
    h.processor.getInstanceGraph().midiMessageBridge.schedule (&h, plainNoteKind, 72, 100, -1.0, 0.0); // not ours
    h.hostPlays (120.0);
    h.runBlocks (5);

    h.hostStops();
    const auto events = h.runBlock();
    // The gate of 8 steps would last until sample 48000. The stop ends the note early, at the
    // first sample of the block that reports it.
    const std::vector<TimedEvent> sequencerNoteEnds { { 5 * 512, false, 60, 0 } };
    EXPECT_EQ (events, sequencerNoteEnds);
    EXPECT_FALSE (h.state().isPlaying());
    EXPECT_FALSE (h.state().isPlayRequested());
    // -1 stands for no step and no page while nothing is playing.
    EXPECT_EQ (h.state().getPlayingStep(), -1);
    EXPECT_EQ (h.state().getPlayingPage(), -1);

    h.runBlocks (30); // the keyboard's held note is left alone
    EXPECT_EQ (h.noteOffs().size(), 1u);
}

TEST (SequencerTransport, PlayButtonStartsAndStopsWhileTheHostIsStopped)
{
    ProcessorHarness h;
    h.addStepNote (0, 0, 60, 100, 16);
    h.state().setPlayRequested (true);
    h.runBlock();
    EXPECT_TRUE (h.state().isPlaying());
    EXPECT_EQ (h.noteOns().size(), 1u);

    h.state().setPlayRequested (false);
    const auto events = h.runBlock();
    // The note still had most of its 16 steps to go, so this one event is the note-off caused by
    // the stop.
    ASSERT_EQ (events.size(), 1u);
    EXPECT_FALSE (events[0].on);
    EXPECT_FALSE (h.state().isPlaying());
}

TEST (SequencerTransport, ListenersHearOfChangesOnTheMessageThread)
{
    struct Recorder : SequenceStateManager::Listener
    {
        std::vector<std::string> calls;
        void hostPlayingChanged (bool b) override { calls.push_back (std::string ("host ") + (b ? "1" : "0")); }
        void playingChanged (bool b) override { calls.push_back (std::string ("playing ") + (b ? "1" : "0")); }
        void stepCounterChanged (int c) override { calls.push_back ("counter " + std::to_string (c)); }
        void playingStepChanged (int s) override { calls.push_back ("step " + std::to_string (s)); }
        void recordingChanged (bool b) override { calls.push_back (std::string ("recording ") + (b ? "1" : "0")); }
    };

    ProcessorHarness h;
    Recorder recorder;
    h.state().addListener (&recorder);
    h.processor.getInstanceGraph().runningDirectionModeManager.setDirection (1);
    h.hostPlays (120.0);
    h.runBlock();
    EXPECT_TRUE (recorder.calls.empty()); // nothing is called from the audio callback
    // An EXPECT and not an ASSERT, so that the test goes on to remove the listener even if the
    // wait fails.
    EXPECT_TRUE (runMessageLoopUntil ([&] { return recorder.calls.size() >= 4; }));

    // The order is part of the test: the transport flags come first, then the counter, then the
    // step derived from it.
    const std::vector<std::string> expected { "host 1", "playing 1", "counter 0", "step 0" };
    EXPECT_EQ (recorder.calls, expected);

    recorder.calls.clear();
    h.hostStops();
    h.runBlock();
    EXPECT_TRUE (runMessageLoopUntil ([&] { return recorder.calls.size() >= 4; }));
    const std::vector<std::string> afterStop { "host 0", "playing 0", "counter -1", "step -1" };
    EXPECT_EQ (recorder.calls, afterStop);
    // The recorder is destroyed before the harness, whose destructor still dispatches pending
    // messages, so it has to be removed here.
    h.state().removeListener (&recorder);
}


//==============================================================================
/** The own clock (the Standalone app's tempo field) sets the tempo where the host reports
    none: steps of 48000 * 15 / tempo samples, the tempo kept inside 40..240 BPM. */
struct OwnClockCase
{
    const char* name;
    double tempoAsked;
    double tempoPlayed;
};

void PrintTo (const OwnClockCase& c, std::ostream* os) { *os << c.name; }

class SequencerOwnClock : public ::testing::TestWithParam<OwnClockCase>
{
};

// Tempos outside the range are moved to the nearer limit, while a value that is not a number is
// ignored and leaves the default of 120.
const OwnClockCase ownClockCases[] = {
    { "Slowest", 40.0, 40.0 },
    { "Ninety", 90.0, 90.0 },
    { "Fastest", 240.0, 240.0 },
    { "BelowTheRange", 10.0, 40.0 },
    { "AboveTheRange", 1000.0, 240.0 },
    { "NotANumberKeepsTheDefault", std::nan (""), 120.0 },
};

TEST_P (SequencerOwnClock, StepsLastAsLongAsTheTempoSays)
{
    const auto& c = GetParam();
    ProcessorHarness h;
    for (int step = 0; step < 16; ++step)
        h.addStepNote (0, step, 40 + step);
    // The own clock only sets the tempo when the host gives no position, so the host has to go
    // silent first.
    h.hostReportsNothing();
    h.processor.setOwnClockTempo (c.tempoAsked);
    EXPECT_DOUBLE_EQ (h.processor.getOwnClockTempo(), c.tempoPlayed);

    h.state().setPlayRequested (true);
    const auto stepLength = ProcessorHarness::sampleRate * 15.0 / c.tempoPlayed;
    // Aims for the middle of step 3. At 240 BPM a step is 3000 samples, so 10500 samples round up
    // to 21 blocks or 10752. Rounding adds less than one block of 512, which is under half of even
    // the shortest step, so step 4 is not reached.
    const auto blocks = (int) std::ceil (3.5 * stepLength / 512.0);
    h.runBlocks (blocks);

    EXPECT_DOUBLE_EQ (h.processor.getInstanceGraph().timing.tempoBpm, c.tempoPlayed);
    // Step 0 at once, then one step each time a whole step has passed: steps 0..3.
    EXPECT_EQ (h.noteOns().size(), 4u);
}

INSTANTIATE_TEST_SUITE_P (Sequencer, SequencerOwnClock, ::testing::ValuesIn (ownClockCases),
                          [] (const auto& testInfo)
                          { return std::string (testInfo.param.name); });

TEST (SequencerOwnClockTempo, GivesWayToTheHostsTempo)
{
    ProcessorHarness h;
    // The two tempos differ from each other and from the default of 120, so the value read back
    // shows which source is in charge.
    h.processor.setOwnClockTempo (60.0);
    h.hostPlays (150.0);
    h.runBlocks (2);
    EXPECT_DOUBLE_EQ (h.processor.getInstanceGraph().timing.tempoBpm, 150.0);

    // Once the host reports nothing, the own clock's tempo takes over again.
    h.hostReportsNothing();
    h.runBlock();
    EXPECT_DOUBLE_EQ (h.processor.getInstanceGraph().timing.tempoBpm, 60.0);
}

} // namespace
