/*
 * Runs the save, save as and delete flows through the real buttons, combo box and popup window,
 * and checks the library file written to a scratch folder. Typing changes the name of the working
 * sequence only. A save button then either writes the library or opens the popup with a refusal,
 * and the delete button asks there first. Tests answer by clicking a popup button, where index 0
 * is OK and 1 is Cancel.
 */
#include "PanelFixture.h"
#include "UiTestSupport.h"

#include "ui/popups/PopupWindowOwner.h"
#include "ui/sequence/SequenceGroup.h"

namespace chord_velvane::test
{
namespace
{
    using ui::simple::SequenceGroup;

    /** Stands for the editor: the owner of the popup window the group asks its questions in. */
    struct PopupHost : juce::Component
        , ui::simple::PopupWindowOwner
    {
        // The popup is added hidden, so a test can tell from its visibility whether a question was
        // asked. The host gets its size first because the popup copies those bounds.
        PopupHost()
        {
            addChildComponent (getPopupWindow());
            setBounds (0, 0, 1024, 800);
            getPopupWindow().setBounds (getLocalBounds());
        }
    };

    /** The sequence group in a window with a popup, over a library of "Intro" (selected) and
        "Verse" that is written to a scratch folder. */
    class SequenceGroupFlows : public PanelFixture
    {
    protected:
        SequenceGroupFlows()
        {
            auto& library = graph().sequenceDataList;
            // The reset leaves one "New Sequence" entry in front, so the library holds three
            // entries once the loop has run.
            library.resetToDefault();
            for (const auto* name : { "Intro", "Verse" })
            {
                SequenceData sequence (nullptr);
                sequence.setName (name);
                library.addEntry (sequence, true, true);
            }

            graph().sequenceDataSelector.select (library.getIdByName ("Intro"));
            window.addAndMakeVisible (host);
            group = std::make_unique<SequenceGroup> (sequenceContext(), LibraryFiles (scratch.getFolder()));
            host.addAndMakeVisible (*group);
            group->setBounds (740, 119, 268, 62);
        }

        // Takes the group down while the host, its parent component, and the fixture's graph still
        // exist.
        ~SequenceGroupFlows() override { group.reset(); }

        /** Types into the box's text field as the user does. */
        void type (const juce::String& text)
        {
            // An editable combo box keeps its text in a child label. Setting that text with a
            // notification acts like finished typing, but the combo box passes the change on
            // asynchronously, hence the dispatch afterwards.
            for (auto* child : group->getComboBox().getChildren())
                if (auto* label = dynamic_cast<juce::Label*> (child))
                    label->setText (text, juce::sendNotificationSync);

            dispatchPendingMessages();
        }

        // Tells whether the text field has an open editor; without a label child the answer is
        // false.
        bool isEditingName()
        {
            for (auto* child : group->getComboBox().getChildren())
                if (auto* label = dynamic_cast<juce::Label*> (child))
                    return label->isBeingEdited();

            return false;
        }

        ui::simple::PopupWindow& popup() { return host.getPopupWindow(); }
        juce::String workingName() { return graph().sequenceDataFocusManager.getWorkingSequence()->getName(); }
        juce::String selectedName() { return graph().sequenceDataSelector.getSelectedName(); }

        // Reads the names back from disk, so it shows what was written and not what the list in
        // memory holds.
        juce::StringArray storedNames() const { return ui::test::storedSequenceNames (scratch.getFolder()); }

        ScratchFolder scratch;
        PopupHost host;
        std::unique_ptr<SequenceGroup> group;
    };

