/*
 * Moves notes through two lists under one lock: callers add to the scheduled list under a source
 * tag, and the audio thread passes a note on to the sounding list once its delay runs out. Within
 * a block, startDueNotes comes first, then stopFinishedNotes, then appendNewSoundingNotes, and
 * runRecordingHooks follows once the lock is free. Release, retriggering and a new chord write no
 * note-offs themselves; they set the remaining time to zero and leave the rest to
 * stopFinishedNotes. A negative remaining time means held until released.
 */
#include "engine/MidiMessageBridge.h"

namespace chord_velvane
{

using NoteLock = juce::SpinLock::ScopedLockType;

MidiMessageBridge::MidiMessageBridge (NoteArrays& noteArrays)
    : notes (noteArrays)
{
    // Creates the weak-reference master now, so the audio thread never allocates it.
    juce::WeakReference<MidiMessageBridge> warmUp (this);
}

MidiMessageBridge::~MidiMessageBridge()
{
    // Posted checks hold weak references; clearing the master turns these null, so a check still
    // in the queue does nothing.
    masterReference.clear();
}

//==============================================================================
void MidiMessageBridge::schedule (NoteSourceTag source, int kind, int noteNumber, int velocity,
                                  double length, double delay)
{
    const ScheduledNote note { source, kind, noteNumber, velocity, length, delay };
    const NoteLock lock (notes.lock);
    if (!notes.scheduled.add (note))
        notes.refuse (1);
}

void MidiMessageBridge::scheduleChord (NoteSourceTag source, int kind, const juce::Array<int>& noteNumbers,
                                       int velocity, double length, double delay)
{
    const NoteLock lock (notes.lock);
    addChord (source, kind, noteNumbers.begin(), noteNumbers.size(), velocity, length, delay);
}

void MidiMessageBridge::addChord (NoteSourceTag source, int kind, const int* noteNumbers, int numNotes,
                                  int velocity, double length, double delay)
{
    // All or nothing: part of a chord is not the chord.
    if (notes.scheduled.size() + numNotes > notes.scheduled.getCapacity())
    {
        // Every note of the chord counts: with two places left, a chord of three is refused as 3
        // notes.
        notes.refuse (numNotes);
        return;
    }

    for (int i = 0; i < numNotes; ++i)
        notes.scheduled.add ({ source, kind, noteNumbers[i], velocity, length, delay });
}

void MidiMessageBridge::release (NoteSourceTag source)
{
    const NoteLock lock (notes.lock);
    endSoundingNotesOf (source);
}

// The caller must already hold the lock: a spin lock is not re-entrant, so taking it again here
// would hang. A held note at -1.0 goes to 0.0, which the next stopFinishedNotes turns into a
// note-off.
void MidiMessageBridge::endSoundingNotesOf (NoteSourceTag source)
{
    for (auto& note : notes.sounding)
        if (note.source == source)
            note.remaining = 0.0;
}

void MidiMessageBridge::cancel (NoteSourceTag source)
{
    const NoteLock lock (notes.lock);
    for (int i = notes.scheduled.size(); --i >= 0;)
        if (notes.scheduled.getReference (i).source == source)
            notes.scheduled.remove (i);
}

void MidiMessageBridge::silence (NoteSourceTag source)
{
    // Cancelling comes first: in the other order, a block running between the two locks could
    // start a waiting note, which would then stay held.
    cancel (source);
    release (source);
}

void MidiMessageBridge::sendNoteOff (NoteSourceTag source, int noteNumber)
{
    // An entry with no time left makes the next stopFinishedNotes send the note-off, even if no
    // such note was started here.
    const SoundingNote note { source, plainNoteKind, noteNumber, 0.0 };
    const NoteLock lock (notes.lock);
    if (notes.hasRoomToSound (0))
        notes.sounding.add (note);
    else
        notes.refuse (1);
}

void MidiMessageBridge::watchSource (NoteSourceTag source)
{
    if (watchedSources.contains (source))
        return;

    watchedSources.add (source);

    // Posted rather than run now, so a source whose notes are already over is reported
    // after the caller has finished setting up.
    postFinishedSourcesCheck();
}

bool MidiMessageBridge::ownsAnyNote (NoteSourceTag source) const
{
    // One lock spans both loops, so a note passing from scheduled to sounding cannot slip between
    // them.
    const NoteLock lock (notes.lock);

    for (const auto& note : notes.scheduled)
        if (note.source == source)
            return true;

    for (const auto& note : notes.sounding)
        if (note.source == source)
            return true;

    return false;
}

void MidiMessageBridge::checkFinishedSources()
{
    for (int i = watchedSources.size(); --i >= 0;)
    {
        if (i >= watchedSources.size())
            continue; // a listener removed entries

        const auto source = watchedSources.getUnchecked (i);
        if (ownsAnyNote (source))
            continue;

        // Forgotten before the listeners hear of it, so a listener that watches the same source
        // again from its callback is not turned away as a duplicate.
        watchedSources.remove (i);
        notify ([source] (Listener& l)
                { l.sourceFinished (source); });
    }
}

//==============================================================================
juce::MidiMessage MidiMessageBridge::makeNoteOn (int noteNumber, int velocity)
{
    // Note numbers wrap, while velocities are masked and then capped: note 130 becomes 2, velocity
    // 200 becomes 127 and 300 becomes 44.
    const auto data1 = (juce::uint8) (noteNumber & 0x7f);
    const auto data2 = (juce::uint8) juce::jmin (velocity & 0xff, 127);
    return juce::MidiMessage (0x90, data1, data2);
}

juce::MidiMessage MidiMessageBridge::makeNoteOff (int noteNumber)
{
    return juce::MidiMessage (0x80, (juce::uint8) (noteNumber & 0x7f), (juce::uint8) 0);
}

void MidiMessageBridge::startDueNotes (juce::MidiBuffer& midi, double blockSteps, NewSoundingNotes& newSoundingNotes)
{
    auto& scheduled = notes.scheduled;
    auto& sounding = notes.sounding;

    for (int i = scheduled.size(); --i >= 0;)
    {
        auto& entry = scheduled.getReference (i);
        // At 0.4 steps per block, a delay of 1.0 falls to 0.6, 0.2 and -0.2, so the note starts in
        // the third block.
        entry.delay -= blockSteps;
        if (entry.delay > 0.0)
            continue;

        const auto started = startNote (notes, midi, { entry.source, entry.kind, entry.noteNumber, entry.length },
                                        entry.velocity, newSoundingNotes);

        if (started && entry.kind == chordTriggerKind)
        {
            // A new chord replaces the one sounding. Its own notes are still on newSoundingNotes,
            // so they do not cut one another.
            for (auto& note : sounding)
                if (note.kind == chordTriggerKind)
                    note.remaining = 0.0;

            startedChordTriggers.add (entry);
        }

        // A refused note is dropped here too, not retried in the next block.
        scheduled.remove (i);
    }
}

bool MidiMessageBridge::startNote (NoteArrays& noteArrays, juce::MidiBuffer& midi, const SoundingNote& note, int velocity,
                                   NewSoundingNotes& newSoundingNotes)
{
    // Notes started earlier in this block are not in the sounding list yet, so their number is
    // passed in to count against the room.
    if (!noteArrays.hasRoomToSound (newSoundingNotes.size()) || newSoundingNotes.isFull())
    {
        noteArrays.refuse (1);
        return false;
    }

    midi.addEvent (makeNoteOn (note.noteNumber, velocity), noteOnSamplePosition);

    // The older note goes off at sample 0 of this block, ahead of the new note-on at sample 1.
    // Left running, its later note-off would cut the new note short.
    for (auto& sounding : noteArrays.sounding)
        if (sounding.noteNumber == note.noteNumber)
            sounding.remaining = 0.0;

    newSoundingNotes.add (note);
    return true;
}

bool MidiMessageBridge::stopFinishedNotes (juce::MidiBuffer& midi, double blockSteps)
{
    auto& sounding = notes.sounding;
    bool anyEnded = false;

    for (int i = sounding.size(); --i >= 0;)
    {
        auto& note = sounding.getReference (i);
        if (note.remaining < 0.0)
            continue;

        // At 0.2 steps per block, 0.5 remaining ends on the third pass. A note that drops below
        // zero is removed in the same pass, so it is never mistaken for a held one.
        note.remaining -= blockSteps;
        if (note.remaining > 0.0)
            continue;

        midi.addEvent (makeNoteOff (note.noteNumber), noteOffSamplePosition);
        endedNoteNumbers.add (note.noteNumber);
        sounding.remove (i);
        anyEnded = true;
    }

    return anyEnded;
}

// Must follow stopFinishedNotes: a note shorter than a block would otherwise get its note-off at
// sample 0, before its own note-on at sample 1.
void MidiMessageBridge::appendNewSoundingNotes (NewSoundingNotes& newSoundingNotes)
{
    // startNote left room for every one of them.
    for (const auto& note : newSoundingNotes)
        if (!notes.sounding.add (note))
            notes.refuse (1);

    newSoundingNotes.clearQuick();
}

void MidiMessageBridge::actOnHostKeys (const HostKeyActions& actions)
{
    // The same as the message thread's trigger and release, in the order the keys came.
    for (const auto& action : actions)
    {
        // A length of -1.0 holds the chord until its key is released; a key with no notes
        // schedules nothing.
        if (action.isNoteOn)
            addChord (action.source, chordTriggerKind, action.chord.notes.data(), action.chord.noteCount,
                      hostKeyVelocity, -1.0, 0.0);
        else
            endSoundingNotesOf (action.source);
    }
}

void MidiMessageBridge::runRecordingHooks (RecordingHooks& hooks)
{
    for (const auto& note : startedChordTriggers)
        hooks.chordTriggerStarted (note);

    for (const auto noteNumber : endedNoteNumbers)
        hooks.soundingNoteEnded (noteNumber);

    // Emptied so that the next block reports only its own starts and ends.
    startedChordTriggers.clearQuick();
    endedNoteNumbers.clearQuick();
}

void MidiMessageBridge::postFinishedSourcesCheck()
{
    juce::WeakReference<MidiMessageBridge> target (this);
    juce::MessageManager::callAsync ([target]
                                     {
        if (auto* bridge = target.get())
            bridge->checkFinishedSources(); });
}

} // namespace chord_velvane
