/*
 * Works the chordset controls of the top bar as a user would: it types names into the combo box,
 * clicks Save, Save As and Delete, and answers the popups that come up. The fixture hosts the
 * controls in a window that supplies the popup, and small helpers wrap the typing and the popup
 * checks. After each action the tests compare the separate places where a chordset lives: the
 * working copy being edited, the stored list with its selection, and the file on disk. A typed
 * name or an edited slot stays in the working copy until a save succeeds, so several tests edit
 * first and save afterwards.
 */
#include "InstanceFixture.h"
#include "MouseEvents.h"

#include "ui/popups/PopupWindowOwner.h"
#include "ui/topbar/ChordsetGroup.h"

namespace chord_velvane::test
{
namespace
{
    using namespace ui::simple;

    /** Stands in for the editor: owns the popup window above the group. */
    struct PopupOwnerWindow : juce::Component
        , PopupWindowOwner
    {
        // The popup covers the whole window but is added with addChildComponent, so it stays
        // hidden until something shows it.
        PopupOwnerWindow()
        {
            setBounds (0, 0, 1024, 800);
            addChildComponent (getPopupWindow());
            getPopupWindow().setBounds (getLocalBounds());
        }
    };

    class ChordsetGroupTest : public InstanceFixture
    {
    protected:
        ChordsetGroupTest()
        {
            window.addAndMakeVisible (group);
            group.setBounds (34, 66, 438, 26);
            // The group was added after the popup and would lie in front of it, so the popup is
            // raised again; false keeps it from taking the keyboard focus.
            window.getPopupWindow().toFront (false);
        }

        PopupWindow& popup() { return window.getPopupWindow(); }

        /** Typing a name into the box's text field and pressing return. The box reports the
            change asynchronously, with no item selected even when the text names one. */
        void typeName (const juce::String& name)
        {
            // A failed ASSERT leaves only this helper, and the calling test carries on.
            auto* field = comboTextField();
            ASSERT_NE (field, nullptr);
            field->setText (name, juce::sendNotificationSync);
            // The box passes the change on asynchronously, so the message loop has to run before
            // the new name reaches the working chordset.
            dispatchPendingMessages (5);
        }

        // A visible popup would mean that the save was refused, so this is for names that are
        // still free.
        void saveAsNewChordset (const juce::String& name)
        {
            typeName (name);
            clickOn (group.getSaveAsButton());
            ASSERT_FALSE (popup().isVisible());
        }

        /** The popup's title, message and buttons, then a click on the button with that label. */
        void expectPopupAndClick (const PopupConfig& expected, const juce::String& buttonToClick)
        {
            ASSERT_TRUE (popup().isVisible());
            EXPECT_EQ (popup().getConfig().title, expected.title);
            EXPECT_EQ (popup().getConfig().message, expected.message);
            EXPECT_EQ (popup().getConfig().buttons, expected.buttons);
            EXPECT_EQ (popup().getConfig().icon, expected.icon);

            // If no button has the label, nothing is clicked and the check that the popup has
            // closed fails. That check also rules this helper out where a click brings up a second
            // popup.
            for (int i = 0; i < popup().getConfig().buttons.size(); ++i)
                if (popup().getButton (i).getButtonText() == buttonToClick)
                    clickOn (popup().getButton (i));

            EXPECT_FALSE (popup().isVisible());
        }

        // juce::ComboBox keeps its text in a private child Label, so the label is searched for
        // among the box's children; null means there is none.
        juce::Label* comboTextField()
        {
            for (auto* child : group.getComboBox().getChildren())
                if (auto* label = dynamic_cast<juce::Label*> (child))
                    return label;
            return nullptr;
        }

        // The window is declared before the group, so the group is destroyed first and can still
        // detach itself from its parent.
        PopupOwnerWindow window;
        ChordsetGroup group { chordsets(), chordsetSelector(), chordsetFocus(), processor.getInstanceGraph().undoManager };
    };

