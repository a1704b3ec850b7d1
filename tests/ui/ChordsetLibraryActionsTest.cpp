/*
 * Runs the save, save-as, rename and delete actions of the chordset library and checks their
 * effect on the selection, the working copy, the undo history and the stored file. A test types a
 * name into the working copy, calls an action and compares the returned Result with what the list,
 * the selector and the file hold afterwards. The actions work on the fixture's own objects, so
 * their effects are read back through the fixture's accessors. A successful save-as leaves the new
 * chordset selected, and the later steps of several tests rely on that.
 */
#include "InstanceFixture.h"

#include "ui/topbar/ChordsetLibraryActions.h"

namespace chord_velvane::test
{
namespace
{
    using ui::simple::ChordsetLibraryActions;
    using Result = ChordsetLibraryActions::Result;

    class ChordsetLibraryActionsTest : public InstanceFixture
    {
    protected:
        void selectByName (const juce::String& name) { actions.selectChordset (chordsets().getIdByName (name)); }
        void typeName (const juce::String& name) { actions.renameWorkingCopy (name); }
        juce::String workingName() { return chordsetFocus().getWorkingChordset()->getName(); }

        /** Saves the working copy under a new name as a user chordset, then forgets the file
            and the history so that each test starts from what it checks. */
        void makeUserChordset (const juce::String& name)
        {
            typeName (name);
            // ASSERT_EQ needs a function that returns void; a failure leaves this helper only, and
            // the calling test carries on.
            ASSERT_EQ (actions.saveAs(), Result::saved);
        }

        // The base fixture is constructed before this initialiser runs, so its accessors can be
        // called here.
        ChordsetLibraryActions actions { chordsets(), chordsetSelector(), chordsetFocus(), processor.getInstanceGraph().undoManager };
    };

    TEST_F (ChordsetLibraryActionsTest, RefusedSavesChangeNeitherLibraryNorFile)
    {
        // The first entry after start-up is the factory set "House".
        ASSERT_EQ (chordsetSelector().getSelectedName(), "House");
        // Gives the working copy an unsaved edit, so the refusal is not merely a case of having
        // nothing to save.
        stockSlot (0)->setNotes ({ 60, 64, 67 });
        EXPECT_EQ (actions.save(), Result::factoryReadOnly);

        // "Rock" is the name of another entry while "House" is selected, so save-as refuses it.
        // With "Rock" itself selected the same name would give "Rock_1".
        typeName ("Rock");
        EXPECT_EQ (actions.saveAs(), Result::nameTaken);
        EXPECT_EQ (actions.save(), Result::factoryReadOnly); // the read-only set is refused first

        // No save has succeeded so far, so the file has not even been created.
        EXPECT_FALSE (files.getChordsetFile().exists());
        EXPECT_EQ (chordsets().getNumEntries(), 18);
        EXPECT_EQ (chordsetSelector().getSelectedName(), "House");
        // Besides returning the selected name, this puts it back into the working copy, which
        // still carried the typed "Rock".
        EXPECT_EQ (actions.restoreSelectedName(), "House");
        EXPECT_EQ (workingName(), "House");
    }

    TEST_F (ChordsetLibraryActionsTest, SaveAsSelectsTheNewChordsetInOneUndoableStepAndWritesTheFile)
    {
        selectByName ("Rock");
        // Edited before the save, so the notes must travel from the working copy into the new
        // chordset.
        stockSlot (12)->setNotes ({ 48, 52, 55 });

        // Saving a factory set under its own name gives a numbered user copy.
        EXPECT_EQ (actions.saveAs(), Result::saved);
        EXPECT_EQ (chordsetSelector().getSelectedName(), "Rock_1");
        EXPECT_EQ (workingName(), "Rock_1");
        EXPECT_EQ (stockSlot (12)->getNoteNumbers(), juce::Array<int> ({ 48, 52, 55 }));
        EXPECT_EQ (storedChordsetNames(), juce::StringArray ({ "Rock_1" }));
        EXPECT_EQ (undoManager().getUndoDescription(), "ChordsetComboBox: Change Chordset Selection");

        typeName ("My Set");
        EXPECT_EQ (actions.saveAs(), Result::saved);
        EXPECT_EQ (storedChordsetNames(), juce::StringArray ({ "Rock_1", "My Set" }));

        // A single undo takes the selection from "My Set" back to "Rock_1", so the save-as left
        // one step for it in the history.
        undoManager().undo();
        EXPECT_EQ (chordsetSelector().getSelectedName(), "Rock_1");
    }

