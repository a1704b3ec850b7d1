// The step sequencer and the preview sound through each plug-in format: the host's play head
// drives playback at 120 BPM and 48 kHz, where a step (a sixteenth) lasts 6000 samples, that
// is 11.72 blocks of 512 samples. Every note starts on the sample where its sixteenth begins and
// ends exactly its gate length later.

#include "ModelXml.h"
#include "PluginHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

using namespace chord_velvane::host_test;

namespace
{

class HostSequencer : public EachFormat
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (host.isLoaded()) << host.getLoadError();
    }

    /** Makes the working sequence hold the notes, through the state as a host restores it. */
    void useSequence (int pageSize, const std::vector<model_xml::PlacedNote>& notes)
    {
        auto state = host.getStateXml();
        ASSERT_NE (state, nullptr);
        model_xml::replaceChild (*state, model_xml::makeSequence ("Host Steps", pageSize, notes));
        host.setStateXml (*state);
        // The restored sequence reaches the audio thread with the next turn of the plug-in's
        // message loop, as it does in a DAW.
        host.awaitMessageThread();
    }

    /** Runs blocks with the transport as it is and collects the plug-in's MIDI, ordered within
        each block (the order of simultaneous events is not part of the contract). */
    std::vector<BlockEvent> run (int firstBlock, int numBlocks)
    {
        std::vector<BlockEvent> events;
        for (int block = firstBlock; block < firstBlock + numBlocks; ++block)
        {
            auto blockEvents = host.runBlock();
            std::sort (blockEvents.begin(), blockEvents.end(), [] (const NoteEvent& a, const NoteEvent& b)
                       { return std::tie (a.samplePosition, a.isOn, a.note) < std::tie (b.samplePosition, b.isOn, b.note); });
            for (const auto& e : blockEvents)
                events.push_back ({ block, e });
        }
        return events;
    }

    HostedInstance host { GetParam() };
};

TEST_P (HostSequencer, StepsSoundAtTheirBlocksAndGateLengthsEndThem)
{
    useSequence (1, { { 0, 0, { 60, 90, 2 } }, { 0, 0, { 64, 80, 1 } }, { 0, 4, { 67, 127, 1 } } });

    host.playHead.playing = true;
    const auto events = run (0, 250);

    const std::vector<BlockEvent> expected {
        atSample (0, noteOnAt (60, 90, 0)),
        atSample (0, noteOnAt (64, 80, 0)),
        atSample (6000, noteOffAt (64, 0)),
        atSample (12000, noteOffAt (60, 0)),
        atSample (24000, noteOnAt (67, 127, 0)),
        atSample (30000, noteOffAt (67, 0)),
        // The page repeats from the second bar, at 16 steps = 96000 samples.
        atSample (96000, noteOnAt (60, 90, 0)),
        atSample (96000, noteOnAt (64, 80, 0)),
        atSample (102000, noteOffAt (64, 0)),
        atSample (108000, noteOffAt (60, 0)),
        atSample (120000, noteOnAt (67, 127, 0)),
        atSample (126000, noteOffAt (67, 0)),
    };
    EXPECT_EQ (events, expected);
}

TEST_P (HostSequencer, FollowsTheHostPositionWhenStartedInsideABar)
{
    useSequence (1, { { 0, 8, { 62, 100, 1 } }, { 0, 9, { 65, 100, 1 } } });

    // Quarter note 2.0 is the sixteenth 8 of the first bar.
    host.playHead.samplePosition = 48000;
    host.playHead.playing = true;
    const auto events = run (0, 13);

    // Step 9 begins at sample 54000, 6000 samples later.
    const std::vector<BlockEvent> expected {
        atSample (0, noteOnAt (62, 100, 0)),
        atSample (6000, noteOffAt (62, 0)),
        atSample (6000, noteOnAt (65, 100, 0)),
    };
    EXPECT_EQ (events, expected);
}

TEST_P (HostSequencer, AHostThatSendsThePositionOnlyWhenItChangesIsFollowedAllTheSame)
{
    if (GetParam() != PluginFormat::lv2)
        GTEST_SKIP() << "VST3 hosts give the position with every block";

    useSequence (1, { { 0, 8, { 62, 100, 1 } }, { 0, 9, { 65, 100, 4 } }, { 0, 12, { 67, 100, 1 } } });
    host.playHead.reportsOnlyChanges = true;
    host.playHead.samplePosition = 48000; // quarter note 2.0, the sixteenth 8
    host.playHead.playing = true;

    const std::vector<BlockEvent> expected {
        atSample (0, noteOnAt (62, 100, 0)),
        atSample (6000, noteOffAt (62, 0)),
        atSample (6000, noteOnAt (65, 100, 0)),
    };
    EXPECT_EQ (run (0, 13), expected);

    // The stop comes as a position of its own: the step's note ends at once, nothing plays on.
    host.playHead.playing = false;
    EXPECT_EQ (run (13, 60), (std::vector<BlockEvent> { { 13, noteOffAt (65, 0) } }));
}

