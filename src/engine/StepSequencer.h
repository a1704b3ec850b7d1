#pragma once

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
    button when the host is stopped), starting the notes of each new step, binding and finishing
    live recordings, and cleaning up after a stop.

    It owns none of the state it works on: the timing, the record slots, the state and direction
    managers and the note arrays belong to the processor. Audio thread only, apart from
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
        NoteArrays& notes;
        PlaybackSequencePublisher& sequence;
        RecordedNotePoster& recordedNotes;
        NoteSourceTag sequenceSource; // tag of the notes the sequencer starts
    };

    explicit StepSequencer (const Parts&);

    /** Mirrors the host's play state and tempo into the sequencer; honours the play button
        while the host is not playing. `position` is empty when the host reports none. */
    void followTransport (const juce::Optional<juce::AudioPlayHead::PositionInfo>& position);

    /** Moves the position on by one block; when a new step begins, its notes start (note-ons
        into `midi`, sounding notes into `newSoundingNotes`) and pending recordings are bound
        to it. */
    void advanceStep (juce::MidiBuffer& midi, double blockSteps, NewSoundingNotes& newSoundingNotes);

    /** After a stop: note-offs for every sequencer note still sounding, unbound recordings
        dropped. */
    void cleanUpAfterStop (juce::MidiBuffer& midi, bool wasPlaying);

    /** Posts the recordings finished during this block to the message thread. Call without
        the note lock. */
    void postFinishedRecordings();

    // Recording hooks, called by the note bridge after the note lock is released
    void chordTriggerStarted (const ScheduledNote&) override;
    void soundingNoteEnded (int noteNumber) override;

private:
    struct FinishedRecording
    {
        int page, step, noteNumber, velocity;
        double lengthSteps;
    };

    void restartFromTop() noexcept;
    void forgetPosition() noexcept;
    std::optional<double> hostPositionSteps() const noexcept;
    int stepIndexFor (int counter, const RunningDirectionModeManager::Setting&) const noexcept;
    void startStepNotes (const PlaybackSequenceSnapshot::Step&, juce::MidiBuffer&, NewSoundingNotes&);
    void bindPendingRecordings (int page, int step);
    void finishRecording (RecordSlot&, int noteNumber, double lengthSteps) noexcept;

    Parts parts;
    juce::Optional<juce::AudioPlayHead::PositionInfo> hostPosition;
    std::array<FinishedRecording, 256> finishedRecordings {}; // at most two per note number per block
    int numFinishedRecordings = 0;

    JUCE_DECLARE_NON_COPYABLE (StepSequencer)
};

} // namespace chord_velvane