    TEST_F (ChordsetGroupTest, TheBoxListsFactorySetsFirstAndShowsTheWorkingName)
    {
        // The name would come first in alphabetical order, so finding it last, at index 18 after
        // the 18 factory sets, shows that factory sets are listed ahead of saved ones.
        saveAsNewChordset ("0 First by name");
        auto& combo = group.getComboBox();

        EXPECT_EQ (combo.getNumItems(), 19);
        EXPECT_EQ (combo.getItemText (18), "0 First by name");
        EXPECT_EQ (combo.getSelectedId(), chordsetSelector().getSelectedId());

        // Picking an item selects that chordset in one undoable step.
        combo.setSelectedId (chordsets().getIdByName ("Horror"), juce::sendNotificationSync);
        EXPECT_EQ (chordsetSelector().getSelectedName(), "Horror");
        EXPECT_EQ (combo.getText(), "Horror");
        EXPECT_EQ (undoManager().getUndoDescription(), "ChordsetComboBox: Change Chordset Selection");

        // Typing renames only the working chordset; the selected stored one is still called
        // "Horror" because nothing has been saved.
        typeName ("Renamed");
        EXPECT_EQ (chordsetFocus().getWorkingChordset()->getName(), "Renamed");
        EXPECT_EQ (chordsetSelector().getSelectedName(), "Horror");
    }

    TEST_F (ChordsetGroupTest, SaveOnAFactorySetIsRefusedAndSaveAsKeepsTheWork)
    {
        // This edit is made before the refused save, so the last check can show that it survived
        // both the refusal and the Save As.
        stockSlot (5)->setNotes ({ 55, 59, 62 });
        clickOn (group.getSaveButton());
        expectPopupAndClick (popupConfigs::cannotModifyDefaultChordset(), "OK");
        EXPECT_FALSE (files.getChordsetFile().exists());

        typeName ("My Set");
        clickOn (group.getSaveAsButton());
        EXPECT_FALSE (popup().isVisible());
        EXPECT_EQ (group.getComboBox().getText(), "My Set");
        EXPECT_EQ (group.getComboBox().getSelectedId(), chordsets().getIdByName ("My Set"));
        // Only the user's own set is in the file; the factory sets are not written along with it.
        EXPECT_EQ (storedChordsetNames(), juce::StringArray ({ "My Set" }));
        EXPECT_EQ (stockSlot (5)->getNoteNumbers(), juce::Array<int> ({ 55, 59, 62 }));
    }

    TEST_F (ChordsetGroupTest, ATakenNameIsRefusedAndTheOldNameComesBackForAnotherTry)
    {
        // After both saves "Chorus" is selected, so typing "Verse" and pressing Save is an attempt
        // to rename it to a name already taken.
        saveAsNewChordset ("Verse");
        saveAsNewChordset ("Chorus");

        typeName ("Verse");
        clickOn (group.getSaveButton());
        expectPopupAndClick (popupConfigs::chordsetRenameFailed(), "OK");

        EXPECT_EQ (group.getComboBox().getText(), "Chorus");
        EXPECT_EQ (chordsetFocus().getWorkingChordset()->getName(), "Chorus");
        ASSERT_NE (comboTextField(), nullptr);
        // The text field is opened again after the refusal, so another name can be typed at once.
        EXPECT_TRUE (comboTextField()->isBeingEdited());
        EXPECT_EQ (storedChordsetNames(), juce::StringArray ({ "Verse", "Chorus" }));

        typeName ("Verse");
        clickOn (group.getSaveAsButton());
        expectPopupAndClick (popupConfigs::chordsetRenameFailed(), "OK");
        // That is 18 factory sets plus "Verse" and "Chorus"; the refused Save As added none.
        EXPECT_EQ (chordsets().getNumEntries(), 20);
    }