TEST_P (HostSequencer, AHostStopEndsTheStepNotesAtOnce)
{
    useSequence (1, { { 0, 0, { 60, 100, 16 } } });

    host.playHead.playing = true;
    EXPECT_EQ (run (0, 20), (std::vector<BlockEvent> { { 0, noteOnAt (60, 100, 0) } }));

    host.playHead.playing = false;
    EXPECT_EQ (run (20, 30), (std::vector<BlockEvent> { { 20, noteOffAt (60, 0) } }));
}

TEST_P (HostSequencer, TwoPagesPlayOneAfterTheOther)
{
    useSequence (2, { { 0, 0, { 60, 100, 1 } }, { 1, 0, { 72, 100, 1 } } });

    host.playHead.playing = true;
    const auto events = run (0, 380);

    std::vector<BlockEvent> noteOns;
    std::copy_if (events.begin(), events.end(), std::back_inserter (noteOns), [] (const auto& e)
                  { return e.event.isOn; });
    const std::vector<BlockEvent> expected {
        atSample (0, noteOnAt (60, 100, 0)), // bar 1: page 0
        atSample (96000, noteOnAt (72, 100, 0)), // bar 2: page 1
        atSample (192000, noteOnAt (60, 100, 0)), // bar 3: page 0 again
    };
    EXPECT_EQ (noteOns, expected);
}

class HostSequencerTiming : public EachFormat
{
};

TEST_P (HostSequencerTiming, FollowsTheHostSampleRateAndTempo)
{
    // 44.1 kHz at 90 BPM: a step lasts 7350 samples, 28.71 blocks of 256 samples.
    HostedInstance host (GetParam(), 44100.0, 256);
    ASSERT_TRUE (host.isLoaded()) << host.getLoadError();
    auto state = host.getStateXml();
    ASSERT_NE (state, nullptr);
    model_xml::replaceChild (*state, model_xml::makeSequence ("Host Steps", 1, { { 0, 0, { 60, 100, 1 } }, { 0, 1, { 62, 100, 1 } } }));
    host.setStateXml (*state);
    host.awaitMessageThread();

    host.playHead.bpm = 90.0;
    host.playHead.playing = true;
    std::vector<BlockEvent> events;
    for (int block = 0; block < 60; ++block)
        for (const auto& e : host.runBlock())
            events.push_back ({ block, e });

    const std::vector<BlockEvent> expected {
        atSample (0, noteOnAt (60, 100, 0), 256),
        atSample (7350, noteOffAt (60, 0), 256),
        atSample (7350, noteOnAt (62, 100, 0), 256),
        atSample (14700, noteOffAt (62, 0), 256),
    };
    EXPECT_EQ (events, expected);
}

//==============================================================================
float peakOf (const juce::AudioBuffer<float>& buffer)
{
    return std::max (buffer.getMagnitude (0, 0, buffer.getNumSamples()), buffer.getMagnitude (1, 0, buffer.getNumSamples()));
}

class HostPreviewSound : public EachFormat
{
};

TEST_P (HostPreviewSound, AChordTriggerIsAudible)
{
    HostedInstance host { GetParam() };
    ASSERT_TRUE (host.isLoaded()) << host.getLoadError();

    host.runBlock();
    EXPECT_EQ (peakOf (host.getLastAudio()), 0.0f) << "sound before any note";

    // The preview's samples are prepared in the background once the instance is prepared;
    // until they are ready a chord sounds nothing, so the key is pressed again until it does.
    float peak = 0.0f;
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + 10000.0;
    while (peak <= 1.0e-3f && juce::Time::getMillisecondCounterHiRes() < deadline)
    {
        ASSERT_FALSE (host.pressKey (48).empty());
        peak = peakOf (host.getLastAudio());
        for (int block = 0; block < 8; ++block)
        {
            host.runBlock();
            peak = std::max (peak, peakOf (host.getLastAudio()));
        }
        host.releaseKey (48);
    }
    EXPECT_GT (peak, 1.0e-3f);
    EXPECT_LE (peak, 1.0f);
}

INSTANTIATE_FOR_EACH_FORMAT (HostSequencer);
INSTANTIATE_FOR_EACH_FORMAT (HostSequencerTiming);
INSTANTIATE_FOR_EACH_FORMAT (HostPreviewSound);

} // namespace
