#pragma once

#include "common/Observable.h"
#include "engine/HostKeyChords.h"
#include "engine/NoteArrays.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_events/juce_events.h>

namespace chord_velvane
{

/** Carries notes that the message thread wants to sound to the audio thread, and turns them
    into note-ons (sample 1) and note-offs (sample 0) on MIDI channel 1 in the block where they
    fall due.

    The message-thread side schedules, releases and cancels notes by source tag; the audio-thread
    side (called from processBlock with the note lock held) starts due notes, counts down and
    stops sounding notes. Whoever needs to hear when all notes of a source are over watches the
    source and listens for sourceFinished. */
class MidiMessageBridge : public Observable<MidiMessageBridge>
{
public:
    struct Listener : ListenerInterface
    {
        virtual void sourceFinished (NoteSourceTag) {}
    };

    /** Audio-thread hooks for live recording. They run after the note lock is released
        (runRecordingHooks), never under it. */
    class RecordingHooks
    {
    public:
        virtual ~RecordingHooks() = default;
        virtual void chordTriggerStarted (const ScheduledNote&) {}
        virtual void soundingNoteEnded (int /*noteNumber*/) {}
    };

    explicit MidiMessageBridge (NoteArrays& noteArrays);
    ~MidiMessageBridge();

    //==============================================================================
    // Message thread
    void schedule (NoteSourceTag source, int kind, int noteNumber, int velocity, double length, double delay);

    /** Schedules every note of a chord at once, so an audio block can never start part of it. */
    void scheduleChord (NoteSourceTag source, int kind, const juce::Array<int>& noteNumbers, int velocity,
                        double length, double delay);
    void release (NoteSourceTag source);
    void cancel (NoteSourceTag source);

    /** For a source that goes away (a control destroyed while pressed): its notes that have not
        started yet never will, and its sounding notes end in the next block. A plain release
        would leave notes still waiting to start held, with nobody left to release them. */
    void silence (NoteSourceTag source);
    void sendNoteOff (NoteSourceTag source, int noteNumber);
    void watchSource (NoteSourceTag source);

    /** Reports and forgets every watched source that owns no note any more. */
    void checkFinishedSources();

    //==============================================================================
    // Audio thread, note lock held by the caller. `midi` must have room for
    // NoteArrays::midiBytesPerBlock, so adding to it never allocates under the lock.

    /** Phase 8: counts down the delays; due notes become note-ons and are put on
        newSoundingNotes. */
    void startDueNotes (juce::MidiBuffer& midi, double blockSteps, NewSoundingNotes& newSoundingNotes);

    /** Phase 9: counts down the sounding notes; those that ran out become note-offs. Returns
        true if any note ended (a finished-sources check should then be posted). */
    bool stopFinishedNotes (juce::MidiBuffer& midi, double blockSteps);

    /** Phase 10: the new notes join the sounding notes, to be counted down from the next block. */
    void appendNewSoundingNotes (NewSoundingNotes& newSoundingNotes);

    /** Audio thread, note lock held: a note-on at sample 1 for the note, which first cuts any
        sounding note of the same number; the note is put on newSoundingNotes. Shared by the
        scheduled notes and the sequencer's step notes. A note with no room to sound is refused
        (and counted), so that no note-on is ever sent without its note-off. */
    static bool startNote (NoteArrays& noteArrays, juce::MidiBuffer& midi, const SoundingNote& note, int velocity,
                           NewSoundingNotes& newSoundingNotes);

    /** After phase 10: schedules the chords of the block's host key presses (held chord
        triggers, starting in the next block) and ends the notes of its released keys. */
    void actOnHostKeys (const HostKeyActions& actions);

    //==============================================================================
    // Audio thread, without the lock

    /** Tells the hooks which chord triggers started and which notes ended in the phases above,
        in that order. */
    void runRecordingHooks (RecordingHooks& hooks);

    /** Asks the message thread for a finished-sources check. */
    void postFinishedSourcesCheck();

    /** Notes refused so far because the note arrays were full. */
    int getRefusedNoteCount() const noexcept { return notes.refusedNotes.load(); }

    //==============================================================================
    static juce::MidiMessage makeNoteOn (int noteNumber, int velocity);
    static juce::MidiMessage makeNoteOff (int noteNumber);
    static constexpr int noteOnSamplePosition = 1;
    static constexpr int noteOffSamplePosition = 0;
    static constexpr int hostKeyVelocity = 100;

    NoteArrays& getNoteArrays() noexcept { return notes; }

private:
    // Note lock held by the caller
    void addChord (NoteSourceTag source, int kind, const int* noteNumbers, int numNotes, int velocity, double length,
                   double delay);
    void endSoundingNotesOf (NoteSourceTag source);

    bool ownsAnyNote (NoteSourceTag source) const;

    NoteArrays& notes;
    juce::Array<NoteSourceTag> watchedSources;

    // What the recording hooks will hear about once the lock is released (audio thread only)
    BoundedList<ScheduledNote> startedChordTriggers { NoteArrays::noteLimit };
    BoundedList<int> endedNoteNumbers { NoteArrays::soundingCapacity };

    JUCE_DECLARE_WEAK_REFERENCEABLE (MidiMessageBridge)
    JUCE_DECLARE_NON_COPYABLE (MidiMessageBridge)
};

} // namespace chord_velvane