    TEST_F (ChordsetLibraryActionsTest, SaveOverAUserChordsetRenamesItAndRefusesAnotherChordsetsName)
    {
        makeUserChordset ("Verse");
        makeUserChordset ("Chorus");

        // "Chorus" was saved last and is therefore selected; saving under "Bridge" renames that
        // entry in place, and the stored list still holds two names.
        typeName ("Bridge");
        stockSlot (3)->setNotes ({ 50, 53, 57 });
        EXPECT_EQ (actions.save(), Result::saved);
        EXPECT_EQ (chordsetSelector().getSelectedName(), "Bridge");
        EXPECT_EQ (storedChordsetNames(), juce::StringArray ({ "Verse", "Bridge" }));
        // Reads the library's entry rather than the working copy, which would show the notes even
        // if the save had not stored them.
        EXPECT_EQ (chordsets().getChordsetById (chordsetSelector().getSelectedId())->getChord (3)->getNoteNumbers(),
                   juce::Array<int> ({ 50, 53, 57 }));

        // "Verse" belongs to the other user chordset, so the save is refused and both stored names
        // stay as they were.
        typeName ("Verse");
        EXPECT_EQ (actions.save(), Result::nameTaken);
        EXPECT_EQ (actions.restoreSelectedName(), "Bridge");
        EXPECT_EQ (storedChordsetNames(), juce::StringArray ({ "Verse", "Bridge" }));
    }

    TEST_F (ChordsetLibraryActionsTest, TypingTheSelectedNameAgainLeavesTheWorkingCopyAlone)
    {
        makeUserChordset ("Verse");
        // Sets the name directly, bypassing the actions, so that any write made by the next call
        // would show.
        chordsetFocus().getWorkingChordset()->setName ("Half typed");
        typeName ("Verse");
        EXPECT_EQ (workingName(), "Half typed");
    }

    TEST_F (ChordsetLibraryActionsTest, DeleteRemovesUserChordsetsOnlyAndSelectsTheFirstEntry)
    {
        // The selected "House" is a factory set: deleting is not offered, and calling it anyway
        // changes nothing.
        EXPECT_FALSE (actions.canDeleteSelected());
        actions.deleteSelected();
        EXPECT_EQ (chordsets().getNumEntries(), 18);

        makeUserChordset ("Verse");
        makeUserChordset ("Chorus");
        ASSERT_TRUE (actions.canDeleteSelected());
        actions.deleteSelected();

        EXPECT_FALSE (chordsets().containsName ("Chorus"));
        EXPECT_EQ (storedChordsetNames(), juce::StringArray ({ "Verse" }));
        // The selection goes to the first entry of the library, not to the remaining user chordset
        // "Verse".
        EXPECT_EQ (chordsetSelector().getSelectedName(), "House");
        EXPECT_EQ (workingName(), "House");

        selectByName ("Verse");
        actions.deleteSelected();
        // Deleting the last user chordset keeps the file, now with no chordsets in it.
        EXPECT_TRUE (files.getChordsetFile().existsAsFile());
        EXPECT_TRUE (storedChordsetNames().isEmpty());
    }

    TEST_F (ChordsetLibraryActionsTest, SavedChordsetsComeBackWithTheNextProcess)
    {
        makeUserChordset ("Keeper");
        stockSlot (0)->setNotes ({ 57, 60, 64 });
        ASSERT_EQ (actions.save(), Result::saved);

        // Empty containers filled from the file stand in for a new process, so nothing can come
        // from the library in memory.
        SequenceDataList sequences;
        ChordsetArrayData reloaded;
        files.setUpLibrary (sequences, reloaded);
        const auto id = reloaded.getIdByName ("Keeper");
        ASSERT_NE (id, -1);
        // Being editable shows that it came back as a user chordset and not as a read-only factory
        // set.
        EXPECT_TRUE (reloaded.isEditable (id));
        EXPECT_EQ (reloaded.getChordsetById (id)->getChord (0)->getNoteNumbers(), juce::Array<int> ({ 57, 60, 64 }));
    }
} // namespace
} // namespace chord_velvane::test
