/*
 * Checks how a chord step edits, copies, stores and names its notes, with and without undo. Tests
 * fill a step, attach a StepChangeCounter, make a change, then compare the notes and the number of
 * announcements. expectNotes reads the notes both from the wrapper objects and from the value
 * tree, so a change that reaches only one of them fails. StepUndoTest shares one undo manager
 * between the test and its step and runs edits as separate transactions. The last tests cover the
 * chord name, which must follow the notes through edits, undo and copies.
 */
#include "chords/ChordTable.h"
#include "model/ChordData.h"
#include "model/StepData.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace chord_velvane::test
{
namespace
{
    using Notes = std::vector<NoteValues>;

    void fill (BaseStepData& step, const Notes& notes)
    {
        for (const auto& n : notes)
            step.addOrUpdateNote (n.noteNumber, n.velocity, n.gateLength);
    }

    /** Wrappers and tree children must always describe the same notes. */
    void expectNotes (const BaseStepData& step, const Notes& expected)
    {
        EXPECT_EQ (notesOf (step), expected);
        EXPECT_EQ (treeNotesOf (step), expected);

        const auto wrappers = step.getNotes();
        // Stops this helper before the loop when the counts differ, since a wrapper index could
        // then have no matching child. The calling test still runs on.
        ASSERT_EQ ((int) wrappers.size(), step.getTree().getNumChildren());

        // Compares identity, not content: ValueTree equality holds only when both refer to the
        // same underlying node, so a wrapper around an equal copy fails.
        for (size_t i = 0; i < wrappers.size(); ++i)
            EXPECT_EQ (wrappers[i]->getTree(), step.getTree().getChild ((int) i)) << "wrapper " << i;
    }
} // namespace

TEST (BaseStepData, ToggleNoteAddsInAscendingPositionAndRemovesPresentNotes)
{
    struct Case
    {
        const char* what;
        Notes before;
        int note, velocity, gate;
        Notes after;
    };
    // The given velocity 90 and gate 10 count only on an empty step. Otherwise the new note copies
    // the lowest note present: adding 55 to 60/80/2 and 67/70/3 gives 55/80/2, although 55 ends up
    // below both.
    const Case cases[] {
        { "empty step takes the given values", {}, 64, 90, 10, { { 64, 90, 10 } } },
        { "new note follows the lowest note", { { 60, 80, 2 } }, 64, 90, 10, { { 60, 80, 2 }, { 64, 80, 2 } } },
        { "inserted below", { { 60, 80, 2 }, { 67, 70, 3 } }, 55, 90, 10, { { 55, 80, 2 }, { 60, 80, 2 }, { 67, 70, 3 } } },
        { "inserted between", { { 60, 80, 2 }, { 67, 70, 3 } }, 64, 90, 10, { { 60, 80, 2 }, { 64, 80, 2 }, { 67, 70, 3 } } },
        { "present note is removed", { { 60, 80, 2 }, { 64, 80, 2 } }, 60, 1, 1, { { 64, 80, 2 } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        BaseStepData step (nullptr);
        fill (step, c.before);
        StepChangeCounter counter;
        step.addListener (&counter);

        step.toggleNote (c.note, c.velocity, c.gate);

        expectNotes (step, c.after);
        EXPECT_EQ (counter.count, 1);
    }
}

TEST (BaseStepData, RejectedEditsChangeNothingAndSendNothing)
{
    const Notes six { { 60, 100, 4 }, { 62, 100, 4 }, { 64, 100, 4 }, { 65, 100, 4 }, { 67, 100, 4 }, { 69, 100, 4 } };
    const Notes one { { 60, 100, 4 } };

    struct Case
    {
        const char* what;
        Notes before;
        std::function<void (BaseStepData&)> edit;
    };
    // A step holds at most six notes, and notes and velocities must lie within 0 to 127. The
    // velocity 128 and gate 64 toggles use note 60, which is present, so the range check must win
    // over the removal. Transposing 120 by 12 would give 132, and 5 by -6 would give -1; neither
    // is clamped.
    const Case cases[] {
        { "seventh toggle", six, [] (BaseStepData& s)
          { s.toggleNote (71, 100, 4); } },
        { "seventh add", six, [] (BaseStepData& s)
          { s.addOrUpdateNote (71, 100, 4); } },
        { "toggle note 128", one, [] (BaseStepData& s)
          { s.toggleNote (128, 100, 4); } },
        { "toggle velocity 128", one, [] (BaseStepData& s)
          { s.toggleNote (60, 128, 4); } },
        { "toggle gate 64", one, [] (BaseStepData& s)
          { s.toggleNote (60, 100, 64); } },
        { "toggle negative note", one, [] (BaseStepData& s)
          { s.toggleNote (-1, 100, 4); } },
        { "add gate 64", one, [] (BaseStepData& s)
          { s.addOrUpdateNote (61, 100, 64); } },
        { "add negative velocity", one, [] (BaseStepData& s)
          { s.addOrUpdateNote (61, -5, 4); } },
        { "remove absent note", one, [] (BaseStepData& s)
          { s.removeNote (61); } },
        { "remove note 128", one, [] (BaseStepData& s)
          { s.removeNote (128); } },
        { "copy from itself", one, [] (BaseStepData& s)
          { s.copyFrom (s); } },
        { "transpose out of range", { { 120, 100, 4 } }, [] (BaseStepData& s)
          { s.transpose (12); } },
        { "transpose below 0", { { 5, 100, 4 } }, [] (BaseStepData& s)
          { s.transpose (-6); } },
        { "load from another type", one, [] (BaseStepData& s)
          { s.loadFrom (juce::ValueTree ("PageData")); } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        BaseStepData step (nullptr);
        fill (step, c.before);
        StepChangeCounter counter;
        step.addListener (&counter);

        c.edit (step);

        expectNotes (step, c.before);
        EXPECT_EQ (counter.count, 0);
    }
}

TEST (BaseStepData, AddOrUpdateNoteInsertsWithGivenValuesOrUpdatesThroughTheNote)
{
    BaseStepData step (nullptr);
    step.addOrUpdateNote (60, 80, 2);
    StepChangeCounter counter;
    step.addListener (&counter);

    step.addOrUpdateNote (55, 70, 3);
    expectNotes (step, { { 55, 70, 3 }, { 60, 80, 2 } });
    EXPECT_EQ (counter.count, 1);

    // Updating a present note is announced by the note, not by the step.
    step.addOrUpdateNote (60, 20, 9);
    expectNotes (step, { { 55, 70, 3 }, { 60, 20, 9 } });
    EXPECT_EQ (counter.count, 1);
}

TEST (BaseStepData, SetNotesClearsSortsAndSkipsOutOfRangeValues)
{
    BaseStepData step (nullptr);
    step.addOrUpdateNote (40, 10, 1);
    StepChangeCounter counter;
    step.addListener (&counter);

    // 128 and -3 are dropped, the rest is sorted, and the notes get velocity 100 and gate 4. The
    // old note 40 must go too.
    step.setNotes ({ 67, 128, 60, -3, 64 });

    expectNotes (step, { { 60, 100, 4 }, { 64, 100, 4 }, { 67, 100, 4 } });
    EXPECT_EQ (counter.count, 2); // the clearing, then the new notes
}

TEST (BaseStepData, ClearAnnouncesEvenAnEmptyStep)
{
    BaseStepData step (nullptr);
    StepChangeCounter counter;
    step.addListener (&counter);
    step.clear();
    EXPECT_EQ (counter.count, 1);
}

TEST (BaseStepData, TransposeMovesEveryNoteAndKeepsItsValues)
{
    BaseStepData step (nullptr);
    fill (step, { { 60, 90, 1 }, { 64, 80, 2 }, { 67, 70, 3 } });
    // The outer notes set the limits: 67 + 60 is 127 and still fits, 67 + 61 is 128, and 60 - 61
    // is -1.
    EXPECT_TRUE (step.canTranspose (60));
    EXPECT_FALSE (step.canTranspose (61));
    EXPECT_FALSE (step.canTranspose (-61));
    StepChangeCounter counter;
    step.addListener (&counter);

    step.transpose (12);

    expectNotes (step, { { 72, 90, 1 }, { 76, 80, 2 }, { 79, 70, 3 } });
    EXPECT_EQ (counter.count, 4); // one per re-added note and a final one
}

TEST (BaseStepData, CopyFromTakesNotesButNotIndices)
{
    // Source and target are different subclasses, so only what the base class shares can be
    // copied; slot index 5 belongs to the target and stays.
    StepData source (nullptr, 3, 7);
    fill (source, { { 48, 10, 1 }, { 52, 20, 2 } });
    ChordData target (nullptr, 5);
    target.addOrUpdateNote (80, 100, 4);
    StepChangeCounter counter;
    target.addListener (&counter);

    target.copyFrom (source);

    expectNotes (target, { { 48, 10, 1 }, { 52, 20, 2 } });
    EXPECT_EQ (target.getSlotIndex(), 5);
    EXPECT_EQ (counter.count, 1);
}

TEST (BaseStepData, LoadFromKeepsValidNotesAmongTheFirstSix)
{
    juce::ValueTree stored ("BaseStepData");
    stored.setProperty ("Stray", 1, nullptr);
    // The limit of six counts children, valid or not. Children one to six hold notes 40, 41, 42,
    // another type, 44 and 45; two of them are dropped, and 46 is not brought in to fill the gap.
    stored.appendChild (makeNoteTree (40, 11, 1), nullptr);
    stored.appendChild (makeNoteTree (41, 12, 64), nullptr); // gate length out of range
    stored.appendChild (makeNoteTree ("42", "abc", "3"), nullptr); // text velocity reads as 0
    stored.appendChild (juce::ValueTree ("Other"), nullptr);
    stored.appendChild (makeNoteTree (44, 14, 4), nullptr);
    stored.appendChild (makeNoteTree (45, 15, 5), nullptr);
    stored.appendChild (makeNoteTree (46, 16, 6), nullptr); // seventh child: ignored
    stored.appendChild (makeNoteTree (47, 17, 7), nullptr);

    StepData step (nullptr, 0, 0);
    step.addOrUpdateNote (90, 100, 4);
    StepChangeCounter counter;
    step.addListener (&counter);

    step.loadFrom (stored);

    expectNotes (step, { { 40, 11, 1 }, { 42, 0, 3 }, { 44, 14, 4 }, { 45, 15, 5 } });
    EXPECT_EQ (step.getTree().getNumProperties(), 0);
    EXPECT_EQ (counter.count, 1);
    EXPECT_EQ (stored.getNumChildren(), 8); // the stored tree is left alone
}

TEST (BaseStepData, CloneIsADetachedSnapshotOfTheSameClass)
{
    auto undoManager = std::make_shared<juce::UndoManager>();
    StepData step (undoManager, 2, 9);
    ChordData chord (undoManager, 11);
    BaseStepData plain (undoManager);

    // The casts give the braced list a single element type, which the range loop needs to deduce.
    for (BaseStepData* original : { (BaseStepData*) &step, (BaseStepData*) &chord, &plain })
        original->setNotes ({ 60, 64, 67 });

    // Filling the originals was recorded; with that history gone, canUndo below can be true only
    // through an edit of the clone.
    undoManager->clearUndoHistory();

    // clone returns the base type, so the casts prove that the derived class survives, and the
    // index checks that its position does too. The plain clone must fail both casts.
    auto stepClone = std::dynamic_pointer_cast<StepData> (step.clone());
    auto chordClone = std::dynamic_pointer_cast<ChordData> (chord.clone());
    auto plainClone = plain.clone();
    ASSERT_NE (stepClone, nullptr);
    ASSERT_NE (chordClone, nullptr);
    EXPECT_EQ (dynamic_cast<StepData*> (plainClone.get()), nullptr);
    EXPECT_EQ (dynamic_cast<ChordData*> (plainClone.get()), nullptr);
    EXPECT_EQ (stepClone->getPageIndex(), 2);
    EXPECT_EQ (stepClone->getStepIndex(), 9);
    EXPECT_EQ (chordClone->getSlotIndex(), 11);
    expectNotes (*plainClone, notesOf (plain));

    // Edits of a clone are never recorded, and never reach the original.
    undoManager->beginNewTransaction ("Test: Clone");
    stepClone->toggleNote (72, 100, 4);
    stepClone->getNotes().front()->setVelocity (5);
    EXPECT_FALSE (undoManager->canUndo());
    EXPECT_EQ (step.getNoteNumbers(), juce::Array<int> ({ 60, 64, 67 }));
}

TEST (BaseStepData, ListenersAreCalledLastRegisteredFirst)
{
    struct Recorder : BaseStepData::Listener
    {
        Recorder (std::vector<int>& o, int i)
            : order (o)
            , id (i)
        {
        }
        void stepDataChanged (BaseStepData&) override { order.push_back (id); }
        std::vector<int>& order;
        int id;
    };

    std::vector<int> order;
    Recorder first (order, 1), second (order, 2), third (order, 3);
    BaseStepData step (nullptr);
    step.addListener (&first);
    step.addListener (&second);
    step.addListener (&third);
    // Adding a listener twice neither moves it nor makes it called twice: with the first one
    // removed, the order is 3, 2 and not 2, 3 or 2, 3, 2.
    step.addListener (&second);
    step.removeListener (&first);
    step.clear();
    EXPECT_EQ (order, (std::vector<int> { 3, 2 }));
}

//==============================================================================
class StepUndoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        step.addListener (&counter);
    }

    // Wraps a change in its own transaction. The second beginNewTransaction closes it, so that
    // later changes don't join it and one undo takes back one edit.
    void edit (const char* name, const std::function<void()>& change)
    {
        undoManager->beginNewTransaction (name);
        change();
        undoManager->beginNewTransaction ("Empty Transaction");
    }

    // Declared before step, because members are initialised in this order and step takes the
    // pointer.
    std::shared_ptr<juce::UndoManager> undoManager = std::make_shared<juce::UndoManager>();
    StepData step { undoManager, 0, 0 };
    StepChangeCounter counter;
};

TEST_F (StepUndoTest, UndoAndRedoRebuildTheWrappersAndAnnounce)
{
    edit ("Test: Chord", [this]
          { step.setNotes ({ 60, 64, 67 }); });
    edit ("Test: Toggle", [this]
          { step.toggleNote (64, 100, 4); });
    expectNotes (step, { { 60, 100, 4 }, { 67, 100, 4 } });

    // Held by value, to tell a kept wrapper from a rebuilt one after the undo.
    const auto keptWrapper = step.getNotes().front();
    counter.count = 0;
    ASSERT_TRUE (undoManager->undo());

    expectNotes (step, { { 60, 100, 4 }, { 64, 100, 4 }, { 67, 100, 4 } });
    EXPECT_GE (counter.count, 1);
    EXPECT_EQ (step.getNotes().front(), keptWrapper); // untouched notes keep their wrapper

    ASSERT_TRUE (undoManager->redo());
    expectNotes (step, { { 60, 100, 4 }, { 67, 100, 4 } });

    ASSERT_TRUE (undoManager->undo());
    ASSERT_TRUE (undoManager->undo());
    expectNotes (step, {});
}

TEST_F (StepUndoTest, WrappersRebuiltAfterUndoAreEditableAndRecorded)
{
    edit ("Test: Add", [this]
          { step.addOrUpdateNote (60, 90, 2); });
    edit ("Test: Remove", [this]
          { step.removeNote (60); });
    ASSERT_TRUE (undoManager->undo());
    expectNotes (step, { { 60, 90, 2 } });

    // This wrapper came back through the undo. It must write to the tree and record its change
    // like the first one: the velocity goes from 90 to 10 and back to 90.
    edit ("Test: Velocity", [this]
          { step.getNotes().front()->setVelocity (10); });
    EXPECT_EQ (treeNotesOf (step).front().velocity, 10);
    ASSERT_TRUE (undoManager->undo());
    EXPECT_EQ (notesOf (step).front().velocity, 90);
}

// Transpose and load replace the whole note set, yet one undo must take back the lot. 60, 64, 67
// become 48, 52, 55, then the load leaves only 30; two undos walk back through the same states.
TEST_F (StepUndoTest, TransposeAndLoadAreSingleUndoSteps)
{
    edit ("Test: Chord", [this]
          { step.setNotes ({ 60, 64, 67 }); });
    edit ("Test: Transpose", [this]
          { step.transpose (-12); });

    juce::ValueTree stored ("BaseStepData");
    stored.appendChild (makeNoteTree (30, 40, 5), nullptr);
    edit ("Test: Load", [this, &stored]
          { step.loadFrom (stored); });
    expectNotes (step, { { 30, 40, 5 } });

    ASSERT_TRUE (undoManager->undo());
    expectNotes (step, { { 48, 100, 4 }, { 52, 100, 4 }, { 55, 100, 4 } });
    ASSERT_TRUE (undoManager->undo());
    expectNotes (step, { { 60, 100, 4 }, { 64, 100, 4 }, { 67, 100, 4 } });
}

TEST_F (StepUndoTest, ChangesMadeWhileUndoingAreNotRecorded)
{
    // A listener that edits another step while the undo runs must not add history.
    struct EditingListener : BaseStepData::Listener
    {
        EditingListener (BaseStepData& o)
            : other (o)
        {
        }
        void stepDataChanged (BaseStepData&) override { other.toggleNote (70, 100, 4); }
        BaseStepData& other;
    };

    // Shares the undo manager with step, so an edit of it could enter the same history.
    StepData other (undoManager, 0, 1);
    edit ("Test: Add", [this]
          { step.addOrUpdateNote (60, 90, 2); });

    EditingListener listener (other);
    step.addListener (&listener);
    ASSERT_TRUE (undoManager->undo());
    // The listener is local and goes away before the fixture's step, so it must not stay
    // registered.
    step.removeListener (&listener);

    // A recorded toggle would leave something to undo and, as a new action, would drop the redo of
    // the add.
    EXPECT_TRUE (undoManager->canRedo());
    EXPECT_FALSE (undoManager->canUndo());
}

} // namespace chord_velvane::test

namespace chord_velvane::test
{

TEST (BaseStepDataName, NamesComeFromTheChordTable)
{
    struct Case
    {
        juce::Array<int> notes;
        juce::String name;
    };
    // Names are compared exactly, so the trailing space after 60, 61, 62 counts. Note 0 is a real
    // note: alone it is a single note, and below 48, 51, 55 it gives Original Chord, where 27 in
    // the same place gives Cm/D#[1].
    const Case cases[] {
        { {}, "" },
        { { 60 }, "Single Note" },
        { { 0 }, "Single Note" },
        { { 60, 67 }, "Interval" },
        { { 27, 48, 51, 55 }, "Cm/D#[1]" },
        { { 29, 48, 53, 57 }, "F[1]" },
        { { 60, 61, 62 }, "Original Chord " },
        { { 0, 48, 51, 55 }, "Original Chord" },
    };

    for (const auto& c : cases)
    {
        BaseStepData step (nullptr);
        for (auto n : c.notes)
            step.addOrUpdateNote (n, 100, 4);

        EXPECT_EQ (step.getName(), c.name) << c.notes.size();
    }
}

TEST (BaseStepDataName, CachedNameFollowsEveryChangeOfTheNoteSet)
{
    auto undoManager = std::make_shared<juce::UndoManager>();
    StepData step (undoManager, 0, 0);
    step.setNotes ({ 29, 48, 53, 57 });
    // Asking for the name before a change fills the cache; without that a stale name could not
    // show.
    EXPECT_EQ (step.getName(), "F[1]");

    undoManager->beginNewTransaction ("Test: Toggle");
    step.toggleNote (29, 100, 4);
    // Computed straight from the notes, as a reference that does not pass through the step's
    // cache.
    EXPECT_EQ (step.getName(), chordNameForNotes ({ 48, 53, 57 }));
    EXPECT_NE (step.getName(), "F[1]");

    ASSERT_TRUE (undoManager->undo());
    EXPECT_EQ (step.getName(), "F[1]");

    BaseStepData copy (nullptr);
    copy.copyFrom (step);
    EXPECT_EQ (copy.getName(), "F[1]");

    step.transpose (1);
    EXPECT_NE (step.getName(), "F[1]");
}

} // namespace chord_velvane::test