    TEST_F (SequenceGroupFlows, ATakenNameIsRefusedAndAfterOkTheOldNameIsBackInAnOpenEditor)
    {
        // Both buttons must refuse in the same way. Each pass has to end with "Intro" restored and
        // the editor closed, since the next one starts from there.
        for (auto* button : { &group->getSaveButton(), &group->getSaveAsButton() })
        {
            type ("Verse");
            EXPECT_EQ (selectedName(), "Intro") << "typing a listed name renames, it does not pick";
            EXPECT_EQ (workingName(), "Verse");

            ui::test::click (*button);
            ASSERT_TRUE (popup().isVisible());
            EXPECT_EQ (popup().getConfig().title, "Rename Failed");
            EXPECT_EQ (popup().getConfig().message, "A sequence with that name already exists.\nPlease enter a different name.");

            ui::test::click (popup().getButton (0));
            EXPECT_FALSE (popup().isVisible());
            EXPECT_EQ (workingName(), "Intro");
            EXPECT_EQ (group->getComboBox().getText(), "Intro");
            EXPECT_TRUE (isEditingName()) << "the box opens for another name";
            // Closes the list and discards the open editor's text, so that the cleanup itself
            // doesn't rename anything.
            group->getComboBox().hidePopup();
            for (auto* child : group->getComboBox().getChildren())
                if (auto* label = dynamic_cast<juce::Label*> (child))
                    label->hideEditor (true);
            EXPECT_EQ (storedNames(), juce::StringArray ({ "<no file>" })) << "a refused save writes nothing";
        }
    }

    TEST_F (SequenceGroupFlows, SaveRenamesTheSelectedEntryAndSaveAsAddsANumberedCopyEachWrittenAtOnce)
    {
        type ("Chorus");
        // The entry is renamed in place: "Chorus" takes the second position that "Intro" had, and
        // the count stays at three.
        ui::test::click (group->getSaveButton());
        EXPECT_FALSE (popup().isVisible());
        EXPECT_EQ (selectedName(), "Chorus");
        EXPECT_EQ (storedNames(), juce::StringArray ({ "New Sequence", "Chorus", "Verse" }));

        // The name is unchanged and belongs to the selected entry itself, so this isn't a refusal.
        // The copy gets the suffix "_1", goes to the end and becomes the selection.
        ui::test::click (group->getSaveAsButton());
        EXPECT_EQ (selectedName(), "Chorus_1");
        EXPECT_EQ (group->getComboBox().getText(), "Chorus_1");
        EXPECT_EQ (storedNames(), juce::StringArray ({ "New Sequence", "Chorus", "Verse", "Chorus_1" }));
        EXPECT_EQ (undo().getUndoDescription(), "SequenceComboBox: Change Sequence Selection");
    }

    TEST_F (SequenceGroupFlows, DeleteAsksAndOnlyOkRemovesTheEntryUntilANewSequenceIsLeft)
    {
        ui::test::click (group->getDeleteButton());
        ASSERT_TRUE (popup().isVisible());
        EXPECT_EQ (popup().getConfig().title, "Delete Sequence");
        EXPECT_EQ (popup().getConfig().message, "Are you sure you want to delete this sequence?");

        ui::test::click (popup().getButton (1)); // Cancel
        EXPECT_EQ (selectedName(), "Intro");
        EXPECT_EQ (storedNames(), juce::StringArray ({ "<no file>" }));

        juce::StringArray expected { "New Sequence", "Intro", "Verse" };
        // After each deletion the first remaining entry is selected, so the order is "Intro", "New
        // Sequence", "Verse". The last pass empties the library, which is then refilled with a
        // fresh "New Sequence".
        while (!expected.isEmpty())
        {
            // Has to be read before the click, because the deletion moves the selection.
            const auto deleted = selectedName();
            ui::test::click (group->getDeleteButton());
            ui::test::click (popup().getButton (0)); // OK
            expected.removeString (deleted);

            EXPECT_EQ (storedNames(), expected.isEmpty() ? juce::StringArray ({ "New Sequence" }) : expected);
            EXPECT_EQ (selectedName(), graph().sequenceDataList.getNameById (graph().sequenceDataList.getFirstId()));
            EXPECT_EQ (group->getComboBox().getText(), selectedName());
        }

        EXPECT_EQ (graph().sequenceDataList.getNumEntries(), 1);
        EXPECT_EQ (selectedName(), "New Sequence");
    }
} // namespace
} // namespace chord_velvane::test
