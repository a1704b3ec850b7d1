/*
 * Tests that chords and host keys played while recording is armed end up as step notes with the
 * right page, step, velocity and gate. The processor runs in blocks of 512 samples at 48 kHz,
 * where a step at 120 BPM lasts 6000 samples, and notes are triggered and released between blocks.
 * Recorded notes reach a spy writer when the event poller delivers them, and the tests compare
 * what the spy collected. A trigger or release acts in the block run after it, so the order of
 * calls sets the timing.
 */
#include "ProcessorHarness.h"

#include "engine/RecordedNotePoster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <tuple>

using namespace chord_velvane;
using namespace chord_velvane::test;

namespace
{

using Written = std::tuple<int, int, int, int, int>; // page, step, note, velocity, gate

struct WriterSpy : RecordedNoteWriter
{
    std::vector<Written> written;
    void writeRecordedNote (int page, int step, int note, int velocity, int gate) override
    {
        written.emplace_back (page, step, note, velocity, gate);
    }
};

// Only the address of this tag matters: it identifies the source of a chord, so one release call
// ends every note scheduled under it.
const int triggerTag = 0;
const void* const chordSource = &triggerTag;

struct RecordingHarness : ProcessorHarness
{
    // Recording starts switched off, so a single toggle arms it; toggling once more disarms it.
    RecordingHarness()
    {
        processor.getInstanceGraph().recordedNotePoster.setWriter (&spy);
        state().toggleRecording();
    }

    // The spy is a member of this struct while the processor belongs to the base class, so the spy
    // is destroyed first. The poster has to let go of it here, or it would hold a dangling pointer
    // while the processor shuts down.
    ~RecordingHarness() { processor.getInstanceGraph().recordedNotePoster.setWriter (nullptr); }

    void triggerChord (std::initializer_list<int> notes)
    {
        for (auto note : notes)
            processor.getInstanceGraph().midiMessageBridge.schedule (chordSource, chordTriggerKind, note, 100, -1.0, 0.0);
    }

    void releaseChord() { processor.getInstanceGraph().midiMessageBridge.release (chordSource); }

    // Has the poller deliver at once, so no message loop is needed, then sorts a copy by page,
    // step and note. The expected lists therefore don't depend on the order in which notes were
    // written.
    std::vector<Written> writtenNotes()
    {
        processor.getInstanceGraph().audioEventPoller.deliverNow();
        auto result = spy.written;
        std::sort (result.begin(), result.end());
        return result;
    }

