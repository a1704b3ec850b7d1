#pragma once

#include "plugin/KestrixVelvanePluginAudioProcessor.h"
#include "support/TestEnvironment.h"

#include <string>
#include <vector>

namespace chord_velvane::test
{

/** A play head the test moves by hand. */
struct ManualPlayHead : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> position;
    juce::Optional<PositionInfo> getPosition() const override { return position; }
};

/** One MIDI event the processor produced, at its absolute sample position. */
struct TimedEvent
{
    juce::int64 sample;
    bool on;
    int note;
    int velocity;

    bool operator== (const TimedEvent& o) const { return sample == o.sample && on == o.on && note == o.note; }
};

inline void PrintTo (const TimedEvent& e, std::ostream* os)
{
    *os << (e.on ? "on " : "off ") << e.note << "@" << e.sample;
}

/** Runs the processor block by block at 48 kHz, optionally under a host transport, and keeps
    every MIDI event it sends. */
class ProcessorHarness
{
public:
    static constexpr double sampleRate = 48000.0;
    static constexpr int previewPatienceMs = 10000;

    explicit ProcessorHarness (int blockSizeToUse = 512)
        : blockSize (blockSizeToUse)
    {
        processor.setPlayConfigDetails (2, 2, sampleRate, blockSize);
        processor.prepareToPlay (sampleRate, blockSize);
        processor.setPlayHead (&playHead);
        // The preview's samples are prepared in the background from prepareToPlay on; the
        // first block after they are ready hands them to the synthesiser.
        previewSounds->waitUntilReady (previewPatienceMs);
    }

    ~ProcessorHarness()
    {
        processor.setPlayHead (nullptr);
        dispatchPendingMessages (5);
    }

    /** The host plays from `startQuarterNote` at `bpm`; its position follows the blocks. */
    void hostPlays (double bpm, double startQuarterNote = 0.0)
    {
        hostRunning = true;
        hostBpm = bpm;
        hostQuarterNote = startQuarterNote;
    }

    void hostStops() { hostRunning = false; }
    void hostReportsNothing() { hostSilent = true; }

    /** Publishes one note into the playback sequence (gate in steps). */
    void addStepNote (int page, int step, int note, int velocity = 100, int gate = 1)
    {
        snapshot.addNote (page, step, note, velocity, gate);
        processor.getInstanceGraph().playbackSequence.publish (snapshot);
    }

    void setPageCount (int count)
    {
        snapshot.pageCount = count;
        processor.getInstanceGraph().playbackSequence.publish (snapshot);
    }

    /** Processes one block, with the host's MIDI; returns its events. */
    std::vector<TimedEvent> runBlock (int numSamples = -1, juce::MidiBuffer midi = {})
    {
        if (numSamples < 0)
            numSamples = blockSize;

        updatePlayHead();
        juce::AudioBuffer<float> buffer (2, numSamples);
        buffer.clear();
        processor.processBlock (buffer, midi);
        lastBuffer = buffer;

        std::vector<TimedEvent> events;
        for (const auto metadata : midi)
        {
            const auto m = metadata.getMessage();
            if (m.isNoteOnOrOff())
                events.push_back ({ samplesDone + metadata.samplePosition, m.isNoteOn(), m.getNoteNumber(), m.getVelocity() });
        }

        samplesDone += numSamples;
        if (hostRunning)
            hostQuarterNote += numSamples / sampleRate * hostBpm / 60.0;

        allEvents.insert (allEvents.end(), events.begin(), events.end());
        return events;
    }

    void runBlocks (int count)
    {
        for (int i = 0; i < count; ++i)
            runBlock();
    }

    std::vector<TimedEvent> noteOns() const { return filter (true); }
    std::vector<TimedEvent> noteOffs() const { return filter (false); }

    SequenceStateManager& state() { return processor.getInstanceGraph().sequenceStateManager; }

    KestrixVelvanePluginAudioProcessor processor;
    juce::SharedResourcePointer<PreviewSoundLibrary> previewSounds;
    ManualPlayHead playHead;
    PlaybackSequenceSnapshot snapshot;
    juce::AudioBuffer<float> lastBuffer;
    std::vector<TimedEvent> allEvents;
    juce::int64 samplesDone = 0;
    int blockSize;

private:
    void updatePlayHead()
    {
        if (hostSilent)
        {
            playHead.position = {};
            return;
        }

        juce::AudioPlayHead::PositionInfo info;
        info.setIsPlaying (hostRunning);
        info.setBpm (hostBpm);
        info.setTimeInSamples (samplesDone);
        info.setPpqPosition (hostQuarterNote);
        info.setPpqPositionOfLastBarStart (std::floor (hostQuarterNote / 4.0) * 4.0);
        playHead.position = info;
    }

    std::vector<TimedEvent> filter (bool on) const
    {
        std::vector<TimedEvent> result;
        for (const auto& e : allEvents)
            if (e.on == on)
                result.push_back (e);
        return result;
    }

    bool hostRunning = false;
    bool hostSilent = false;
    double hostBpm = 120.0;
    double hostQuarterNote = 0.0;
};

} // namespace chord_velvane::test
