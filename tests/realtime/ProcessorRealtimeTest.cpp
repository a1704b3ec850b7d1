// The audio thread's contract, checked over the whole of processBlock: while a sequence plays,
// keys come and go at odd samples, chords are recorded into the sequence and the preview steals
// voices, processBlock allocates and frees nothing and locks no mutex that another thread locks.
// The message thread works meanwhile (the keys' side effects, the recorded notes, the editor's
// polling), as it does in a DAW.

#include "audit/AudioThreadAudit.h"
#include "audit/AuditSession.h"
#include "plugin/KestrixVelvanePluginAudioProcessor.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

using namespace chord_velvane;

namespace
{

constexpr double sampleRate = 48000.0;
constexpr int preparedBlockSize = 512;

/** A host transport playing from the song's start at 120 BPM; moved on by each block. */
struct PlayingHead : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        const auto quarterNotes = (double) samples / sampleRate * 2.0;
        info.setIsPlaying (true);
        info.setBpm (120.0);
        info.setTimeInSamples (samples);
        info.setPpqPosition (quarterNotes);
        info.setPpqPositionOfLastBarStart (std::floor (quarterNotes / 4.0) * 4.0);
        return info;
    }

    juce::int64 samples = 0;
};

/** Every step of both pages holds a six-note chord with a short gate, so that steps, key chords
    and their releases keep the preview's 16 voices stealing from each other. */
PlaybackSequenceSnapshot denseSequence()
{
    PlaybackSequenceSnapshot sequence;
    sequence.pageCount = 2;
    for (int page = 0; page < 2; ++page)
        for (int step = 0; step < 16; ++step)
            for (int note = 0; note < PlaybackSequenceSnapshot::maxNotesPerStep; ++note)
                sequence.addNote (page, step, 40 + (step * 5 + note * 7) % 48, 90, 1 + (step + note) % 2);
    return sequence;
}

TEST (AudioThreadContract, ProcessBlockNeverAllocatesAndSharesNoLockWithTheMessageThread)
{
    KestrixVelvanePluginAudioProcessor processor;
    auto& graph = processor.getInstanceGraph();
    PlayingHead playHead;
    processor.setPlayConfigDetails (2, 2, sampleRate, preparedBlockSize);
    processor.prepareToPlay (sampleRate, preparedBlockSize);
    processor.setPlayHead (&playHead);
    juce::SharedResourcePointer<PreviewSoundLibrary> previewSounds;
    ASSERT_TRUE (previewSounds->waitUntilReady (10000));

    graph.playbackSequence.publish (denseSequence());
    graph.sequenceStateManager.toggleRecording();

    // Made before the audio thread starts: the host's buffers, reused for every block.
    juce::AudioBuffer<float> buffer (2, preparedBlockSize);
    juce::MidiBuffer midi;
    midi.ensureSize ((size_t) NoteArrays::midiBytesPerBlock);

    std::atomic<bool> finished { false };
    audit::Counts counts;
    float loudest = 0.0f;

    std::thread audioThread ([&]
                             {
        const audit::AudioThreadScope scope;
        constexpr int warmUpBlocks = 200, auditedBlocks = 1000;

        for (int block = 0; block < warmUpBlocks + auditedBlocks; ++block)
        {
            if (block == warmUpBlocks)
                audit::startAudit();

            const auto numSamples = audit::sessionBlockLengths[(size_t) block % audit::sessionBlockLengths.size()];
            buffer.setSize (2, numSamples, false, false, true);
            buffer.clear();
            audit::sessionKeysOfBlock (block, numSamples, midi);
            processor.processBlock (buffer, midi);
            playHead.samples += numSamples;
            loudest = std::max (loudest, buffer.getMagnitude (0, 0, numSamples));
        }

        counts = audit::takeCounts();
        finished = true; });

    // The message thread does its share meanwhile.
    const auto done = test::runMessageLoopUntil ([&] { return finished.load(); }, 60000);
    audioThread.join();
    ASSERT_TRUE (done);

    EXPECT_GT (loudest, 0.0f) << "the preview never sounded";
    EXPECT_EQ (counts.allocations, 0) << counts.firstOffenders;
    EXPECT_EQ (counts.frees, 0) << counts.firstOffenders;
    EXPECT_EQ (counts.sharedMutexLocks, 0) << counts.firstOffenders;
    std::cout << "mutex locks in 1000 blocks: " << counts.mutexLocks << "\n" << counts.mutexSites;

    // The recording reached the working sequence through the message thread.
    graph.audioEventPoller.deliverNow();
    int recordedNotes = 0;
    const auto working = graph.sequenceDataFocusManager.getWorkingSequence();
    for (int page = 0; page < 8; ++page)
        if (const auto pageData = working->getPage (page))
            for (int step = 0; step < 16; ++step)
                recordedNotes += pageData->getStep (step)->getNumNotes();
    EXPECT_GT (recordedNotes, 0);
}

} // namespace