    TEST_F (ChordsetGroupTest, DeleteAsksFirstAndRefusesFactorySets)
    {
        // A factory set is selected at the start, so the refusal comes at once, without a question
        // first.
        clickOn (group.getDeleteButton());
        expectPopupAndClick (popupConfigs::cannotModifyDefaultChordset(), "OK");
        EXPECT_EQ (chordsets().getNumEntries(), 18);

        saveAsNewChordset ("Verse");
        clickOn (group.getDeleteButton());
        expectPopupAndClick (popupConfigs::deleteChordset(), "Cancel");
        EXPECT_TRUE (chordsets().containsName ("Verse"));

        clickOn (group.getDeleteButton());
        expectPopupAndClick (popupConfigs::deleteChordset(), "OK");
        EXPECT_FALSE (chordsets().containsName ("Verse"));
        EXPECT_EQ (group.getComboBox().getNumItems(), 18);
        // With the deleted set gone, the selection falls back to the factory set "House".
        EXPECT_EQ (group.getComboBox().getText(), "House");
        // Deleting the last saved set leaves a file with no chordsets in it, rather than no file.
        EXPECT_TRUE (files.getChordsetFile().existsAsFile());
        EXPECT_TRUE (storedChordsetNames().isEmpty());
    }

    TEST_F (ChordsetGroupTest, AChordsetThatCannotBeWrittenIsSaidAloudAndNothingChanges)
    {
        saveAsNewChordset ("Verse");
        // The id and the stored notes are kept from before the failures, to compare the list with
        // them afterwards.
        const auto verse = chordsetSelector().getSelectedId();
        const auto storedSlot = chordsets().getChordsetById (verse)->getChord (3)->getNoteNumbers();

        // Something else took the file's place.
        ASSERT_TRUE (files.getChordsetFile().deleteFile());
        // A folder at the file's path makes each later write fail, whatever user the test runs as.
        ASSERT_TRUE (files.getChordsetFile().createDirectory());
        const auto reason = files.getChordsetFile().getFullPathName() + " is a folder, not a file";

        typeName ("Chorus");
        stockSlot (3)->setNotes ({ 50 });
        clickOn (group.getSaveAsButton());
        expectPopupAndClick (popupConfigs::saveFailed ("chordset", reason), "OK");
        // Save goes another way than Save As, changing the stored "Verse" instead of adding an
        // entry, and has to fail with the same reason.
        clickOn (group.getSaveButton());
        expectPopupAndClick (popupConfigs::saveFailed ("chordset", reason), "OK");

        // The selection and the stored list are as before, while the working chordset keeps the
        // typed name and the new note, so the user's work is not lost.
        EXPECT_EQ (chordsetSelector().getSelectedId(), verse);
        EXPECT_EQ (chordsets().getNameById (verse), "Verse");
        EXPECT_EQ (chordsets().getChordsetById (verse)->getChord (3)->getNoteNumbers(), storedSlot);
        EXPECT_FALSE (chordsets().containsName ("Chorus"));
        EXPECT_EQ (chordsetFocus().getWorkingChordset()->getName(), "Chorus");
        EXPECT_EQ (stockSlot (3)->getNoteNumbers(), juce::Array<int> ({ 50 }));

        // The delete is confirmed, then its failure shown in place of the confirmation.
        clickOn (group.getDeleteButton());
        ASSERT_EQ (popup().getConfig().title, popupConfigs::deleteChordset().title);
        // Clicked by hand, because the failure popup takes the place of the confirmation and the
        // helper expects no popup after its click.
        clickOn (popup().getButton (0));
        ASSERT_TRUE (popup().isVisible());
        EXPECT_EQ (popup().getConfig().message, popupConfigs::deleteFailed ("chordset", reason).message);
        clickOn (popup().getButton (0));
        EXPECT_TRUE (chordsets().containsId (verse));
        EXPECT_EQ (chordsetSelector().getSelectedId(), verse);

        // Takes away the folder that stands where the chordset file belongs, so it is not left
        // behind.
        files.getChordsetFile().deleteRecursively();
    }

    TEST_F (ChordsetGroupTest, NamesAreTypedUpToTwentyCharacters)
    {
        group.getComboBox().showEditor();
        auto* field = comboTextField();
        ASSERT_NE (field, nullptr);
        // A juce::Label has a text editor only while it is being edited, so showEditor must come
        // first.
        auto* editor = field->getCurrentTextEditor();
        ASSERT_NE (editor, nullptr);

        // With everything selected, the insertion replaces the old name, which therefore takes up
        // none of the twenty characters.
        editor->selectAll();
        editor->insertTextAtCaret ("A name far longer than twenty characters");
        EXPECT_EQ (editor->getText(), "A name far longer th");
    }
} // namespace
} // namespace chord_velvane::test
