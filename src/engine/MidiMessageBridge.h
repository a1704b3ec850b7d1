#pragma once

#include "common/Observable.h"
#include "engine/BlockClock.h"
#include "engine/HostKeyChords.h"
#include "engine/LockFreeQueue.h"
#include "engine/NoteArrays.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_events/juce_events.h>

#include <map>

namespace chord_velvane
{

/** Carries notes that the message thread wants to sound to the audio thread, and turns every
    note into a note-on and a note-off on MIDI channel 1 at the exact sample where it starts and
    ends.

    The message-thread side schedules, releases and cancels notes by source tag; those requests
    travel through a lock-free queue that the audio thread empties at the start of each block,
    so the two threads never share a lock. The audio-thread side owns the note arrays: it starts
    due notes, ends them, and reports sources whose notes are all over. Whoever needs to hear
    when all notes of a source are over watches the source and listens for sourceFinished. */
class MidiMessageBridge : public Observable<MidiMessageBridge>
{
public:
    struct Listener : ListenerInterface
    {
        virtual void sourceFinished (NoteSourceTag) {}
    };

    /** Audio-thread hooks for live recording, told at the sample where it happens. */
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

    /** Ends the source's notes: those sounding at the start of the next block, those still
        waiting one sample after they start (a press released before its notes began). */
    void release (NoteSourceTag source);

    /** Forgets the source's notes that have not started yet. */
    void cancel (NoteSourceTag source);

    /** For a source that goes away (a control destroyed while pressed): its notes that have not
        started yet never will, and its sounding notes end in the next block. */
    void silence (NoteSourceTag source);

    /** Ends the source's note of that number (sounding, or still waiting); with no such note, a
        plain note-off for the number goes out. */
    void sendNoteOff (NoteSourceTag source, int noteNumber);

    /** Asks to hear (sourceFinished) once the source owns no note any more. */
    void watchSource (NoteSourceTag source);

    /** Reports the watched sources the audio thread has found silent since the last call. */
    void deliverFinishedSources();

    //==============================================================================
    // Audio thread. `midi` must have room for NoteArrays::midiBytesPerBlock, so adding to it
    // never allocates. `sample` is a position within the current block.

    void setRecordingHooks (RecordingHooks* hooksToUse) noexcept { hooks = hooksToUse; }

    /** The start of a block: carries out the message thread's requests, in the order made. */
    void beginBlock (juce::MidiBuffer& midi, const BlockClock&);

    /** Ends every note due to end at or before the sample (note-offs at their own samples). */
    void endNotesDueBy (int sample, juce::MidiBuffer& midi, const BlockClock&);

    /** Starts every scheduled note due at or before the sample. */
    void startScheduledNotesDueBy (int sample, juce::MidiBuffer& midi, const BlockClock&);

    /** Starts a note at the sample; a sounding note of the same number ends there first (at one
        sample, the same number sounds only once). A negative length holds the note until it is
        released. A note with no room to sound is refused (and counted), so that no note-on is
        ever sent without its note-off. */
    bool startNote (int sample, juce::MidiBuffer& midi, const BlockClock&, const ScheduledNote& note);

    /** A host key's chord, as held chord triggers from the key's source. */
    void startHostKeyChord (int sample, juce::MidiBuffer& midi, const BlockClock&, NoteSourceTag source,
                            const HostKeyChords::Chord& chord);

    /** Ends the source's sounding notes at the sample (one sample after they started, at the
        earliest). */
    void endNotesOf (NoteSourceTag source, int sample, juce::MidiBuffer& midi);

    /** The next sample after `sample` where a scheduled note starts or a note ends, or
        BlockClock::never. */
    int nextEventAfter (int sample, const BlockClock&) const noexcept;

    /** The end of a block: the notes still waiting or sounding move on by its length, and
        watched sources with no note left are reported to the message thread. */
    void endBlock (const BlockClock&);

    /** Notes refused so far because there was no room for them. */
    int getRefusedNoteCount() const noexcept { return notes.refusedNotes.load(); }

    //==============================================================================
    static juce::MidiMessage makeNoteOn (int noteNumber, int velocity);
    static juce::MidiMessage makeNoteOff (int noteNumber);
    static constexpr int hostKeyVelocity = 100;

    /** Read only on the audio thread, or where no audio thread runs (tests). */
    NoteArrays& getNoteArrays() noexcept { return notes; }

private:
    struct Command
    {
        enum class Type
        {
            schedule,
            release,
            cancel,
            noteOff,
            watch
        };

        static constexpr int maxNotes = 6;

        Type type = Type::schedule;
        NoteSourceTag source = nullptr;
        std::int32_t kind = plainNoteKind;
        std::int32_t velocity = 0;
        double length = -1.0;
        double delay = 0.0;
        std::int32_t noteCount = 0;
        std::array<std::int32_t, maxNotes> noteNumbers {};
        std::uint32_t generation = 0; // watch
    };

    struct WatchedSource
    {
        NoteSourceTag source = nullptr;
        std::uint32_t generation = 0;
    };

    static constexpr int commandCapacity = 1024;
    static constexpr int watchCapacity = 64;

    void send (const Command* commands, int count);
    void send (const Command& command) { send (&command, 1); }

    // Audio thread
    void carryOut (const Command&, juce::MidiBuffer& midi);
    void scheduleNotes (const Command&);
    bool releaseWaitingNotes (NoteSourceTag source, int noteNumber);
    bool endSoundingNotes (NoteSourceTag source, int noteNumber, int sample, juce::MidiBuffer& midi);
    void endNote (int index, int sample, juce::MidiBuffer& midi);
    void cutChordTriggers (NoteSourceTag source, int sample, juce::MidiBuffer& midi);
    int endSampleOf (const SoundingNote&, const BlockClock&) const noexcept;
    bool ownsAnyNote (NoteSourceTag source) const noexcept;
    void reportFinishedSources();
    void addEvent (const juce::MidiMessage&, int sample, juce::MidiBuffer& midi);

    static constexpr int anyNoteNumber = -1;

    NoteArrays& notes;
    RecordingHooks* hooks = nullptr;

    LockFreeQueue<Command, commandCapacity> commands;
    LockFreeQueue<WatchedSource, watchCapacity> finishedSources;

    // Audio thread only
    BoundedList<WatchedSource> watchedByAudio { watchCapacity };
    int startsThisBlock = 0;

    // Message thread only: the latest watch of each source
    std::map<NoteSourceTag, std::uint32_t> watchedSources;
    std::uint32_t nextGeneration = 1;

    JUCE_DECLARE_NON_COPYABLE (MidiMessageBridge)
};

} // namespace chord_velvane
