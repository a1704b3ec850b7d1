/*
 * Exported files are given to independent MIDI readers, mido and midicsv, and their printed output
 * is compared line by line. This guards against an error that the exporter and the project's own
 * test parser might share. The tools run as child processes through run(), and a test is skipped
 * when its tool is not installed.
 */
#include "midifile/MidiFileExport.h"
#include "MidiFileTestHelpers.h"

#include <gtest/gtest.h>

using namespace chord_velvane;
using namespace chord_velvane::test;

namespace
{

using Lines = std::vector<std::string>;

/** Debian's own Python (with python3-mido) rather than whichever python3 comes first. */
juce::File findPython()
{
    for (auto* path : { "/usr/bin/python3", "/usr/local/bin/python3" })
        if (juce::File (path).existsAsFile())
            return juce::File (path);

    // An empty File means that no interpreter was found; the test compares against it before
    // running anything.
    return {};
}

// ran stays false when the program cannot be started, does not finish in time or exits with an
// error, so empty output from a good run can be told apart.
struct ToolOutput
{
    bool ran = false;
    Lines lines;
};

ToolOutput run (const juce::StringArray& command)
{
    juce::ChildProcess process;

    if (!process.start (command, juce::ChildProcess::wantStdOut))
        return {};

    // Reading comes before waiting: a child that fills its output pipe would block until someone
    // reads, and waiting first could then run into the timeout.
    const auto output = process.readAllProcessOutput();

    if (!process.waitForProcessToFinish (20000) || process.getExitCode() != 0)
        return {};

    ToolOutput result { true, {} };

    // Trimming the whole output first avoids an empty last line, and trimming each line removes a
    // carriage return.
    for (const auto& line : juce::StringArray::fromLines (output.trim()))
        result.lines.push_back (line.trim().toStdString());

    return result;
}

/** Reads the file with mido and prints the header and each note event at its absolute tick. */
const char* const midoReader = R"(
import sys, mido
midi = mido.MidiFile(sys.argv[1])
print("type %d, %d ticks per quarter note, %d tracks" % (midi.type, midi.ticks_per_beat, len(midi.tracks)))
for track in midi.tracks:
    tick = 0
    for message in track:
        tick += message.time
        if message.type in ("note_on", "note_off"):
            print("%s %d v%d ch%d @%d" % (message.type, message.note, message.velocity, message.channel, tick))
        elif message.type != "end_of_track":
            print("other " + message.type)
)";

/** The working sequence of a musician: a chord, a melody across the bar line that repeats a
    pitch while it still sounds, and a note on a page beyond the page size. */
SequenceData& fillSequence (SequenceData& sequence)
{
    auto step = [&sequence] (int page, int index)
    { return sequence.getPage (page)->getStep (index); };
    for (auto note : { 48, 55, 64 })
        step (0, 0)->addOrUpdateNote (note, 96, 8);

    // The chord's 64 would sound until step 8, so the export has to end it here, at tick 4 * 240 =
    // 960.
    step (0, 4)->addOrUpdateNote (64, 70, 4);
    // Starts at 14 * 240 = 3360 and ends at 4800, beyond the page border at 3840.
    step (0, 14)->addOrUpdateNote (67, 127, 6);
    // Velocity 1 is the lowest that still starts a note. With gate length 0, both events fall on
    // (16 + 8) * 240 = 5760.
    step (1, 8)->addOrUpdateNote (72, 1, 0);
    // Page 2 lies outside the page size of 2 set below, so pitch 60 must be missing from the
    // expected lines.
    step (2, 0)->addOrUpdateNote (60, 100, 4);
    sequence.setPageSize (2);
    return sequence;
}

// At tick 960 the note-off has to come before the note-on of the same pitch, or a reader would end
// the new note at once.
const Lines expectedNotes {
    "note_on 48 v96 ch0 @0",
    "note_on 55 v96 ch0 @0",
    "note_on 64 v96 ch0 @0",
    "note_off 64 v0 ch0 @960",
    "note_on 64 v70 ch0 @960",
    "note_off 48 v0 ch0 @1920",
    "note_off 55 v0 ch0 @1920",
    "note_off 64 v0 ch0 @1920",
    "note_on 67 v127 ch0 @3360",
    "note_off 67 v0 ch0 @4800",
    "note_on 72 v1 ch0 @5760",
    "note_off 72 v0 ch0 @5760",
};

TEST (MidiFileInterop, MidoReadsTheExportedNotesAndTimes)
{
    const auto python = findPython();

    // Importing mido in a trial run also detects a Python that lacks the module.
    if (python == juce::File() || !run ({ python.getFullPathName(), "-c", "import mido" }).ran)
        GTEST_SKIP() << "python3 with mido is not installed (tools/setup.sh installs python3-mido)";

    ScratchFolder folder;
    const auto target = folder.getChildFile ("export.mid");
    SequenceData sequence (nullptr);
    ASSERT_TRUE (exportSequenceToMidiFile (fillSequence (sequence), target));

    const auto output = run ({ python.getFullPathName(), "-c", midoReader, target.getFullPathName() });
    ASSERT_TRUE (output.ran);

    Lines expected { "type 1, 960 ticks per quarter note, 1 tracks" };
    expected.insert (expected.end(), expectedNotes.begin(), expectedNotes.end());
    EXPECT_EQ (output.lines, expected);
}

TEST (MidiFileInterop, MidicsvReadsTheExportedChord)
{
    const juce::File midicsv ("/usr/bin/midicsv");

    if (!midicsv.existsAsFile())
        GTEST_SKIP() << "midicsv is not installed (tools/setup.sh installs it)";

    ScratchFolder folder;
    const auto target = folder.getChildFile ("chord.mid");
    SequenceData sequence (nullptr);
    // A reference into the sequence, which has to outlive it.
    auto& chord = *sequence.getPage (0)->getStep (0);
    chord.addOrUpdateNote (67, 80, 2);
    chord.addOrUpdateNote (60, 100, 4);
    ASSERT_TRUE (exportChordToMidiFile (chord, target));

    const auto output = run ({ midicsv.getFullPathName(), target.getFullPathName() });
    ASSERT_TRUE (output.ran);
    // Each line gives track, tick and event, then channel, note and velocity. The notes were
    // entered high to low but appear in ascending order.
    EXPECT_EQ (output.lines, (Lines { "0, 0, Header, 1, 1, 960", "1, 0, Start_track", "1, 0, Note_on_c, 0, 60, 100", "1, 0, Note_on_c, 0, 67, 80", "1, 480, Note_off_c, 0, 67, 0", "1, 960, Note_off_c, 0, 60, 0", "1, 960, End_track", "0, 0, End_of_file" }));
}

} // namespace
