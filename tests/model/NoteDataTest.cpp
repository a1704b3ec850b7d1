/*
 * Checks one note on its own: the values it accepts, the tree it writes them to, the listeners it
 * calls and its use of an undo manager. The limits run from 0 to 127 for note number and velocity
 * and from 0 to 63 for gate length. Construction swaps a bad value for a default, the setters drop
 * it, and the stored-tree check rejects it, so each of the three paths has its own table of cases.
 */
#include "model/NoteData.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

namespace chord_velvane::test
{
namespace
{
    struct NoteChangeCounter : NoteData::Listener
    {
        int velocityChanges = 0, gateLengthChanges = 0;
        void velocityChanged() override { ++velocityChanges; }
        void gateLengthChanged() override { ++gateLengthChanges; }
    };
} // namespace

TEST (NoteData, ConstructionReplacesOutOfRangeValuesByDefaults)
{
    struct Case
    {
        int note, velocity, gate;
        NoteValues expected;
    };
    // The rows sit on both sides of each limit. 127 and 63 are the last values kept; 128, 64 and
    // -1 fall outside and give the defaults 60, 100 and 4.
    const Case cases[] {
        { 0, 0, 0, { 0, 0, 0 } },
        { 127, 127, 63, { 127, 127, 63 } },
        { 128, 128, 64, { 60, 100, 4 } },
        { -1, -1, -1, { 60, 100, 4 } },
    };

    for (const auto& c : cases)
    {
        NoteData note (nullptr, c.note, c.velocity, c.gate);
        EXPECT_EQ ((NoteValues { note.getNoteNumber(), note.getVelocity(), note.getGateLength() }), c.expected);
    }

    NoteData noteOnly (nullptr, 64);
    EXPECT_EQ ((NoteValues { noteOnly.getNoteNumber(), noteOnly.getVelocity(), noteOnly.getGateLength() }),
               (NoteValues { 64, 100, 4 }));
}

TEST (NoteData, TreePropertiesAreCreatedInFileOrder)
{
    NoteData note (nullptr, 60, 90, 2);
    // The properties are read by index below, so adding one or writing them in another order fails
    // here even when the values are right.
    const auto tree = note.getTree();
    ASSERT_EQ (tree.getNumProperties(), 3);
    EXPECT_EQ (tree.getType().toString(), "NoteData");
    EXPECT_EQ (tree.getPropertyName (0).toString(), "NoteNumber");
    EXPECT_EQ (tree.getPropertyName (1).toString(), "Velocity");
    EXPECT_EQ (tree.getPropertyName (2).toString(), "GateLength");
}

TEST (NoteData, SettersIgnoreOutOfRangeAndUnchangedValues)
{
    // Every note starts with velocity 80 and gate length 4.
    struct Case
    {
        int value;
        bool velocityApplies, gateApplies;
    };
    // Each value goes to both setters. 64 is a valid velocity but one past the longest gate, so
    // that row expects velocity 64 with one callback and gate length 4 with none.
    const Case cases[] {
        { 80, false, false }, // unchanged velocity, gate out of range
        { 4, true, false }, // unchanged gate length
        { 0, true, true },
        { 63, true, true },
        { 64, true, false },
        { 127, true, false },
        { 128, false, false },
        { -1, false, false },
    };

    for (const auto& c : cases)
    {
        // A new note and counter per row keep an earlier row's value from deciding whether the
        // next one counts as unchanged.
        NoteData note (nullptr, 60, 80, 4);
        NoteChangeCounter counter;
        note.addListener (&counter);

        note.setVelocity (c.value);
        note.setGateLength (c.value);

        EXPECT_EQ (note.getVelocity(), c.velocityApplies ? c.value : 80) << c.value;
        EXPECT_EQ (note.getGateLength(), c.gateApplies ? c.value : 4) << c.value;
        EXPECT_EQ (counter.velocityChanges, c.velocityApplies ? 1 : 0) << c.value;
        EXPECT_EQ (counter.gateLengthChanges, c.gateApplies ? 1 : 0) << c.value;
    }
}

TEST (NoteData, ListenersAreRegisteredOnce)
{
    NoteData note (nullptr, 60, 100, 4);
    NoteChangeCounter counter;
    note.addListener (&counter);
    note.addListener (&counter); // registering twice calls once
    // A null listener must be tolerated: the changes that follow still reach the counter and
    // nothing else.
    note.addListener (nullptr);
    // 4 is already the gate length, so only the step to 5 is counted. A listener held twice would
    // bring the count to 2.
    note.setGateLength (4);
    note.setGateLength (5);
    EXPECT_EQ (counter.gateLengthChanges, 1);
    note.removeListener (&counter);
    note.setGateLength (6);
    EXPECT_EQ (counter.gateLengthChanges, 1);
}

TEST (NoteData, IsValidNoteTree)
{
    struct Case
    {
        const char* what;
        juce::ValueTree tree;
        bool valid;
    };
    auto missingGate = makeNoteTree (60, 100, 4);
    missingGate.removeProperty ("GateLength", nullptr);
    // This tree gets three valid properties under another type name, so the type alone can make it
    // fail.
    auto otherType = juce::ValueTree ("Note");
    otherType.copyPropertiesFrom (makeNoteTree (60, 100, 4), nullptr);

    // Numbers may be stored as text: "60" converts to 60 and "abc" to 0, both within range. A
    // missing property is not read as 0 but makes the tree invalid.
    const Case cases[] {
        { "plain", makeNoteTree (60, 100, 4), true },
        { "limits", makeNoteTree (127, 127, 63), true },
        { "zeros", makeNoteTree (0, 0, 0), true },
        { "note 128", makeNoteTree (128, 100, 4), false },
        { "velocity 128", makeNoteTree (60, 128, 4), false },
        { "gate 64", makeNoteTree (60, 100, 64), false },
        { "negative note", makeNoteTree (-1, 100, 4), false },
        { "text reads as 0", makeNoteTree ("60", "abc", "4"), true },
        { "missing gate length", missingGate, false },
        { "other type", otherType, false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (NoteData::isValidNoteTree (c.tree), c.valid) << c.what;
}

TEST (NoteData, VelocityChangeIsRecordedInTheSharedUndoManager)
{
    auto undoManager = std::make_shared<juce::UndoManager>();
    NoteData note (undoManager, 60, 100, 4);
    // The velocity write gets a transaction of its own, so undo takes back that write alone, from
    // 30 to 100, and redo brings it back.
    undoManager->beginNewTransaction ("Test: Velocity");
    note.setVelocity (30);
    undoManager->undo();
    EXPECT_EQ (note.getVelocity(), 100);
    undoManager->redo();
    EXPECT_EQ (note.getVelocity(), 30);
}

} // namespace chord_velvane::test
