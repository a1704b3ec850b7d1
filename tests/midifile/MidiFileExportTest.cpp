/*
 * Sequences and chords are exported to real files, which are then read back byte by byte and
 * compared as lists of event strings. A table of cases covers timing, page limits and notes that
 * overlap, while the later tests cover the target path: missing folders, older exports, and
 * folders in the way. Exports use 960 ticks per quarter note, so a step is 240 ticks and a page of
 * 16 steps is 3840.
 */
#include "midifile/MidiFileExport.h"
#include "model/ChordData.h"
#include "MidiFileTestHelpers.h"

#include <gtest/gtest.h>

using namespace chord_velvane;
using namespace chord_velvane::test;

namespace
{

using Events = std::vector<std::string>;

/** The events of a written file in file order, as "on 60 v100 @0" / "off 60 @960". Parsed
    byte by byte (JUCE's reader reorders simultaneous events), checking the file's layout. */
Events readExportedEvents (const juce::File& file)
{
    juce::MemoryBlock bytes;

    // 22 bytes are the 14 of the header chunk plus the tag and length of the track chunk. The
    // fixed offsets below rely on this minimum.
    if (!file.loadFileAsData (bytes) || bytes.getSize() < 22)
    {
        ADD_FAILURE() << "not readable: " << file.getFullPathName();
        return {};
    }

    const auto* data = static_cast<const juce::uint8*> (bytes.getData());
    const auto header = juce::MemoryBlock (data, 14);
    // A header length of 6, format 1, one track, and 0x03c0 = 960 ticks per quarter note.
    const juce::uint8 expectedHeader[] = { 'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 1, 0x03, 0xc0 };
    EXPECT_EQ (header, juce::MemoryBlock (expectedHeader, sizeof (expectedHeader)));
    EXPECT_EQ (juce::String::fromUTF8 ((const char*) data + 14, 4), "MTrk");

    // The single track has to fill the rest of the file exactly, so leftovers of an older, longer
    // export would fail here.
    const auto trackLength = (size_t) juce::ByteOrder::bigEndianInt (data + 18);
    EXPECT_EQ (bytes.getSize(), 22 + trackLength);

    Events events;
    const auto* position = data + 22;
    // Limited to the bytes really loaded, so a wrong track length fails the check above without
    // moving the end past the buffer.
    const auto* const end = data + juce::jmin (bytes.getSize(), 22 + trackLength);
    int tick = 0;
    juce::uint8 status = 0;
    bool endOfTrack = false;

    while (position < end && !endOfTrack)
    {
        const auto length = juce::MidiMessage::readVariableLengthValue (position, static_cast<int> (end - position));
        if (!length.isValid())
            break;
        // Events store the time since the previous event. Adding these up gives the absolute tick
        // that the expected strings use.
        tick += length.value;
        position += length.bytesUsed;

        // A set high bit marks a new status byte. Otherwise running status applies: the previous
        // status stays valid and this byte is already the note number.
        if (*position & 0x80)
            status = *position++;

        // The sole meta event accepted is the end of track, 0xff 0x2f 0x00. It ends the loop, so
        // the position check after the loop notices bytes that follow it.
        if (status == 0xff)
        {
            endOfTrack = position[0] == 0x2f && position[1] == 0;
            EXPECT_TRUE (endOfTrack) << "unexpected meta event";
            position += 2;
            continue;
        }

        const auto note = std::to_string (position[0]);
        const auto velocity = (int) position[1];
        position += 2;

        // Status has to match exactly, which ties the export to the first channel. Notes must end
        // with a real note-off of velocity 0; a note-on with velocity 0 counts as a failure here.
        if (status == 0x90 && velocity > 0)
            events.push_back ("on " + note + " v" + std::to_string (velocity) + " @" + std::to_string (tick));
        else if (status == 0x80 && velocity == 0)
            events.push_back ("off " + note + " @" + std::to_string (tick));
        else
            ADD_FAILURE() << "unexpected event with status " << (int) status;
    }

    EXPECT_TRUE (endOfTrack);
    EXPECT_EQ (position, end);
    return events;
}

// Page and step count from 0, and gate is a length in steps.
struct StepNote
{
    int page, step, note, velocity, gate;
};

// One row of the export table: the notes to enter, the number of pages in use and the events
// expected in file order. Because the order is compared too, a row also fixes which of two
// simultaneous events comes first.
struct ExportCase
{
    const char* name;
    std::vector<StepNote> notes;
    int pageSize;
    Events expected;
};

// Ticks follow from (page * 16 + step) * 240. Page 7 step 15 is step 127 and starts at 30480; gate
// length 63 adds 15120, so it ends at 45600. In the cut case, gate length 8 would last until 1920,
// but the same pitch starts again at step 4, so its note-off moves to 960 and is written before
// the new note-on.
const ExportCase exportCases[] = {
    { "a chord on step 0", { { 0, 0, 60, 100, 4 }, { 0, 0, 64, 90, 4 }, { 0, 0, 67, 80, 4 } }, 1, { "on 60 v100 @0", "on 64 v90 @0", "on 67 v80 @0", "off 60 @960", "off 64 @960", "off 67 @960" } },
    { "pages beyond the page size are left out", { { 0, 15, 60, 100, 1 }, { 1, 0, 62, 100, 1 } }, 1, { "on 60 v100 @3600", "off 60 @3840" } },
    { "pages within the page size follow one another", { { 0, 15, 60, 100, 1 }, { 1, 0, 62, 100, 1 }, { 7, 15, 64, 100, 63 } }, 8, { "on 60 v100 @3600", "off 60 @3840", "on 62 v100 @3840", "off 62 @4080", "on 64 v100 @30480", "off 64 @45600" } },
    { "a still sounding note of the same pitch is cut", { { 0, 0, 60, 100, 8 }, { 0, 4, 60, 90, 2 } }, 1, { "on 60 v100 @0", "off 60 @960", "on 60 v90 @960", "off 60 @1440" } },
    { "a note ending where the same pitch starts is not cut", { { 0, 0, 60, 100, 4 }, { 0, 4, 60, 90, 4 } }, 1, { "on 60 v100 @0", "off 60 @960", "on 60 v90 @960", "off 60 @1920" } },
    { "cuts across pages leave other pitches alone", { { 0, 0, 60, 100, 20 }, { 0, 0, 64, 100, 20 }, { 1, 2, 60, 90, 1 } }, 2, { "on 60 v100 @0", "on 64 v100 @0", "off 60 @4320", "on 60 v90 @4320", "off 60 @4560", "off 64 @4800" } },
    { "gate length 0 ends the note at its start", { { 0, 3, 60, 100, 0 } }, 1, { "on 60 v100 @720", "off 60 @720" } },
    { "a sequence without notes has an empty track", {}, 1, {} },
};

TEST (MidiFileExport, WritesTheSequence)
{
    ScratchFolder folder;
    const auto target = folder.getChildFile ("export.mid");

    for (const auto& testCase : exportCases)
    {
        SCOPED_TRACE (testCase.name);
        SequenceData sequence (nullptr);

        for (const auto& note : testCase.notes)
            sequence.getPage (note.page)->getStep (note.step)->addOrUpdateNote (note.note, note.velocity, note.gate);

        // Set after the notes, so that the value of the case is what the export sees.
        sequence.setPageSize (testCase.pageSize);

        // Every case writes to the same target, so the earlier export is also replaced each time.
        ASSERT_TRUE (exportSequenceToMidiFile (sequence, target));
        EXPECT_EQ (readExportedEvents (target), testCase.expected);
    }
}

// Notes are entered out of pitch order but start in ascending order. Note-offs are sorted by time:
// gate lengths 0, 2 and 4 end at ticks 0, 480 and 960. The note of gate length 0 still ends after
// all three note-ons, and the 3 given to the constructor does not shift the start.
TEST (MidiFileExport, WritesAChordAtTickZero)
{
    ScratchFolder folder;
    const auto target = folder.getChildFile ("chord.mid");
    ChordData chord (nullptr, 3);
    chord.addOrUpdateNote (64, 80, 4);
    chord.addOrUpdateNote (60, 127, 2);
    chord.addOrUpdateNote (67, 1, 0);

    ASSERT_TRUE (exportChordToMidiFile (chord, target));
    EXPECT_EQ (readExportedEvents (target),
               (Events { "on 60 v127 @0", "on 64 v80 @0", "on 67 v1 @0", "off 67 @0", "off 60 @480", "off 64 @960" }));
}

// An empty sequence gives the smallest file, 26 bytes. Its track holds 4 bytes: a time of 0 and
// the end-of-track event.
TEST (MidiFileExport, HasTheStandardFileLayout)
{
    ScratchFolder folder;
    const auto target = folder.getChildFile ("layout.mid");
    SequenceData sequence (nullptr);
    ASSERT_TRUE (exportSequenceToMidiFile (sequence, target));

    juce::MemoryBlock bytes;
    ASSERT_TRUE (target.loadFileAsData (bytes));
    const juce::uint8 expected[] = { 'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 1, 0x03, 0xc0,
                                     'M', 'T', 'r', 'k', 0, 0, 0, 4, 0, 0xff, 0x2f, 0 };
    EXPECT_EQ (bytes, juce::MemoryBlock (expected, sizeof (expected)));
}

TEST (MidiFileExport, UsesTheFileInTheLibraryFolder)
{
    const auto path = getExportFilePath();
    EXPECT_EQ (path.getFileName(), "ChordVelvanePlugin.mid");
    EXPECT_EQ (path.getParentDirectory().getFileName(), "ChordVelvanePlugin");
    EXPECT_EQ (path.getParentDirectory().getParentDirectory().getFileName(), "KALVEN");
    EXPECT_TRUE (path.isAChildOf (juce::File::getSpecialLocation (juce::File::userDocumentsDirectory)));

    // The library folder is made when missing (the tests run in a scratch home folder).
    path.getParentDirectory().getParentDirectory().deleteRecursively();
    SequenceData sequence (nullptr);
    sequence.getPage (0)->getStep (0)->addOrUpdateNote (60, 100, 4);
    // Called without a target, the export has to choose the same file that getExportFilePath()
    // returns.
    ASSERT_TRUE (exportSequenceToMidiFile (sequence));
    EXPECT_EQ (readExportedEvents (path), (Events { "on 60 v100 @0", "off 60 @960" }));

    ChordData chord (nullptr, 0);
    chord.addOrUpdateNote (62, 100, 1);
    // Chord and sequence exports share one file, so this one replaces the sequence written above.
    ASSERT_TRUE (exportChordToMidiFile (chord));
    EXPECT_EQ (readExportedEvents (path), (Events { "on 62 v100 @0", "off 62 @240" }));
}

TEST (MidiFileExport, ReplacesAnOlderExportOrAnEmptyFolder)
{
    ScratchFolder folder;
    const auto target = folder.getChildFile ("library").getChildFile ("ChordVelvanePlugin.mid");
    SequenceData sequence (nullptr);
    sequence.getPage (0)->getStep (0)->addOrUpdateNote (60, 100, 4);

    ASSERT_TRUE (target.getParentDirectory().createDirectory().wasOk());
    // The old content has to be longer than the new file: 53 characters against 35 bytes. Writing
    // over it without shortening would leave a tail that readExportedEvents reports.
    ASSERT_TRUE (target.replaceWithText ("an older and much longer export file than the new one"));
    ASSERT_TRUE (exportSequenceToMidiFile (sequence, target));
    EXPECT_EQ (readExportedEvents (target), (Events { "on 60 v100 @0", "off 60 @960" }));

    // The same name is now taken by an empty folder, which the export may remove because nothing
    // is lost with it.
    ASSERT_TRUE (target.deleteFile());
    ASSERT_TRUE (target.createDirectory().wasOk());
    ASSERT_TRUE (exportSequenceToMidiFile (sequence, target));
    EXPECT_EQ (readExportedEvents (target), (Events { "on 60 v100 @0", "off 60 @960" }));

    // Only the export file is left: the temporary file it was written to has been moved.
    EXPECT_EQ (target.getParentDirectory().getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*"), 1);
}

// The counterpart of the empty folder above: a file in a subfolder, a hidden file or even an empty
// subfolder is enough to make both exports fail and leave the folder as it was.
TEST (MidiFileExport, RefusesToReplaceAFolderThatHoldsAnything)
{
    ScratchFolder folder;
    const auto target = folder.getChildFile ("library").getChildFile ("ChordVelvanePlugin.mid");
    SequenceData sequence (nullptr);
    sequence.getPage (0)->getStep (0)->addOrUpdateNote (60, 100, 4);
    ChordData chord (nullptr, 0);
    chord.addOrUpdateNote (62, 100, 1);

    for (const auto* content : { "inner/file.txt", ".hidden", "inner/" })
    {
        SCOPED_TRACE (content);
        // Clears the content of the previous round. In the first round nothing exists yet, which
        // JUCE also reports as success.
        ASSERT_TRUE (target.deleteRecursively());
        const auto inside = target.getChildFile (content);
        // For "inner/file.txt" this makes the subfolder; for the other two it makes the target
        // folder itself. The trailing slash then decides whether a folder or a file is put inside.
        ASSERT_TRUE (inside.getParentDirectory().createDirectory().wasOk());
        ASSERT_TRUE (juce::String (content).endsWithChar ('/') ? inside.createDirectory().wasOk()
                                                               : inside.replaceWithText ("the user's own"));

        EXPECT_FALSE (exportSequenceToMidiFile (sequence, target));
        EXPECT_FALSE (exportChordToMidiFile (chord, target));

        EXPECT_TRUE (target.isDirectory());
        EXPECT_TRUE (inside.exists());
        if (inside.existsAsFile())
        {
            EXPECT_EQ (inside.loadFileAsString(), "the user's own");
        }
        // Nothing else was left beside the folder either.
        EXPECT_EQ (target.getParentDirectory().getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*"), 1);
    }
}

// A plain file takes the place of a parent folder, so the path below it cannot be created. Both
// exports have to return false and leave that file's content alone.
TEST (MidiFileExport, ReportsAFolderThatCannotBeMade)
{
    ScratchFolder folder;
    const auto blocker = folder.getChildFile ("KALVEN");
    ASSERT_TRUE (blocker.replaceWithText ("a file where the folder should be"));
    const auto target = blocker.getChildFile ("ChordVelvanePlugin").getChildFile ("ChordVelvanePlugin.mid");

    SequenceData sequence (nullptr);
    ChordData chord (nullptr, 0);
    EXPECT_FALSE (exportSequenceToMidiFile (sequence, target));
    EXPECT_FALSE (exportChordToMidiFile (chord, target));
    EXPECT_EQ (blocker.loadFileAsString(), "a file where the folder should be");
}

} // namespace
