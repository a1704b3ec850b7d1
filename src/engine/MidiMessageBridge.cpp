/*
 * Queued requests become timed note events here, in two lists: notes wait in the scheduled list
 * until their delay runs out, then move to the sounding list until their end is reached. A block
 * has to open with beginBlock, which empties the command queue into those lists, and close with
 * endBlock, which shifts the times to the next block's start. Between the two, starts and ends are
 * worked out for rising sample positions, with nextEventAfter giving the next position worth
 * visiting. Delays and remaining lengths are in steps from the current block's start, while
 * startSample and endSample are positions that hold for one block only.
 */
#include "engine/MidiMessageBridge.h"

namespace chord_velvane
{

namespace
{
    // Each note that starts puts at most its note-on and its note-off into a block, and each
    // note sounding at the block's start at most its note-off: the starts of a block are bounded
    // so that all of them fit the room reserved for the block's events.
    constexpr int maxStartsPerBlock = NoteArrays::noteLimit;
} // namespace

MidiMessageBridge::MidiMessageBridge (NoteArrays& noteArrays)
    : notes (noteArrays)
{
}

MidiMessageBridge::~MidiMessageBridge() = default;

//==============================================================================
void MidiMessageBridge::send (const Command* commandsToSend, int count)
{
    // The push is all or nothing, so on refusal every note in the batch is lost and counted. A
    // noteOff command also has a noteCount of 1 but asks for no new note, so only schedule
    // commands add to the count.
    if (!commands.push (commandsToSend, count))
        for (int i = 0; i < count; ++i)
            if (commandsToSend[i].type == Command::Type::schedule)
                notes.refuse (commandsToSend[i].noteCount);
}

void MidiMessageBridge::schedule (NoteSourceTag source, int kind, int noteNumber, int velocity,
                                  double length, double delay)
{
    // The braces fill the fields in declaration order up to delay. Length and delay are in steps,
    // and a negative length means the note is held until released.
    Command command { Command::Type::schedule, source, kind, velocity, length, delay };
    command.noteCount = 1;
    command.noteNumbers[0] = noteNumber;
    send (command);
}

void MidiMessageBridge::scheduleChord (NoteSourceTag source, int kind, const juce::Array<int>& noteNumbers,
                                       int velocity, double length, double delay)
{
    // A chord longer than one command travels as several, written to the queue in one go.
    std::array<Command, 4> chordCommands {};
    int count = 0;

    // Each pass takes the next six notes: a chord of eight becomes one command of six and one of
    // two. An empty chord leaves count at 0, so nothing is queued.
    for (int first = 0; first < noteNumbers.size() && count < (int) chordCommands.size(); first += Command::maxNotes)
    {
        auto& command = chordCommands[(size_t) count++];
        command = { Command::Type::schedule, source, kind, velocity, length, delay };
        command.noteCount = juce::jmin (Command::maxNotes, noteNumbers.size() - first);
        for (int i = 0; i < command.noteCount; ++i)
            command.noteNumbers[(size_t) i] = noteNumbers.getUnchecked (first + i);
    }

    send (chordCommands.data(), count);
}

void MidiMessageBridge::release (NoteSourceTag source)
{
    send ({ Command::Type::release, source });
}

void MidiMessageBridge::cancel (NoteSourceTag source)
{
    send ({ Command::Type::cancel, source });
}

void MidiMessageBridge::silence (NoteSourceTag source)
{
    // Both commands go in one push, so the queue takes either both or neither. Release alone would
    // not do, because it lets waiting notes start and sound for one sample.
    const std::array<Command, 2> both { Command { Command::Type::cancel, source }, Command { Command::Type::release, source } };
    send (both.data(), (int) both.size());
}

void MidiMessageBridge::sendNoteOff (NoteSourceTag source, int noteNumber)
{
    Command command { Command::Type::noteOff, source };
    command.noteCount = 1;
    command.noteNumbers[0] = noteNumber;
    send (command);
}

// Call this after scheduling the source's notes. Commands are carried out in order, so the notes
// are then in the lists before the watch is; a source that owns no note when a block ends is
// reported right there.
void MidiMessageBridge::watchSource (NoteSourceTag source)
{
    // Each watch has a number of its own, so that a report the audio thread made for an
    // earlier watch of the source (before the source was started again) is not taken for this one.
    const auto generation = nextGeneration++;
    watchedSources[source] = generation;

    Command command { Command::Type::watch, source };
    command.generation = generation;
    send (command);
}

void MidiMessageBridge::deliverFinishedSources()
{
    finishedSources.popAll ([this] (const WatchedSource& finished)
                            {
        const auto watched = watchedSources.find (finished.source);
        // A report counts only if it carries the latest number. If a source was watched as 5 and
        // then again as 6, a late report for 5 is dropped and the entry for 6 stays.
        if (watched == watchedSources.end() || watched->second != finished.generation)
            return;

        // Erased before the listeners are told, so a listener that watches the same source again
        // from its callback keeps its new entry.
        watchedSources.erase (watched);
        notify ([source = finished.source] (Listener& l) { l.sourceFinished (source); }); });
}

//==============================================================================
juce::MidiMessage MidiMessageBridge::makeNoteOn (int noteNumber, int velocity)
{
    // Masking keeps the note number in seven bits, so 130 would become 2. Velocity is capped
    // instead: 200 becomes 127.
    const auto data1 = (juce::uint8) (noteNumber & 0x7f);
    const auto data2 = (juce::uint8) juce::jmin (velocity & 0xff, 127);
    return juce::MidiMessage (0x90, data1, data2);
}

juce::MidiMessage MidiMessageBridge::makeNoteOff (int noteNumber)
{
    return juce::MidiMessage (0x80, (juce::uint8) (noteNumber & 0x7f), (juce::uint8) 0);
}

void MidiMessageBridge::addEvent (const juce::MidiMessage& message, int sample, juce::MidiBuffer& midi)
{
    midi.addEvent (message, sample);
}

//==============================================================================
void MidiMessageBridge::beginBlock (juce::MidiBuffer& midi, const BlockClock&)
{
    startsThisBlock = 0;
    commands.popAll ([&] (const Command& command)
                     { carryOut (command, midi); });
}

void MidiMessageBridge::carryOut (const Command& command, juce::MidiBuffer& midi)
{
    switch (command.type)
    {
        case Command::Type::schedule:
            scheduleNotes (command);
            break;

        case Command::Type::release:
            // Requests act at sample 0. Notes carried over from the last block have a startSample
            // of -1, so they count as started earlier and get their note-off at once.
            endSoundingNotes (command.source, anyNoteNumber, 0, midi);
            releaseWaitingNotes (command.source, anyNoteNumber);
            break;

        case Command::Type::cancel:
            // Runs backwards because removing an entry shifts those behind it, which have already
            // been checked.
            for (int i = notes.scheduled.size(); --i >= 0;)
                if (notes.scheduled.getReference (i).source == command.source)
                    notes.scheduled.remove (i);
            break;

        case Command::Type::noteOff:
        {
            const auto noteNumber = command.noteNumbers[0];
            const auto wasSounding = endSoundingNotes (command.source, noteNumber, 0, midi);
            // Both calls finish before the test below, so a number that is sounding and also
            // waiting is released in both lists.
            const auto wasWaiting = releaseWaitingNotes (command.source, noteNumber);

            if (!wasSounding && !wasWaiting)
                addEvent (makeNoteOff (noteNumber), 0, midi);
            break;
        }

        case Command::Type::watch:
        {
            for (auto& watched : watchedByAudio)
                if (watched.source == command.source)
                {
                    // A source has one entry at most; a repeated watch replaces the number, and
                    // the report will carry the newer one.
                    watched.generation = command.generation;
                    return;
                }

            // A full list cannot take the watch; its source is reported at once rather than never.
            if (!watchedByAudio.add ({ command.source, command.generation }))
                finishedSources.push ({ command.source, command.generation });
            break;
        }
    }
}

void MidiMessageBridge::scheduleNotes (const Command& command)
{
    // All or nothing: part of a chord is not the chord.
    if (notes.scheduled.size() + command.noteCount > notes.scheduled.getCapacity())
    {
        notes.refuse (command.noteCount);
        return;
    }

    for (int i = 0; i < command.noteCount; ++i)
        notes.scheduled.add ({ command.source, command.kind, command.noteNumbers[(size_t) i], command.velocity,
                               command.length, command.delay });
}

bool MidiMessageBridge::releaseWaitingNotes (NoteSourceTag source, int noteNumber)
{
    // Released before they began: they still start, and end one sample later.
    bool found = false;
    for (auto& waiting : notes.scheduled)
        if (waiting.source == source && (noteNumber == anyNoteNumber || waiting.noteNumber == noteNumber))
        {
            // Zero rather than negative, so a held note becomes one that ends. endSampleOf then
            // stretches it to one sample.
            waiting.length = 0.0;
            found = true;
        }
    return found;
}

bool MidiMessageBridge::endSoundingNotes (NoteSourceTag source, int noteNumber, int sample, juce::MidiBuffer& midi)
{
    bool found = false;

    for (int i = notes.sounding.size(); --i >= 0;)
    {
        auto& note = notes.sounding.getReference (i);
        if (note.source != source || (noteNumber != anyNoteNumber && note.noteNumber != noteNumber))
            continue;

        found = true;
        // A note started at sample 40 and ended at 40 gets 41 as its end, and its note-off goes
        // out later through endNotesDueBy. It still counts as found.
        if (note.startSample >= sample)
            note.endSample = note.startSample + 1; // a note sounds for at least one sample
        else
            endNote (i, sample, midi);
    }

    return found;
}

void MidiMessageBridge::endNotesOf (NoteSourceTag source, int sample, juce::MidiBuffer& midi)
{
    endSoundingNotes (source, anyNoteNumber, sample, midi);
}

void MidiMessageBridge::endNote (int index, int sample, juce::MidiBuffer& midi)
{
    // Copied first, because the entry is gone after the removal and the hook below still needs the
    // number.
    const auto noteNumber = notes.sounding.getReference (index).noteNumber;
    addEvent (makeNoteOff (noteNumber), sample, midi);
    notes.sounding.remove (index);

    if (hooks != nullptr)
        hooks->soundingNoteEnded (noteNumber);
}

int MidiMessageBridge::endSampleOf (const SoundingNote& note, const BlockClock& clock) const noexcept
{
    // A negative endSample means no fixed end was set. The earlier of the fixed end and the end by
    // length wins; a held note without a fixed end gives never, which must be returned before the
    // maximum is taken.
    auto end = note.endSample >= 0 ? note.endSample : BlockClock::never;
    if (!note.isHeld())
        end = juce::jmin (end, clock.sampleAt (note.remaining));

    return end == BlockClock::never ? end : juce::jmax (end, note.startSample + 1);
}

void MidiMessageBridge::endNotesDueBy (int sample, juce::MidiBuffer& midi, const BlockClock& clock)
{
    // From the last to the first, so that removing keeps the indices still to visit.
    for (int i = notes.sounding.size(); --i >= 0;)
    {
        const auto end = endSampleOf (notes.sounding.getReference (i), clock);
        if (end <= sample)
            endNote (i, end, midi);
    }
}

void MidiMessageBridge::startScheduledNotesDueBy (int sample, juce::MidiBuffer& midi, const BlockClock& clock)
{
    // In the order they were scheduled, so a chord's notes go out as it listed them.
    for (int i = 0; i < notes.scheduled.size();)
    {
        // A copy, since the entry is removed before the note is started.
        const auto entry = notes.scheduled.getReference (i);
        if (clock.sampleAt (entry.delay) > sample)
        {
            ++i;
            continue;
        }

        // The next entry moves into this index, so i stays where it is.
        notes.scheduled.remove (i);
        const auto started = startNote (sample, midi, clock, entry);

        if (started && entry.kind == chordTriggerKind && hooks != nullptr)
            hooks->chordTriggerStarted (entry);
    }
}

void MidiMessageBridge::cutChordTriggers (NoteSourceTag source, int sample, juce::MidiBuffer& midi)
{
    // A new chord trigger ends the chord triggers sounding before it, but not the other notes of
    // its own chord starting at the same sample.
    for (int i = notes.sounding.size(); --i >= 0;)
    {
        auto& note = notes.sounding.getReference (i);
        if (note.kind != chordTriggerKind || (note.startSample == sample && note.source == source))
            continue;

        if (note.startSample >= sample)
            note.endSample = note.startSample + 1;
        else
            endNote (i, sample, midi);
    }
}

bool MidiMessageBridge::startNote (int sample, juce::MidiBuffer& midi, const BlockClock& clock, const ScheduledNote& note)
{
    if (note.kind == chordTriggerKind)
        cutChordTriggers (note.source, sample, midi);

    const auto held = note.length < 0.0;
    // Counted from the block's start, not the note's. At 6000 samples per step, a note of 0.1 step
    // starting at sample 300 gets 0.05 + 0.1 = 0.15 steps and so ends at sample 900. After a block
    // of 512 samples, endBlock leaves 388 samples' worth.
    const auto remaining = held ? 0.0 : clock.stepsAt (sample) + note.length;

    for (int i = notes.sounding.size(); --i >= 0;)
    {
        auto& sounding = notes.sounding.getReference (i);
        if (sounding.noteNumber != note.noteNumber)
            continue;

        // Started at this very sample already: one note-on is enough, and the later start
        // decides who owns the note and how long it lasts.
        if (sounding.startSample == sample)
        {
            sounding.source = note.source;
            sounding.kind = note.kind;
            sounding.remaining = remaining;
            sounding.held = held;
            sounding.endSample = -1;
            // Reported as started although no new event was written, so the starts counter stays
            // as it was and the caller still tells the recording hook.
            return true;
        }

        endNote (i, sample, midi);
    }

    // Checked after the loop above, so the place of a note just ended for the same number can be
    // reused.
    if (notes.sounding.isFull() || startsThisBlock >= maxStartsPerBlock)
    {
        notes.refuse (1);
        return false;
    }

    ++startsThisBlock;
    addEvent (makeNoteOn (note.noteNumber, note.velocity), sample, midi);
    notes.sounding.add ({ note.source, note.kind, note.noteNumber, remaining, held, sample, -1 });
    return true;
}

void MidiMessageBridge::startHostKeyChord (int sample, juce::MidiBuffer& midi, const BlockClock& clock,
                                           NoteSourceTag source, const HostKeyChords::Chord& chord)
{
    // The count is clamped because it is used to index the fixed array of six notes.
    const auto noteCount = juce::jlimit (0, HostKeyChords::maxNotesPerChord, (int) chord.noteCount);

    for (int i = 0; i < noteCount; ++i)
    {
        // The length of -1 holds each note until the key's source is ended. The first note cuts
        // older chord triggers; the others share its source and sample, so they leave it sounding.
        const ScheduledNote note { source, chordTriggerKind, chord.notes[(size_t) i], hostKeyVelocity, -1.0, 0.0 };
        if (startNote (sample, midi, clock, note) && hooks != nullptr)
            hooks->chordTriggerStarted (note);
    }
}

int MidiMessageBridge::nextEventAfter (int sample, const BlockClock& clock) const noexcept
{
    auto next = BlockClock::never;

    // Only positions strictly after the given sample count, so a caller stepping from event to
    // event moves forward each time.
    for (const auto& waiting : notes.scheduled)
        if (const auto start = clock.sampleAt (waiting.delay); start > sample)
            next = juce::jmin (next, start);

    for (const auto& note : notes.sounding)
        if (const auto end = endSampleOf (note, clock); end > sample)
            next = juce::jmin (next, end);

    return next;
}

void MidiMessageBridge::endBlock (const BlockClock& clock)
{
    const auto blockSteps = clock.lengthInSteps();

    for (auto& waiting : notes.scheduled)
        waiting.delay -= blockSteps;

    for (auto& note : notes.sounding)
    {
        // An end that fell past the block (a note started on its last sample) is due at once.
        if (note.endSample >= clock.numSamples)
        {
            // For example, a note started at sample 511 of a 512-sample block and released there
            // has its end at 512. With nothing remaining and no hold, it ends at sample 0 of the
            // next block.
            note.remaining = 0.0;
            note.held = false;
        }
        else if (!note.isHeld())
            note.remaining -= blockSteps;

        // Positions of this block mean nothing in the next. The -1 marks the note as started
        // earlier, so it may end as early as sample 0.
        note.startSample = -1;
        note.endSample = -1;
    }

    reportFinishedSources();
}

bool MidiMessageBridge::ownsAnyNote (NoteSourceTag source) const noexcept
{
    for (const auto& note : notes.scheduled)
        if (note.source == source)
            return true;

    for (const auto& note : notes.sounding)
        if (note.source == source)
            return true;

    return false;
}

void MidiMessageBridge::reportFinishedSources()
{
    for (int i = watchedByAudio.size(); --i >= 0;)
    {
        const auto watched = watchedByAudio.getReference (i);
        if (ownsAnyNote (watched.source))
            continue;

        // If the queue is full, the watch stays in the list and is tried again at the end of the
        // next block.
        if (finishedSources.push (watched))
            watchedByAudio.remove (i);
    }
}

} // namespace chord_velvane
