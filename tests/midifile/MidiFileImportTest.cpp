/*
 * MIDI files are imported into a fresh sequence, and the resulting notes, page size and name are
 * checked. Most of the rules sit in a table of small generated files that fixes how ticks become
 * steps, gate lengths and pages. Files from other programs confirm these rules on real input. The
 * remaining tests feed in unreadable or damaged bytes, where a refusal must leave the sequence
 * alone and whatever is accepted must stay within 1 to 8 pages.
 */
#include "midifile/MidiFileImport.h"
#include "MidiFileTestHelpers.h"

#include <gtest/gtest.h>

using namespace chord_velvane;
using namespace chord_velvane::test;

namespace
{

using Notes = std::vector<std::string>;
using Tracks = std::vector<std::vector<RawEvent>>;

struct ImportResult
{
    bool imported;
    Notes notes;
    int pageSize;
};

// Each call uses its own folder and sequence, so no case sees the notes of another. Notes and page
// size are returned even when the import is refused.
ImportResult importBytes (const juce::MemoryBlock& bytes)
{
    ScratchFolder folder;
    SequenceData sequence (nullptr);
    const auto imported = importMidiFile (sequence, writeFile (folder, "input.mid", bytes));
    return { imported, describeNotes (sequence), sequence.getPageSize() };
}

// At 480 ticks per quarter note one step is 120 ticks and one page 1920.
constexpr int step = 120;
constexpr int page = 16 * step;

// One generated file and the outcome it must have. Where a row's numbers look surprising, the
// order of events is usually the reason, since notes are closed by whichever comes first: a
// note-off, the same pitch starting again, or the end of the pages in use.
struct PlacementCase
{
    const char* name;
    // A step is a quarter of this value. At 96 a step is 24 ticks, so a note from tick 24 to 96
    // starts on step 1 and lasts 3 steps.
    int ticksPerQuarterNote;
    // Tracks are merged by time. At equal ticks the events of an earlier track come first, which
    // decides whether a note-off ends the old note or the one just restarted.
    Tracks tracks;
    // Listed by page, step and note number; the comparison depends on this order.
    Notes expectedNotes;
    // The highest page in use plus one, and 1 when no note is kept.
    int expectedPageSize;
};

// Start and end are each cut down to a step before they are subtracted: ticks 119 to 599 become
// steps 0 to 4, gate length 4, while 120 to 239 stay within step 1 and give 0. Gate length 63 is
// the longest kept. A note never ended runs to the end of the pages in use so far. Closing 60
// first ends it at step 16, and 72 then brings page 2 into use; in the reverse order 60 would have
// lasted 48 steps.
const PlacementCase placementCases[] = {
    { "a quarter note is four steps with the note-on's velocity", 480, { { on (0, 60, 90), off (480, 60) } }, { "0:0 60/90/4" }, 1 },
    { "other resolutions convert to steps too", 96, { { on (24, 60), off (96, 60), on (96, 62), off (120, 62) } }, { "0:1 60/100/3", "0:4 62/100/1" }, 1 },
    { "position 64 is page 4 step 0", 480, { { on (4 * page, 60), off (4 * page + 480, 60) } }, { "4:0 60/100/4" }, 5 },
    { "notes from position 128 on are ignored", 480, { { on (8 * page, 60), off (8 * page + 480, 60) } }, {}, 1 },
    { "a note-off on the page after the last still ends a note", 480, { { on (120 * step, 60), off (136 * step, 60) } }, { "7:8 60/100/16" }, 8 },
    { "positions are truncated, not rounded", 480, { { on (step - 1, 60), off (5 * step - 1, 60), on (step, 64), off (2 * step - 1, 64) } }, { "0:0 60/100/4", "0:1 64/100/0" }, 1 },
    { "channels and tracks starting in the same sixteenth share a step", 480, { { on (0, 60, 100, 1), off (480, 60, 1) }, { on (100, 67, 80, 10), off (480, 67, 10) } }, { "0:0 60/100/4", "0:0 67/80/4" }, 1 },
    { "notes of 64 steps or more are left out", 480, { { on (0, 60), off (64 * step, 60), on (0, 62), off (64 * step - 1, 62) } }, { "0:0 62/100/63" }, 1 },
    { "a note shorter than a step gets gate length 0", 480, { { on (0, 60), off (60, 60) } }, { "0:0 60/100/0" }, 1 },
    { "a velocity-0 note-on ends a note", 480, { { on (0, 60), { 480, 0x90, 60, 0 } } }, { "0:0 60/100/4" }, 1 },
    { "a note never ended lasts to the end of the last page in use", 480, { { on (0, 60), off (480, 60), on (2 * step, 64, 70) } }, { "0:0 60/100/4", "0:2 64/70/14" }, 1 },
    { "a note never ended on a later page brings its page into use", 480, { { on (0, 60), off (480, 60), on (2 * page, 64) } }, { "0:0 60/100/4", "2:0 64/100/16" }, 3 },
    { "notes never ended close in note-number order", 480, { { on (2 * page, 72), on (0, 60) } }, { "0:0 60/100/16", "2:0 72/100/16" }, 3 },
    { "a note never ended is left out when the page count makes it 64 steps long", 480, { { on (0, 60), on (4 * page, 62), off (4 * page + 480, 62) } }, { "4:0 62/100/4" }, 5 },
    { "the same pitch starting again ends the sounding note", 480, { { on (0, 60, 90), on (480, 60, 80), off (960, 60), off (1440, 60) } }, { "0:0 60/90/4", "0:4 60/80/4" }, 1 },
    { "a pitch repeated within one step updates that note", 480, { { on (0, 60, 90), off (60, 60), on (100, 60, 70), off (480, 60) } }, { "0:0 60/70/4" }, 1 },
    { "a chord of seven notes keeps the first six to end", 480, { { on (0, 71), on (0, 60), on (0, 62), on (0, 64), on (0, 65), on (0, 67), on (0, 69), off (480, 60), off (480, 62), off (480, 64), off (480, 65), off (480, 67), off (480, 69), off (480, 71) } }, { "0:0 60/100/4", "0:0 62/100/4", "0:0 64/100/4", "0:0 65/100/4", "0:0 67/100/4", "0:0 69/100/4" }, 1 },
    { "a note does not start on a step that already holds six", 480, { { on (0, 60), on (0, 62), on (0, 64), on (0, 65), on (0, 67), on (0, 69), off (60, 60), off (60, 62), off (60, 64), off (60, 65), off (60, 67), off (60, 69), on (90, 71), off (480, 71) } }, { "0:0 60/100/0", "0:0 62/100/0", "0:0 64/100/0", "0:0 65/100/0", "0:0 67/100/0", "0:0 69/100/0" }, 1 },
    { "simultaneous events keep track order: an earlier track's note-off first", 480, { { on (0, 60), off (480, 60) }, { on (480, 60, 70), off (960, 60) } }, { "0:0 60/100/4", "0:4 60/70/4" }, 1 },
    { "simultaneous events keep track order: an earlier track's note-on first", 480, { { on (0, 60), on (480, 60, 70), off (960, 60) }, { off (480, 60) } }, { "0:0 60/100/4", "0:4 60/70/0" }, 1 },
    { "a note-off of a note never started is ignored", 480, { { off (0, 60), on (480, 62), off (960, 62), off (1200, 62) } }, { "0:4 62/100/4" }, 1 },
    { "a file without notes gives an empty sequence", 480, {}, {}, 1 },
};

// The seven-note chord shows that a note takes its place on the step when it ends: 71 starts first
// but ends last, finds six notes there and is dropped.
TEST (MidiFileImport, PlacesNotesOnSteps)
{
    for (const auto& testCase : placementCases)
    {
        SCOPED_TRACE (testCase.name);
        const auto result = importBytes (makeMidiFile (testCase.ticksPerQuarterNote, testCase.tracks));
        // Dropped notes do not make an import fail. Even a file without any track counts as
        // imported.
        EXPECT_TRUE (result.imported);
        EXPECT_EQ (result.notes, testCase.expectedNotes);
        EXPECT_EQ (result.pageSize, testCase.expectedPageSize);
    }
}

// These files carry offsets and overlaps that the generated ones lack, so they show the truncation
// to steps on realistic timing.
TEST (MidiFileImport, ReadsFilesWrittenByOtherPrograms)
{
    struct FixtureCase
    {
        const char* file;
        Notes expectedNotes;
        int expectedPageSize;
    };

    const FixtureCase cases[] = {
        // Notes start one tick late and chord notes 10 ticks apart; the tied C runs to step 64.
        { "abc2midi_chords.mid",
          { "0:0 60/105/4", "0:0 64/105/4", "0:0 67/105/4", "0:8 62/95/4", "0:8 65/95/4", "0:12 69/80/2",
            "0:14 71/80/2", "1:0 72/105/16", "2:0 60/105/4", "2:0 64/105/4", "2:0 67/105/4", "2:0 72/105/4",
            "2:4 55/80/4", "2:8 60/95/24" },
          3 },
        // Two note tracks on two channels, ended by velocity-0 note-ons.
        { "lilypond_two_staves.mid",
          { "0:0 48/90/6", "0:0 72/90/4", "0:4 76/90/2", "0:6 43/90/2", "0:6 79/90/10", "1:0 48/90/16",
            "1:0 72/90/16", "1:0 76/90/16", "1:0 79/90/16" },
          2 },
    };

    for (const auto& testCase : cases)
    {
        SCOPED_TRACE (testCase.file);
        SequenceData sequence (nullptr);
        ASSERT_TRUE (importMidiFile (sequence, fixtureFile (testCase.file)));
        EXPECT_EQ (describeNotes (sequence), testCase.expectedNotes);
        EXPECT_EQ (sequence.getPageSize(), testCase.expectedPageSize);
        // The name of the imported file is not taken over; the sequence gets the default name.
        EXPECT_EQ (sequence.getName(), "New Sequence");
    }
}

juce::MemoryBlock bytesOf (std::initializer_list<int> values)
{
    juce::MemoryBlock block;

    for (auto value : values)
        block.append (&value, 1); // little-endian: the low byte

    return block;
}

// Overwrites bytes in place without changing the size. The block is taken by value, so the
// caller's valid file remains usable for the next case. Offset plus values have to fit within it.
juce::MemoryBlock withChange (juce::MemoryBlock bytes, size_t offset, std::initializer_list<int> values)
{
    for (auto value : values)
        bytes[offset++] = (char) value;

    return bytes;
}

TEST (MidiFileImport, RefusesWhatIsNotAReadableMidiFile)
{
    // A file known to be good is the base of most cases, so the one change made to it is what
    // causes the refusal. Its fields start at fixed offsets: header length at 4, format at 8,
    // track count at 10, time division at 12 and track length at 18.
    const auto valid = makeMidiFile (480, { { on (0, 60), off (480, 60) } });
    juce::MemoryBlock withTrailingBytes (valid);
    withTrailingBytes.append ("junk", 4);

    const std::pair<const char*, juce::MemoryBlock> cases[] = {
        { "an empty file", {} },
        { "text", juce::MemoryBlock ("This is not a MIDI file at all.", 31) },
        { "a RIFF file without MIDI data", bytesOf ({ 'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E' }) },
        { "a wrong header tag", withChange (valid, 0, { 'M', 'T', 'h', 'x' }) },
        { "a cut-off header", bytesOf ({ 'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1 }) },
        { "a huge header length", withChange (valid, 4, { 0x7f, 0xff, 0xff, 0xff }) },
        { "a huge track length", withChange (valid, 18, { 0xff, 0xff, 0xff, 0xf0 }) },
        { "format 3", withChange (valid, 8, { 0, 3 }) },
        { "format 0 with two tracks", makeMidiFile (480, { {}, {} }, 0) },
        { "a time division of 0", withChange (valid, 12, { 0, 0 }) },
        { "a time division in SMPTE frames", withChange (valid, 12, { 0xe7, 0x28 }) },
        { "bytes after the last track", withTrailingBytes },
        { "more tracks announced than present", withChange (valid, 10, { 0, 2 }) },
    };

    for (const auto& [name, bytes] : cases)
    {
        SCOPED_TRACE (name);
        EXPECT_FALSE (importBytes (bytes).imported);
    }

    // Every shorter beginning of the file is tried, from no bytes to one byte less than the whole.
    // Wherever the cut falls, the import has to notice it.
    for (size_t length = 0; length < valid.getSize(); ++length)
    {
        SCOPED_TRACE ("cut after " + std::to_string (length) + " bytes");
        EXPECT_FALSE (importBytes (juce::MemoryBlock (valid.getData(), length)).imported);
    }

    SequenceData sequence (nullptr);
    EXPECT_FALSE (importMidiFile (sequence, fixtureFile ("csvmidi_smpte.mid")));
}

TEST (MidiFileImport, LeavesTheSequenceUntouchedWhenRefused)
{
    ScratchFolder folder;
    const auto smpte = fixtureFile ("csvmidi_smpte.mid");
    const auto folderNamedLikeAMidiFile = folder.getChildFile ("folder.mid");
    ASSERT_TRUE (folderNamedLikeAMidiFile.createDirectory().wasOk());

    // Wrong timing, a folder and a missing file fail in different ways. The name, note and page
    // size set below differ from those of a new sequence, so a reset before the refusal would be
    // noticed.
    for (const auto& file : { smpte, folderNamedLikeAMidiFile, folder.getChildFile ("missing.mid") })
    {
        SCOPED_TRACE (file.getFullPathName().toStdString());
        SequenceData sequence (nullptr);
        sequence.setName ("Verse");
        sequence.getPage (1)->getStep (3)->addOrUpdateNote (64, 90, 2);
        sequence.setPageSize (2);

        EXPECT_FALSE (importMidiFile (sequence, file));
        EXPECT_EQ (describeNotes (sequence), Notes { "1:3 64/90/2" });
        EXPECT_EQ (sequence.getPageSize(), 2);
        EXPECT_EQ (sequence.getName(), "Verse");
    }
}

TEST (MidiFileImport, SurvivesDamagedTrackData)
{
    // Running status that meets a status byte where a note number belongs, a meta event
    // claiming far more bytes than the track has, and a sysex without its end.
    const auto track = [] (std::initializer_list<int> body)
    {
        juce::MemoryOutputStream out;
        // The length is given because the text contains zero bytes. The header announces format 1,
        // one track and 0x01e0 = 480 ticks per quarter note.
        out.write ("MThd\0\0\0\6\0\1\0\1\1\xe0", 14);
        out.write ("MTrk", 4);
        out.writeIntBigEndian ((int) body.size());

        for (auto byte : body)
            out.writeByte ((char) byte);

        return out.getMemoryBlock();
    };

    // The last two rows hold a time value whose bytes all announce another one, and note data with
    // no status byte before it.
    const juce::MemoryBlock cases[] = {
        track ({ 0, 0x90, 60, 100, 0, 0x90, 0x90, 0x90, 0x83, 0x60, 60, 0 }),
        track ({ 0, 0x90, 60, 100, 0, 0xff, 0x01, 0x8f, 0xff, 0xff, 0x7f, 1, 2 }),
        track ({ 0, 0x90, 60, 100, 0, 0xf0, 5, 1, 2 }),
        track ({ 0, 0x90, 60, 100, 0xff, 0xff, 0xff, 0xff, 0xff }),
        track ({ 0x40, 60, 100 }),
    };

    for (const auto& bytes : cases)
    {
        // Whether such a file is accepted is left open. What counts is that the import returns and
        // the page size stays in range.
        const auto result = importBytes (bytes);
        EXPECT_GE (result.pageSize, 1);
        EXPECT_LE (result.pageSize, 8);
    }
}

TEST (MidiFileImport, SurvivesRandomlyDamagedFiles)
{
    juce::MemoryBlock original;
    ASSERT_TRUE (fixtureFile ("lilypond_two_staves.mid").loadFileAsData (original));
    // The fixed seed makes every run damage the same bytes, so a failure can be repeated.
    juce::Random random (20240511);

    for (int round = 0; round < 300; ++round)
    {
        auto bytes = original;

        // The upper bound is exclusive, so 1 to 7 bytes are overwritten. A position may be hit
        // twice or receive the value it already had.
        for (int change = random.nextInt ({ 1, 8 }); --change >= 0;)
            bytes[(size_t) random.nextInt ((int) bytes.getSize())] = (char) random.nextInt (256);

        // About half the rounds also cut the file to a random shorter length, possibly to nothing.
        if (random.nextBool())
            bytes.setSize ((size_t) random.nextInt ((int) bytes.getSize()));

        const auto result = importBytes (bytes);
        EXPECT_GE (result.pageSize, 1);
        EXPECT_LE (result.pageSize, 8);
    }
}

} // namespace
