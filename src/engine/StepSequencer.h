#pragma once

#include "engine/BlockClock.h"
#include "engine/MidiMessageBridge.h"
#include "engine/PlaybackSequencePublisher.h"
#include "engine/RecordSlot.h"
#include "engine/RecordedNotePoster.h"
#include "engine/RunningDirectionModeManager.h"
#include "engine/SequenceStateManager.h"
#include "engine/SequencerTiming.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <optional>

namespace chord_velvane
{

/** The sequencer's work inside the audio callback: following the host transport (or the play
    button when the host is stopped), starting each step at the sample where its sixteenth
    begins, binding and finishing live recordings, and cleaning up after a stop.

    A block is worked through in time order: beginBlock finds where the block lies on the
    sequencer's timeline and the first step that starts in it; the processor moves the clock
    from event to event (moveClockTo) and lets the due steps start (startStepsDueBy).

    It owns none of the state it works on: the timing, the record slots, the state and direction
    managers and the note bridge belong to the processor. Audio thread only, apart from
    construction. */
class StepSequencer : public MidiMessageBridge::RecordingHooks
{
public:
    struct Parts
    {
        SequenceStateManager& state;
        RunningDirectionModeManager& direction;
        SequencerTiming& timing;
        RecordSlots& recordSlots;
        MidiMessageBridge& bridge;
        PlaybackSequencePublisher& sequence;
        RecordedNotePoster& recordedNotes;
        NoteSourceTag sequenceSource; // tag of the notes the sequencer starts
    };

    explicit StepSequencer (const Parts&);

    /** Mirrors the host's play state and tempo into the sequencer; honours the play button
        while the host is not playing. `position` is empty when the host reports none. */
    void followTransport (const juce::Optional<juce::AudioPlayHead::PositionInfo>& position);

    /** After a stop: note-offs at the block's first sample for every sequencer note still
        sounding, unbound recordings dropped. */
    void cleanUpAfterStop (juce::MidiBuffer& midi, bool wasPlaying);

    /** Where the block starts on the sequencer's timeline, and which step starts first in it:
        the step under the play head after a start or a jump of the host's position, else the
        next sixteenth. */
    void beginBlock (const BlockClock&);

    /** The clock and the sequencer position at a sample of the block. */
    void moveClockTo (int sample, const BlockClock&) noexcept;

    /** Starts every step due at or before the sample, each at its own sample. */
    void startStepsDueBy (int sample, juce::MidiBuffer& midi, const BlockClock&);

    /** The sample where the next step starts, or BlockClock::never. */
    int nextStepSample() const noexcept { return pendingStepSample; }

    /** The clock and position at the block's end, where the next block takes over. */
    void endBlock (const BlockClock&) noexcept;

    // Recording hooks, called by the note bridge at the sample where it happens
    void chordTriggerStarted (const ScheduledNote&) override;
    void soundingNoteEnded (int noteNumber) override;

private:
    void restartFromTop() noexcept;
    void forgetPosition() noexcept;
    std::optional<double> hostPositionSteps() const noexcept;
    void findFirstStep (double blockStartPosition, bool continuesLastBlock, const BlockClock&) noexcept;
    void startStep (juce::int64 stepIndex, int sample, juce::MidiBuffer& midi, const BlockClock&);
    int stepIndexFor (int counter, const RunningDirectionModeManager::Setting&) const noexcept;
    void startStepNotes (const PlaybackSequenceSnapshot::Step&, int sample, juce::MidiBuffer&, const BlockClock&);
    void bindPendingRecordings (int page, int step);
    void finishRecording (RecordSlot&, int noteNumber, double lengthSteps) noexcept;

    Parts parts;
    juce::Optional<juce::AudioPlayHead::PositionInfo> hostPosition;

    // The block on the timeline, in steps
    double blockStartElapsed = 0.0;
    double blockStartPosition = -1.0;
    std::optional<double> expectedNextPosition; // where this block ends, if it runs on undisturbed

    // The sixteenth last started (counted from the song's start), and the one due next
    std::optional<juce::int64> lastStepIndex;
    juce::int64 pendingStepIndex = 0;
    int pendingStepSample = BlockClock::never;

    JUCE_DECLARE_NON_COPYABLE (StepSequencer)
};

} // namespace chord_velvane
