#pragma once

#include "engine/MidiMessageBridge.h"
#include "engine/MidiMessageBroadcaster.h"
#include "engine/RecordedNotePoster.h"
#include "engine/SequenceStateManager.h"

#include <juce_events/juce_events.h>

namespace chord_velvane
{

/** The message thread's side of everything the audio thread has to tell: host MIDI for the
    controller, the sequencer's state for the editor, recorded notes for the working sequence,
    and sources whose notes are over. The audio thread only writes atomics and lock-free queues;
    this timer reads them on the message thread, so the audio thread never posts a message,
    never takes the message queue's lock and never calls a listener. */
class AudioEventPoller : private juce::Timer
{
public:
    /** Often enough that a step's highlight follows the sound within a frame. */
    static constexpr int intervalMs = 10;

    struct Sources
    {
        MidiMessageBroadcaster& hostMidi;
        SequenceStateManager& sequencerState;
        RecordedNotePoster& recordedNotes;
        MidiMessageBridge& notes;
    };

    explicit AudioEventPoller (const Sources& sourcesToPoll)
        : sources (sourcesToPoll)
    {
        startTimer (intervalMs);
    }

    ~AudioEventPoller() override { stopTimer(); }

    /** Delivers everything the audio thread has handed over so far. Message thread. */
    void deliverNow()
    {
        sources.hostMidi.deliverPending();
        sources.sequencerState.deliverChanges();
        sources.recordedNotes.deliverPending();
        sources.notes.deliverFinishedSources();
    }

private:
    void timerCallback() override { deliverNow(); }

    Sources sources;

    JUCE_DECLARE_NON_COPYABLE (AudioEventPoller)
};

} // namespace chord_velvane
