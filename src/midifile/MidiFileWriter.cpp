/*
 * Turns notes timed in steps into tracks of note-on and note-off events, and stores a track as a
 * file. Both builders add notes through addNote; the sequence builder first shortens an earlier
 * note of the same pitch, which relies on notes arriving in playing order. Writing goes to a
 * temporary file that replaces the target as the last step, once its stream is flushed and closed.
 */
#include "midifile/MidiFileWriter.h"

namespace chord_velvane::MidiFileWriter
{

namespace
{

    constexpr int exportChannel = 1;
    constexpr int outputStreamBufferSize = 32768;

    juce::uint8 clampVelocity (int velocity)
    {
        return (juce::uint8) juce::jlimit (0, 127, velocity);
    }

    // With 240 ticks per step, step 3 lies at tick 720.
    double ticksAt (int steps)
    {
        return (double) steps * ticksPerStep;
    }

    void addNote (juce::MidiMessageSequence& track, const ExportNote& note, double startTick)
    {
        // MidiMessageSequence::addEvent places an event after those with the same time stamp.
        track.addEvent (juce::MidiMessage::noteOn (exportChannel, note.noteNumber, clampVelocity (note.velocity)), startTick);
        track.addEvent (juce::MidiMessage::noteOff (exportChannel, note.noteNumber), ticksAt (note.startStep + note.gateLength));
    }

    // Passing true also accepts a note-on with velocity 0, which MIDI treats as a note-off.
    bool isNoteOffOf (const juce::MidiMessage& message, int noteNumber)
    {
        return message.isNoteOff (true) && message.getNoteNumber() == noteNumber;
    }

    /** Ends an earlier note of the same pitch that would still sound at `startTick`. */
    void cutOverlappingNote (juce::MidiMessageSequence& track, int noteNumber, double startTick)
    {
        // With notes in playing order, at most one note-off of a pitch lies after startTick, so
        // the first match ends the search. A note at step 0 with gate length 4 ends at tick 960;
        // the same pitch starting at step 2 moves that end to 480.
        for (int i = 0; i < track.getNumEvents(); ++i)
        {
            const auto& message = track.getEventPointer (i)->message;

            if (message.getTimeStamp() > startTick && isNoteOffOf (message, noteNumber))
            {
                // This frees the event that message refers to, so message must not be used
                // afterwards.
                track.deleteEvent (i, false);
                track.addEvent (juce::MidiMessage::noteOff (exportChannel, noteNumber), startTick);
                return;
            }
        }
    }

    /** An empty folder at the export path is removed; a folder holding anything is the user's
        and stays as it is, so the export is refused. */
    bool removeEmptyFolderInTheWay (const juce::File& target)
    {
        if (!target.isDirectory() || target.isSymbolicLink())
            return true;

        // Hidden files count as content too.
        if (target.getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*") > 0)
            return false;

        return target.deleteFile();
    }

} // namespace

juce::MidiMessageSequence buildSequenceTrack (const std::vector<ExportNote>& notesInOrder)
{
    juce::MidiMessageSequence track;

    for (const auto& note : notesInOrder)
    {
        const auto startTick = ticksAt (note.startStep);
        cutOverlappingNote (track, note.noteNumber, startTick);
        addNote (track, note, startTick);
    }

    return track;
}

juce::MidiMessageSequence buildChordTrack (const std::vector<ExportNote>& chordNotes)
{
    juce::MidiMessageSequence track;

    for (auto note : chordNotes)
    {
        note.startStep = 0;
        addNote (track, note, 0.0);
    }

    return track;
}

bool writeTrackToFile (const juce::MidiMessageSequence& track, const juce::File& target)
{
    if (!target.getParentDirectory().createDirectory().wasOk() || !removeEmptyFolderInTheWay (target))
        return false;

    juce::MidiFile midiFile;
    midiFile.setTicksPerQuarterNote (ticksPerQuarterNote);
    midiFile.addTrack (track);

    juce::TemporaryFile temporary (target, juce::TemporaryFile::useHiddenFile);

    {
        // The inner scope closes the stream before the temporary file is moved.
        juce::FileOutputStream stream (temporary.getFile(), outputStreamBufferSize);

        if (!stream.openedOk() || !midiFile.writeTo (stream, 1))
            return false;

        // Buffered bytes may fail to reach the disk only here, so the status is checked after
        // flushing.
        stream.flush();

        if (stream.getStatus().failed())
            return false;
    }

    return temporary.overwriteTargetFileWithTemporary();
}

} // namespace chord_velvane::MidiFileWriter