    WriterSpy spy;
};

TEST (LiveRecording, ArmedWhileStoppedAChordStartsPlaybackAndLandsInTheFirstStep)
{
    RecordingHarness h;
    h.triggerChord ({ 60, 64 });
    h.runBlock(); // the chord sounds, playback is requested
    EXPECT_TRUE (h.state().isPlayRequested());
    EXPECT_FALSE (h.state().isPlaying());

    h.runBlocks (39); // 39 * 512 samples...
    EXPECT_TRUE (h.state().isPlaying());
    EXPECT_EQ (h.state().getPlayingStep(), 3);
    h.releaseChord();
    h.runBlock (432); // ... + 432 = 3.4 steps after the note-ons

    const std::vector<Written> expected { { 0, 0, 60, 100, 3 }, { 0, 0, 64, 100, 3 } };
    EXPECT_EQ (h.writtenNotes(), expected);
}

TEST (LiveRecording, ANoteTheSequencerSoundsAtTheSameMomentIsWrittenForAsLongAsItIsHeld)
{
    RecordingHarness h;
    h.addStepNote (0, 0, 60, 100, 8);
    h.hostPlays (120.0);
    h.runBlock(); // step 0 sounds note 60
    h.triggerChord ({ 60 });
    h.runBlock(); // takes note 60 over from the sequencer
    h.runBlocks (26);
    h.releaseChord();
    h.runBlock(); // held 2.4 steps

    // The gate of 2 comes from how long the chord was held, not from the 8 steps of the
    // sequencer's own note.
    const std::vector<Written> expected { { 0, 0, 60, 100, 2 } };
    EXPECT_EQ (h.writtenNotes(), expected);
}

/** A host key played 0.4 of a step into step 2 belongs to step 2; at 0.6, to step 3: the rule
    looks at the key's own sample, not at the block it came in. */
TEST (LiveRecording, AHostKeyIsRecordedIntoTheStepOfItsExactPosition)
{
    for (const auto& [stepsIn, expectedStep] : { std::pair { 2.4, 2 }, std::pair { 2.6, 3 } })
    {
        RecordingHarness h;
        h.hostPlays (120.0);
        // At 2.4 steps the key falls on sample 14400. The loop stops after 28 blocks, at 14336, so
        // the key sits 64 samples into the next block.
        const auto keySample = (juce::int64) (stepsIn * 6000);
        while (h.samplesDone + h.blockSize <= keySample)
            h.runBlock();

        juce::MidiBuffer key;
        key.addEvent (juce::MidiMessage::noteOn (1, 48, (juce::uint8) 100), (int) (keySample - h.samplesDone));
        h.runBlock (h.blockSize, key);
        h.runBlocks (12);
        juce::MidiBuffer release;
        release.addEvent (juce::MidiMessage::noteOff (1, 48), 0);
        h.runBlock (h.blockSize, release);

        const auto written = h.writtenNotes();
        // Without this check the loop below would pass when nothing was recorded at all.
        ASSERT_FALSE (written.empty()) << stepsIn;
        for (const auto& note : written)
            EXPECT_EQ (std::get<1> (note), expectedStep) << stepsIn;
    }
}

struct BindingCase
{
    const char* name;
    int triggerBlock;
    int hostStopBlock; // -1: keeps playing
    std::vector<Written> expected;
};

void PrintTo (const BindingCase& c, std::ostream* os) { *os << c.name; }

class LiveRecordingBinding : public ::testing::TestWithParam<BindingCase>
{
};

TEST_P (LiveRecordingBinding, BindsTheNoteToTheStepItWasPlayedIn)
{
    const auto& c = GetParam();
    RecordingHarness h;
    h.hostPlays (120.0);

    // Actions come before runBlock, so each one applies from the start of its block. The ten
    // blocks from the release on leave time for the note to be finished and written.
    for (int block = 0; block < 40; ++block)
    {
        if (block == c.triggerBlock)
            h.triggerChord ({ 67 });
        if (block == c.hostStopBlock)
            h.hostStops();
        if (block == 30)
            h.releaseChord();
        h.runBlock();
    }

    EXPECT_EQ (h.writtenNotes(), c.expected);
}

// Block 3 starts at sample 1536, 0.26 of a step, and block 7 at 3584, just under 0.6. The second
// note is held for 23 blocks, 11776 samples or 1.96 steps, which rounds to 2. In the last case the
// host stops at sample 4608, before step 1 begins at 6000.
const BindingCase bindingCases[] = {
    // held from block 3 to block 30: 27 blocks of 512 samples, 2.3 steps
    { "FirstHalfOfAStepBelongsToThatStep", 3, -1, { { 0, 0, 67, 100, 2 } } },
    // position 0.6 steps: the note waits for step 1 (block 12) and keeps its own start
    { "SecondHalfBelongsToTheNextStep", 7, -1, { { 0, 1, 67, 100, 2 } } },
    { "AStopDropsANoteNotYetBound", 7, 9, {} },
};

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P (LiveRecording, LiveRecordingBinding, ::testing::ValuesIn (bindingCases),
                          [] (const auto& testInfo)
                          { return std::string (testInfo.param.name); });

TEST (LiveRecording, NothingIsRecordedWhileNotArmed)
{
    RecordingHarness h;
    h.state().toggleRecording();
    h.triggerChord ({ 60 });
    h.runBlocks (3);
    h.releaseChord();
    h.runBlocks (3);
    EXPECT_TRUE (h.writtenNotes().empty());
    EXPECT_FALSE (h.state().isPlayRequested());
}

TEST (LiveRecording, HeldLengthBecomesAGateLengthOf1To32Steps)
{
    // Lengths round to the nearest step with halves going up, so 2.5 gives 3 and not the even 2,
    // and the result is then held within 1 to 32. A length that is not a number gives the minimum.
    const std::pair<double, int> cases[] = {
        { 0.0, 1 },
        { 0.4, 1 },
        { 1.49, 1 },
        { 2.5, 3 },
        { 3.4, 3 },
        { 3.5, 4 },
        { 32.4, 32 },
        { 100.0, 32 },
        { -2.0, 1 },
        { std::numeric_limits<double>::quiet_NaN(), 1 },
    };
    for (const auto& [length, gate] : cases)
        EXPECT_EQ (RecordedNotePoster::gateLengthFor (length), gate) << length;
}

} // namespace
