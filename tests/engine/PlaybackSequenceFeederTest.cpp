/*
 * Tests the path from an editable sequence to the snapshot that playback reads, and the writer
 * that puts recorded notes back into the sequence. The feeder watches the sequence's tree and
 * hands snapshots to the publisher, from which the tests take the latest. Later edits are
 * published through the message loop, so messages must be dispatched before a new snapshot is
 * read.
 */
#include "engine/PlaybackSequenceFeeder.h"
#include "engine/SequenceRecordedNoteWriter.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace chord_velvane;

namespace
{

// The undo manager comes before the sequence that is built with it. latest() dispatches pending
// messages first, so it sees edits made just before the call.
struct FeederFixture
{
    std::shared_ptr<juce::UndoManager> undoManager = std::make_shared<juce::UndoManager>();
    std::shared_ptr<SequenceData> sequence = std::make_shared<SequenceData> (undoManager);
    PlaybackSequencePublisher publisher;

    StepData& step (int page, int index) { return *sequence->getPage (page)->getStep (index); }

    const PlaybackSequenceSnapshot& latest()
    {
        test::dispatchPendingMessages (5);
        return publisher.acquireLatest();
    }
};

std::vector<std::array<int, 3>> notesOf (const PlaybackSequenceSnapshot::Step& step)
{
    // Reads only the first noteCount entries, as number, velocity and gate length.
    std::vector<std::array<int, 3>> result;
    for (int i = 0; i < step.noteCount; ++i)
        result.push_back ({ step.notes[(size_t) i].noteNumber, step.notes[(size_t) i].velocity, step.notes[(size_t) i].gateLength });
    return result;
}

TEST (PlaybackSequenceFeeder, PublishesEditsUndoAndPageSize)
{
    FeederFixture f;
    f.step (1, 5).addOrUpdateNote (64, 90, 3);
    f.step (1, 5).addOrUpdateNote (60, 80, 2);
    PlaybackSequenceFeeder feeder (f.publisher, f.sequence->getTree());

    using Notes = std::vector<std::array<int, 3>>;
    // No messages are dispatched here, so the feeder must publish once on construction. The notes
    // were added as 64, 60 and appear in ascending order.
    EXPECT_EQ (notesOf (f.publisher.acquireLatest().getStep (1, 5)), (Notes { { 60, 80, 2 }, { 64, 90, 3 } }));

    // Separates the setup notes from the three edits below, so that one undo reverts those edits
    // and leaves the original notes.
    f.undoManager->beginNewTransaction();
    f.step (1, 5).addOrUpdateNote (60, 70, 9); // an edit in place
    f.step (7, 15).addOrUpdateNote (100, 100, 4);
    f.sequence->setPageSize (8);
    EXPECT_EQ (notesOf (f.latest().getStep (1, 5)), (Notes { { 60, 70, 9 }, { 64, 90, 3 } }));
    EXPECT_EQ (notesOf (f.publisher.acquireLatest().getStep (7, 15)), (Notes { { 100, 100, 4 } }));
    EXPECT_EQ (f.publisher.acquireLatest().pageCount, 8);

    f.undoManager->undo();
    EXPECT_EQ (notesOf (f.latest().getStep (1, 5)), (Notes { { 60, 80, 2 }, { 64, 90, 3 } }));
    EXPECT_TRUE (notesOf (f.publisher.acquireLatest().getStep (7, 15)).empty());
    EXPECT_EQ (f.publisher.acquireLatest().pageCount, f.sequence->getPageSize());
}

TEST (PlaybackSequenceFeeder, SnapshotKeepsSixValidNotesAndALegalPageCount)
{
    // Built by hand to hold values outside the legal range: a page size of 12, which must be cut
    // to 8, and note number 200.
    juce::ValueTree sequence ("SequenceData");
    sequence.setProperty ("PageSize", 12, nullptr);
    juce::ValueTree page ("PageData");
    juce::ValueTree step ("BaseStepData");
    for (int n = 0; n < 8; ++n)
    {
        juce::ValueTree note ("NoteData");
        note.setProperty ("NoteNumber", n == 1 ? 200 : 40 + n, nullptr);
        note.setProperty ("Velocity", 100, nullptr);
        note.setProperty ("GateLength", 4, nullptr);
        step.appendChild (note, nullptr);
    }
    page.appendChild (step, nullptr);
    sequence.appendChild (page, nullptr);

    const auto snapshot = PlaybackSequenceFeeder::makeSnapshot (sequence);
    EXPECT_EQ (snapshot.pageCount, 8);
    const auto& first = snapshot.getStep (0, 0);
    // Of the eight notes the one with number 200 is skipped without using up a place. That leaves
    // 40 and 42 to 47, seven notes, of which the first six are kept.
    ASSERT_EQ (first.noteCount, 6);
    EXPECT_EQ (first.notes[0].noteNumber, 40);
    EXPECT_EQ (first.notes[1].noteNumber, 42); // the out-of-range note is skipped
}

TEST (SequenceRecordedNoteWriter, AddsOrUpdatesInsideTheOpenTransaction)
{
    FeederFixture f;
    f.step (0, 2).addOrUpdateNote (60, 80, 2);
    SequenceRecordedNoteWriter writer (f.sequence);

    // The caller opens the transaction and the writer must not begin its own; otherwise the single
    // undo below would take back only part of what was recorded.
    f.undoManager->beginNewTransaction ("MainController: Note On");
    // 60 is already in the step, so its velocity and gate length are updated in place and the step
    // ends up with two notes, not three.
    writer.writeRecordedNote (0, 2, 60, 100, 3);
    writer.writeRecordedNote (0, 2, 67, 100, 3);
    writer.writeRecordedNote (9, 2, 67, 100, 3); // no such page: ignored

    const auto notes = f.step (0, 2).getNotes();
    ASSERT_EQ (notes.size(), 2u);
    EXPECT_EQ (notes[0]->getVelocity(), 100);
    EXPECT_EQ (notes[0]->getGateLength(), 3);
    EXPECT_EQ (notes[1]->getNoteNumber(), 67);

    f.undoManager->undo();
    ASSERT_EQ (f.step (0, 2).getNumNotes(), 1);
    EXPECT_EQ (f.step (0, 2).getNotes()[0]->getGateLength(), 2);
}

} // namespace
