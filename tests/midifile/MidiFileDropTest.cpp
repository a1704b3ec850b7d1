/*
 * Dropping files onto a sequence is tested from the file name filter down to undo. The import
 * cases write real files to a scratch folder, pass their paths to filesDropped and compare the
 * returned count, the notes, the page size and the undo history with what is expected. DropFixture
 * supplies a sequence with known content and an emptied history, so an undo that goes too far or
 * not far enough shows up.
 */
#include "midifile/MidiFileDrop.h"
#include "model/editing/SequenceDataFocusManager.h"
#include "model/editing/UndoConvention.h"
#include "MidiFileTestHelpers.h"

#include <gtest/gtest.h>

using namespace chord_velvane;
using namespace chord_velvane::test;

namespace
{

// The paths need not exist, because the answer depends on the names alone. One matching name among
// several is enough, case does not matter, and the last extension decides: "clip.mid.txt" is
// refused, as is a file merely called "mid".
TEST (MidiFileDrop, AcceptsDragsCarryingMidiFileNames)
{
    const std::pair<juce::StringArray, bool> cases[] = {
        { { "/music/clip.mid" }, true },
        { { "/music/CLIP.MID" }, true },
        { { "/music/clip.Midi" }, true },
        { { "/music/notes.txt", "/music/clip.mid" }, true },
        { { "/music/notes.txt" }, false },
        { { "/music/clip.mid.txt" }, false },
        { { "/music/mid" }, false },
        { {}, false },
    };

    for (const auto& [paths, expected] : cases)
    {
        SCOPED_TRACE (paths.joinIntoString (", ").toStdString());
        EXPECT_EQ (MidiFileDrop::isInterestedInFileDrag (paths), expected);
    }
}

struct DropFixture
{
    // Member order matters: the sequence is constructed from the undo manager, so undoManager has
    // to be declared before working.
    ScratchFolder folder;
    std::shared_ptr<juce::UndoManager> undoManager = std::make_shared<juce::UndoManager> (1, 50);
    SequenceData working { undoManager };

    DropFixture()
    {
        working.setName ("Verse");
        working.getPage (1)->getStep (3)->addOrUpdateNote (64, 90, 2);
        working.setPageSize (2);
        // Without this the setup itself could be undone, and canUndo() would stay true after the
        // import had been taken back.
        undoManager->clearUndoHistory();
    }

    juce::String write (const juce::String& name, const juce::MemoryBlock& bytes)
    {
        return writeFile (folder, name, bytes).getFullPathName();
    }

