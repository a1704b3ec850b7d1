#include "ProcessorHarness.h"

#include <gtest/gtest.h>

using namespace chord_velvane;
using namespace chord_velvane::test;

namespace
{

constexpr juce::int64 samplesPerStep = 6000; // a sixteenth at 120 BPM and 48 kHz

TEST (SequencerTiming, AStepLasts6000SamplesThatIs11Or12BlocksOf512)
{
    ProcessorHarness h;
    for (int step = 0; step < 16; ++step)
        h.addStepNote (0, step, 40 + step);

    h.state().setPlayRequested (true); // free-running on the sequencer's own clock
    h.runBlocks (12 * 16 + 4);

    const auto ons = h.noteOns();
    ASSERT_GE (ons.size(), 16u);
    for (int step = 0; step < 16; ++step)
    {
        EXPECT_EQ (ons[(size_t) step].note, 40 + step);
        // step k begins in the block whose end first reaches k * 6000 samples
        const auto expectedBlock = (step * samplesPerStep + 511) / 512 - (step == 0 ? 0 : 1);
        EXPECT_EQ (ons[(size_t) step].sample, expectedBlock * 512 + 1) << "step " << step;
        if (step > 0)
        {
            const auto blocks = (ons[(size_t) step].sample - ons[(size_t) step - 1].sample) / 512;
            EXPECT_TRUE (blocks == 11 || blocks == 12) << blocks;
        }
    }
}

TEST (SequencerTiming, HostNotesOnSteps0And4SoundAtTheirSamplesAndEndAfterTheirGate)
{
    ProcessorHarness h;
    h.addStepNote (0, 0, 60, 90, 2);
    h.addStepNote (0, 4, 64, 110, 1);
    h.hostPlays (120.0);
    h.runBlocks (60);

    // Host mode: step k starts in the first block that begins at or after k * 6000 samples.
    const std::vector<TimedEvent> expectedOns { { 1, true, 60, 90 }, { 47 * 512 + 1, true, 64, 110 } };
    EXPECT_EQ (h.noteOns(), expectedOns);
    EXPECT_EQ (h.noteOns()[1].velocity, 110);

    const auto offs = h.noteOffs();
    ASSERT_EQ (offs.size(), 2u);
    // A note-off leaves at sample 0 of the first block after its gate has run out.
    EXPECT_EQ (offs[0].note, 60);
    EXPECT_GE (offs[0].sample, 2 * samplesPerStep);
    EXPECT_LT (offs[0].sample, 2 * samplesPerStep + 512);
    EXPECT_EQ (offs[1].note, 64);
    EXPECT_GE (offs[1].sample - expectedOns[1].sample, samplesPerStep);
    EXPECT_LT (offs[1].sample - expectedOns[1].sample, samplesPerStep + 512);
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
    ProcessorHarness h ((int) samplesPerStep);
    h.setPageCount (c.pageCount);
    auto& direction = h.processor.getInstanceGraph().runningDirectionModeManager;
    direction.setDirection (c.direction);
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
    h.runBlocks (200);

    const std::vector<TimedEvent> onlyTheFirstNote { { 1, true, 60, 100 } };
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
    h.runBlocks (24);
    EXPECT_FALSE (h.state().isHostPlaying());
    EXPECT_TRUE (h.state().isPlaying());
    EXPECT_EQ (h.state().getStepCounter(), stepBefore + 2);
}

TEST (SequencerTransport, HostStopEndsSequencerNotesAndForgetsThePosition)
{
    ProcessorHarness h;
    h.addStepNote (0, 0, 60, 100, 8);
    h.processor.getInstanceGraph().midiMessageBridge.schedule (&h, plainNoteKind, 72, 100, -1.0, 0.0); // not ours
    h.hostPlays (120.0);
    h.runBlocks (5);

    h.hostStops();
    const auto events = h.runBlock();
    const std::vector<TimedEvent> sequencerNoteEnds { { 5 * 512, false, 60, 0 } };
    EXPECT_EQ (events, sequencerNoteEnds);
    EXPECT_FALSE (h.state().isPlaying());
    EXPECT_FALSE (h.state().isPlayRequested());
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
    dispatchPendingMessages();

    const std::vector<std::string> expected { "playing 1", "counter -1", "step -1", "host 1", "counter 0", "step 0" };
    EXPECT_EQ (recorder.calls, expected);

    recorder.calls.clear();
    h.hostStops();
    h.runBlock();
    dispatchPendingMessages();
    const std::vector<std::string> afterStop { "playing 0", "counter -1", "step -1", "host 0" };
    EXPECT_EQ (recorder.calls, afterStop);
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
    h.hostReportsNothing();
    h.processor.setOwnClockTempo (c.tempoAsked);
    EXPECT_DOUBLE_EQ (h.processor.getOwnClockTempo(), c.tempoPlayed);

    h.state().setPlayRequested (true);
    const auto stepLength = ProcessorHarness::sampleRate * 15.0 / c.tempoPlayed;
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