    // Notes read as page:step note/velocity/gate, so "1:3 64/90/2" is the note added by the
    // constructor. Page size and name are compared too, since an import replaces them as well.
    bool holdsTheOriginal() const
    {
        return describeNotes (working) == std::vector<std::string> { "1:3 64/90/2" } && working.getPageSize() == 2 && working.getName() == "Verse";
    }
};

TEST (MidiFileDrop, ImportsAsOneUndoableTransaction)
{
    DropFixture fixture;
    const auto before = fixture.working.getCreation();
    // At 480 ticks per quarter note a step lasts 120 ticks, so an end at tick 480 gives gate
    // length 4.
    const auto clip = fixture.write ("clip.MID", makeMidiFile (480, { { on (0, 60, 90), off (480, 60) } }));

    EXPECT_EQ (MidiFileDrop::filesDropped ({ clip }, fixture.working, fixture.undoManager), 1);
    EXPECT_EQ (describeNotes (fixture.working), std::vector<std::string> { "0:0 60/90/4" });
    EXPECT_EQ (fixture.working.getPageSize(), 1);
    EXPECT_EQ (fixture.working.getName(), "New Sequence");
    // Equal times are accepted, as the import may follow within the clock's resolution.
    EXPECT_GE (fixture.working.getCreation(), before);
    EXPECT_EQ (fixture.undoManager->getUndoDescription(), "MidiInputArea: From Midi File");

    // A later change outside any gesture does not join the import.
    fixture.working.setName ("Chorus");
    EXPECT_EQ (fixture.undoManager->getUndoDescription(), "Empty Transaction");
    ASSERT_TRUE (fixture.undoManager->undo());
    EXPECT_EQ (fixture.working.getName(), "New Sequence");

    // The first undo took back the rename alone. This one has to restore notes, page size and name
    // together, which proves that the import was a single transaction.
    ASSERT_TRUE (fixture.undoManager->undo());
    EXPECT_TRUE (fixture.holdsTheOriginal());
    EXPECT_FALSE (fixture.undoManager->canUndo());
}

TEST (MidiFileDrop, SkipsWhatCannotBeImported)
{
    DropFixture fixture;
    const auto folderNamedLikeAMidiFile = fixture.folder.getChildFile ("folder.mid");
    ASSERT_TRUE (folderNamedLikeAMidiFile.createDirectory().wasOk());
    // A named, still empty transaction is opened first, so that the last check can tell whether a
    // skipped file started one of its own.
    fixture.undoManager->beginNewTransaction ("Earlier Gesture");

    // An empty path, a bare relative name, a folder, a missing file, a file with the wrong content
    // and one timed in SMPTE frames: each has to be passed over without a change.
    const juce::StringArray paths { "",
                                    "clip.mid",
                                    folderNamedLikeAMidiFile.getFullPathName(),
                                    fixture.folder.getChildFile ("missing.mid").getFullPathName(),
                                    fixture.write ("text.mid", juce::MemoryBlock ("not a MIDI file", 15)),
                                    fixtureFile ("csvmidi_smpte.mid").getFullPathName() };

    EXPECT_EQ (MidiFileDrop::filesDropped (paths, fixture.working, fixture.undoManager), 0);
    EXPECT_TRUE (fixture.holdsTheOriginal());
    EXPECT_FALSE (fixture.undoManager->canUndo());
    EXPECT_EQ (fixture.undoManager->getCurrentTransactionName(), "Earlier Gesture");
}

// A file that fails between two good ones neither stops the drop nor counts. Each import is its
// own transaction, so undoing steps back through the first file to the original.
TEST (MidiFileDrop, EachImportedFileReplacesThePreviousOne)
{
    DropFixture fixture;
    const auto first = fixture.write ("first.mid", makeMidiFile (480, { { on (0, 60), off (480, 60) } }));
    const auto broken = fixture.write ("broken.mid", juce::MemoryBlock ("MThd", 4));
    // Tick 1920 is step 16, that is page 1 step 0, and therefore two pages are in use.
    const auto second = fixture.write ("second.midi", makeMidiFile (480, { { on (1920, 62), off (2400, 62) } }));

    EXPECT_EQ (MidiFileDrop::filesDropped ({ first, broken, second }, fixture.working, fixture.undoManager), 2);
    EXPECT_EQ (describeNotes (fixture.working), std::vector<std::string> { "1:0 62/100/4" });
    EXPECT_EQ (fixture.working.getPageSize(), 2);

    ASSERT_TRUE (fixture.undoManager->undo());
    EXPECT_EQ (describeNotes (fixture.working), std::vector<std::string> { "0:0 60/100/4" });
    EXPECT_EQ (fixture.working.getPageSize(), 1);

    ASSERT_TRUE (fixture.undoManager->undo());
    EXPECT_TRUE (fixture.holdsTheOriginal());
}

TEST (MidiFileDrop, WorksWithoutAnUndoManager)
{
    ScratchFolder folder;
    SequenceData working (nullptr);
    const auto clip = writeFile (folder, "clip.mid", makeMidiFile (480, { { on (0, 60), off (480, 60) } }));

    EXPECT_EQ (MidiFileDrop::filesDropped ({ clip.getFullPathName() }, working, nullptr), 1);
    EXPECT_EQ (describeNotes (working), std::vector<std::string> { "0:0 60/100/4" });
}

TEST (MidiFileDrop, MovesTheShownPageOnlyWhenItIsGone)
{
    ScratchFolder folder;
    const auto undoManager = createInstanceUndoManager();
    SequenceDataFocusManager sequenceFocus (undoManager);
    // Four pages in use make page 1 a valid page to show before the drop.
    sequenceFocus.getWorkingSequence()->setPageSize (4);
    const auto twoPages = writeFile (folder, "two.mid", makeMidiFile (480, { { on (1920, 60), off (2400, 60) } }));
    const auto onePage = writeFile (folder, "one.mid", makeMidiFile (480, { { on (0, 60), off (480, 60) } }));

    sequenceFocus.setPage (1);
    ASSERT_EQ (MidiFileDrop::filesDropped ({ twoPages.getFullPathName() }, sequenceFocus), 1);
    EXPECT_EQ (sequenceFocus.getCurrentPage(), 1);

    // With one page left, page 1 no longer exists and the focus falls back to page 0. The two-page
    // import before kept it.
    ASSERT_EQ (MidiFileDrop::filesDropped ({ onePage.getFullPathName() }, sequenceFocus), 1);
    EXPECT_EQ (sequenceFocus.getCurrentPage(), 0);
    EXPECT_EQ (describeNotes (*sequenceFocus.getWorkingSequence()), std::vector<std::string> { "0:0 60/100/4" });
}

} // namespace
