/*
 * Checks what is selected and who is told about it, for the page and step focus, the chord slot
 * focus and the edit focus that follows whichever of those two reported last. Tests call the
 * managers directly and compare both the selection and a text log of notifications, so a missing,
 * extra or misplaced report fails as well. Ranges start at an anchor set by earlier calls and add
 * or remove depending on the last toggle, so the order of calls within a test matters. Tests that
 * register a listener also remove it before it is destroyed.
 */
#include "EditingFixture.h"

namespace chord_velvane::test
{
namespace
{

    using Address = SequenceDataFocusManager::StepAddress;

    // Listens to all three managers and writes into one shared list, so the order of reports can
    // be compared across managers as well as within one.
    struct FocusLog : SequenceDataFocusManager::Listener
        , ChordsetDataFocusManager::Listener
        , StepDataFocusManager::Listener
    {
        // The name is put in front of every entry, so several logs can share a list: "2:" turns
        // "steps" into "2:steps". The list is held by reference and must outlive this object.
        explicit FocusLog (juce::StringArray& logToUse, juce::String nameToUse = {})
            : log (logToUse)
            , name (std::move (nameToUse))
        {
        }

        void focusedPageChanged (std::shared_ptr<PageData> previous, std::shared_ptr<PageData> current) override
        {
            // Both pages are dereferenced, so a report needs a valid previous and current page.
            // Going from page 0 to page 3 reads "page 0>3".
            log.add (name + "page " + juce::String (previous->getPageIndex()) + ">" + juce::String (current->getPageIndex()));
        }

        void focusedStepsChanged() override { log.add (name + "steps"); }
        void focusedChordsChanged() override { log.add (name + "chords"); }
        void focusChanged() override { log.add (name + "focus"); }

        juce::StringArray& log;
        juce::String name;
    };

    // Keeps the order of getFocusedSteps(), so comparing with a list of addresses checks the order
    // too.
    std::vector<Address> focusedAddresses (const SequenceDataFocusManager& focus)
    {
        std::vector<Address> addresses;

        for (const auto& s : focus.getFocusedSteps())
            addresses.push_back ({ s->getPageIndex(), s->getStepIndex() });

        return addresses;
    }

    class SequenceFocus : public EditingFixture
    {
    protected:
        // The members are built before this body runs and destroyed after the destructor body, so
        // the listener is registered only while it exists.
        SequenceFocus() { sequenceFocus.addListener (&listener); }
        ~SequenceFocus() override { sequenceFocus.removeListener (&listener); }

        // Declared before the listener that refers to it, so it is destroyed after it.
        juce::StringArray log;
        FocusLog listener { log };
    };

    TEST_F (SequenceFocus, StartsOnTheFirstStepOfTheFirstPage)
    {
        EXPECT_EQ (sequenceFocus.getCurrentPage(), 0);
        EXPECT_EQ (focusedAddresses (sequenceFocus), (std::vector<Address> { { 0, 0 } }));
        EXPECT_EQ (sequenceFocus.getAnchor(), (Address { 0, 0 }));
        EXPECT_TRUE (sequenceFocus.getLastToggleAdded());
        // Step 0/0 is focused from the start, but the edit focus stays empty until one of the
        // other managers reports a change.
        EXPECT_TRUE (stepFocus.getFocusList().empty());
        EXPECT_EQ (stepFocus.getCurrentItem(), nullptr);
    }

    TEST_F (SequenceFocus, PagesStayWithinThePageSizeAndFollowItsReduction)
    {
        // Used again after loadWorkingSequence() below, so the test relies on loading to fill this
        // object and not to replace it.
        auto& sequence = *sequenceFocus.getWorkingSequence();

        for (int page : { 1, -1, 8 })
            sequenceFocus.setPage (page); // page size 1: all out of range

        EXPECT_EQ (sequenceFocus.getCurrentPage(), 0);
        EXPECT_TRUE (log.isEmpty());

        sequence.setPageSize (4);
        sequenceFocus.setPage (3);
        sequenceFocus.setPage (3); // unchanged: quiet
        // Size 2 leaves pages 0 and 1, so page 3 is pulled back to page 1 and reported like any
        // other page change.
        sequence.setPageSize (2);

        EXPECT_EQ (sequenceFocus.getCurrentPage(), 1);
        EXPECT_EQ (log, (juce::StringArray { "page 0>3", "page 3>1" }));
        // Turning pages does not touch the selected steps.
        EXPECT_EQ (focusedAddresses (sequenceFocus), (std::vector<Address> { { 0, 0 } }));

        log.clear();
        SequenceData library (nullptr);
        library.setPageSize (2);
        // Loading goes back to the first page and reports the page before the steps.
        sequenceFocus.loadWorkingSequence (library);
        EXPECT_EQ (log, (juce::StringArray { "page 1>0", "steps" }));

        // Undoing a page-size change also brings the page back into range.
        sequence.setPageSize (8);
        sequenceFocus.setPage (7);
        undoManager->clearUndoHistory();
        gesture (TransactionNames::setPageSize, [&]
                 { sequence.setPageSize (3); });
        // Size 3 leaves pages 0 to 2, so page 7 becomes page 2.
        EXPECT_EQ (sequenceFocus.getCurrentPage(), 2);
    }

    TEST_F (SequenceFocus, RangesRunAcrossPageBoundariesFromTheAnchor)
    {
        sequenceFocus.getWorkingSequence()->setPageSize (3);
        // Sets the anchor to step 14 of the current page, 0. Turning to page 1 afterwards does not
        // move it.
        sequenceFocus.focusSingle (14);
        sequenceFocus.setPage (1);
        log.clear();

        // Takes page, then step, so this is 1/2. From 0/14 the range covers the last two steps of
        // page 0 and the first three of page 1, with a single report for all five.
        sequenceFocus.focusRange (1, 2);
        EXPECT_EQ (focusedAddresses (sequenceFocus),
                   (std::vector<Address> { { 0, 14 }, { 0, 15 }, { 1, 0 }, { 1, 1 }, { 1, 2 } }));
        EXPECT_EQ (sequenceFocus.getAnchor(), (Address { 0, 14 }));
        EXPECT_EQ (log, (juce::StringArray { "steps" }));

        // Backwards from the anchor works the same way.
        sequenceFocus.setFocusRange (0, 12);
        EXPECT_EQ (focusedAddresses (sequenceFocus), (std::vector<Address> { { 0, 12 }, { 0, 13 }, { 0, 14 } }));

        // After a removal a range removes, but never the last focused step.
        sequenceFocus.setPage (0);
        // Takes a step and no page, so it acts on the current page, which is why page 0 is set
        // first. Step 13 was focused, so it is removed, leaving 12 and 14, and becomes the new
        // anchor.
        sequenceFocus.toggleFocus (13);
        EXPECT_FALSE (sequenceFocus.getLastToggleAdded());
        EXPECT_EQ (sequenceFocus.getAnchor(), (Address { 0, 13 }));
        // Covers 13 to 15 and removes, as the last toggle was a removal. Of these just 14 was
        // still focused, so 12 remains.
        sequenceFocus.focusRange (0, 15);
        EXPECT_EQ (focusedAddresses (sequenceFocus), (std::vector<Address> { { 0, 12 } }));

        // From here to the log check every call must be silent: removing the last focused step,
        // adding one that is already focused, or naming a page or step that does not exist.
        log.clear();
        sequenceFocus.focusRange (0, 12); // removing the last one: nothing happens
        sequenceFocus.toggleFocus (12);
        sequenceFocus.removeFromFocus (12, 0);
        sequenceFocus.addToFocus (12, 0);
        sequenceFocus.focusRange (9, 0); // no such page
        sequenceFocus.focusSingle (16); // no such step
        EXPECT_EQ (focusedAddresses (sequenceFocus), (std::vector<Address> { { 0, 12 } }));
        EXPECT_TRUE (log.isEmpty());

        sequenceFocus.addToFocus (3, 2); // step, then page
        // The arguments are page, then step here, the reverse of addToFocus(). Mixing them up
        // still compiles, as both are ints.
        EXPECT_TRUE (sequenceFocus.isStepFocused (2, 3));
        EXPECT_TRUE (sequenceFocus.getLastToggleAdded());

        // Page 5 is beyond the page size of 3, yet the step is accepted: this call takes the steps
        // as given. The anchor does not go to page 5 with them.
        sequenceFocus.setFocusedSteps ({ step (5, 5) });
        EXPECT_EQ (focusedAddresses (sequenceFocus), (std::vector<Address> { { 5, 5 } }));
        EXPECT_EQ (sequenceFocus.getAnchor().page, 0);
    }

    TEST_F (EditingFixture, ChordSlotRangesAndToggles)
    {
        juce::StringArray log;
        FocusLog listener (log);
        chordsetFocus.addListener (&listener);

        // Makes slot 2 the anchor, so the range to 5 selects 2, 3, 4 and 5.
        chordsetFocus.focusSingle (2);
        chordsetFocus.focusRange (5);
        EXPECT_EQ (chordsetFocus.getSelectedSlots(), (juce::Array<int> { 2, 3, 4, 5 }));

        chordsetFocus.toggleFocus (8); // Ctrl-click adds 8; Ctrl-click on 8 again removes it
        chordsetFocus.toggleFocus (8);
        EXPECT_FALSE (chordsetFocus.getLastToggleAdded());
        // The anchor is now 8, the slot just removed, so the range runs backwards and takes out 3,
        // 4 and 5.
        chordsetFocus.focusRange (3); // Ctrl+Shift after a removal removes 3..8
        EXPECT_EQ (chordsetFocus.getSelectedSlots(), (juce::Array<int> { 2 }));

        log.clear();
        chordsetFocus.toggleFocus (2); // the only selected slot stays selected
        chordsetFocus.removeFromFocus (2);
        // The slots run from 0 to 12, so 13 and -1 are ignored without a report.
        chordsetFocus.addToFocus (13);
        chordsetFocus.focusRange (-1);
        chordsetFocus.focusChords ({ step (0, 0) }); // not a slot of the working chordset
        EXPECT_EQ (chordsetFocus.getSelectedSlots(), (juce::Array<int> { 2 }));
        EXPECT_TRUE (log.isEmpty());

        chordsetFocus.focusSingle (2); // focusSingle always reports
        EXPECT_EQ (log, (juce::StringArray { "chords" }));

        // The step is skipped and the rest is taken. The slots keep the order given, 9 before 4,
        // and the anchor goes to 0 and not to the first slot listed.
        chordsetFocus.focusChords ({ slot (9), step (0, 0), slot (4) });
        EXPECT_EQ (chordsetFocus.getSelectedSlots(), (juce::Array<int> { 9, 4 }));
        EXPECT_EQ (chordsetFocus.getAnchor(), 0);

        // Only note changes of selected slots are reported.
        log.clear();
        // Slot 1 is not selected, so its new note is silent. Slot 4 is, which accounts for the
        // single entry.
        slot (1)->toggleNote (60, 100, 4);
        slot (4)->toggleNote (60, 100, 4);
        EXPECT_EQ (log, (juce::StringArray { "chords" }));

        // The listener is a local object, so it has to be removed before the test ends and it goes
        // out of scope.
        chordsetFocus.removeListener (&listener);
    }

    TEST_F (EditingFixture, EditFocusFollowsWhicheverFocusChangedLast)
    {
        juce::StringArray log;
        FocusLog listener (log);
        stepFocus.addListener (&listener);

        chordsetFocus.focusSingle (3);
        EXPECT_EQ (stepFocus.getFocusList(), itemsOf ({ slot (3) }));

        // Moves the edit focus from the slot to the sequence. With the slot before it and the
        // added step after it, three changes give three reports.
        sequenceFocus.focusSingle (4);
        sequenceFocus.addToFocus (6, 0);
        EXPECT_EQ (stepFocus.getFocusList(), itemsOf ({ step (0, 4), step (0, 6) }));
        // The first item of the list is the current one.
        EXPECT_EQ (stepFocus.getCurrentItem(), step (0, 4));
        EXPECT_EQ (log, (juce::StringArray { "focus", "focus", "focus" }));

        // A page change alone does not move the edit focus.
        sequenceFocus.getWorkingSequence()->setPageSize (2);
        sequenceFocus.setPage (1);
        EXPECT_EQ (stepFocus.getFocusList(), itemsOf ({ step (0, 4), step (0, 6) }));

        // The same list again only updates the current item.
        log.clear();
        stepFocus.setFocusList (itemsOf ({ step (0, 4), step (0, 6) }));
        EXPECT_TRUE (log.isEmpty());

        // A recommended chord stands in for the focus while it is played.
        auto recommended = std::make_shared<BaseStepData> (nullptr);
        recommended->setNotes ({ 60, 63, 67 });
        stepFocus.setOverride (recommended);
        // Setting the same override again must not report a second time.
        stepFocus.setOverride (recommended);
        EXPECT_EQ (log, (juce::StringArray { "focus" }));
        // getFocused() returns the override in place of the focus list, and isFocused() answers
        // for it too, so step 0/4 does not count as focused meanwhile.
        EXPECT_EQ (stepFocus.getFocused(), itemsOf ({ recommended }));
        EXPECT_EQ (stepFocus.getCurrentItem(), recommended);
        EXPECT_TRUE (stepFocus.isFocused (recommended.get()));
        EXPECT_FALSE (stepFocus.isFocused (step (0, 4).get()));

        stepFocus.clearOverride();
        stepFocus.clearOverride();
        EXPECT_EQ (log, (juce::StringArray { "focus", "focus" }));
        // The focus list was kept beneath the override and counts again once that is cleared.
        EXPECT_TRUE (stepFocus.isFocused (step (0, 6).get()));

        // A new focus list clears the override without a separate report.
        stepFocus.setOverride (recommended);
        log.clear();
        chordsetFocus.focusSingle (0);
        EXPECT_EQ (stepFocus.getOverride(), nullptr);
        EXPECT_EQ (log, (juce::StringArray { "focus" }));

        stepFocus.removeListener (&listener);
    }

    TEST_F (EditingFixture, NoteOperationsActOnTheFocusListNotTheOverride)
    {
        step (0, 1)->setNotes ({ 60, 64 });
        step (0, 2)->setNotes ({ 60, 64 });
        step (0, 3)->setNotes ({ 62 });

        stepFocus.setFocusList (itemsOf ({ step (0, 1), step (0, 2) }));
        // Steps 1 and 2 hold the same notes, 60 and 64. Adding step 3, which holds 62, makes the
        // answer false.
        EXPECT_TRUE (stepFocus.areAllFocusedEqual());
        stepFocus.setFocusList (itemsOf ({ step (0, 1), step (0, 2), step (0, 3) }));
        EXPECT_FALSE (stepFocus.areAllFocusedEqual());

        auto recommended = std::make_shared<BaseStepData> (nullptr);
        // An empty override, so that any note written to it by mistake shows up in the check
        // further down.
        stepFocus.setOverride (recommended);

        // The choice is made once for the whole list, not step by step. Steps 1 and 2 hold 64 and
        // step 3 does not; toggling them one by one would have added it to step 3.
        stepFocus.toggleNoteInFocus (64); // held by some: removed from all
        EXPECT_EQ (step (0, 1)->getNoteNumbers(), (Notes { 60 }));
        EXPECT_EQ (step (0, 3)->getNoteNumbers(), (Notes { 62 }));

        stepFocus.toggleNoteInFocus (67); // held by none: added to all
        EXPECT_EQ (step (0, 2)->getNoteNumbers(), (Notes { 60, 67 }));
        EXPECT_EQ (step (0, 3)->getNoteNumbers(), (Notes { 62, 67 }));
        // Index 1 is the added 67. A note added without further details gets velocity 100 and gate
        // length 4.
        EXPECT_EQ (step (0, 3)->getNotes()[1]->getVelocity(), 100);
        EXPECT_EQ (step (0, 3)->getNotes()[1]->getGateLength(), 4);
        EXPECT_TRUE (recommended->getNoteNumbers().isEmpty());

        // MIDI notes end at 127, so 128 is ignored both ways.
        stepFocus.removeNoteFromFocus (128);
        stepFocus.addNoteToFocus (128);
        EXPECT_EQ (step (0, 3)->getNoteNumbers(), (Notes { 62, 67 }));

        // One transaction around the clearing of three steps, so one undo brings the notes back.
        gesture (TransactionNames::clearNotes, [&]
                 { stepFocus.clearFocused(); });
        for (int s : { 1, 2, 3 })
            EXPECT_TRUE (step (0, s)->getNoteNumbers().isEmpty());

        ASSERT_TRUE (undoManager->undo());
        EXPECT_EQ (step (0, 3)->getNoteNumbers(), (Notes { 62, 67 }));
    }

    TEST_F (EditingFixture, ListenersAreCalledLastRegisteredFirst)
    {
        juce::StringArray log;
        FocusLog first (log, "1:"), second (log, "2:"), third (log, "3:");

        for (auto* l : { &first, &second, &third })
        {
            sequenceFocus.addListener (l);
            chordsetFocus.addListener (l);
            stepFocus.addListener (l);
        }

        // Removed from the step focus alone: "2:steps" is missing below, but "2:focus" still
        // appears. The other two keep their order.
        sequenceFocus.removeListener (&second);
        sequenceFocus.focusSingle (1);
        // The edit focus manager registered at construction, before these: it is told last.
        EXPECT_EQ (log, (juce::StringArray { "3:steps", "1:steps", "3:focus", "2:focus", "1:focus" }));

        log.clear();
        // All three are still registered here, so the second one is back in its place between the
        // others.
        chordsetFocus.focusSingle (1);
        EXPECT_EQ (log, (juce::StringArray { "3:chords", "2:chords", "1:chords", "3:focus", "2:focus", "1:focus" }));

        for (auto* l : { &first, &second, &third })
        {
            // The second listener has already left sequenceFocus, so this loop relies on a
            // repeated removal being accepted.
            sequenceFocus.removeListener (l);
            chordsetFocus.removeListener (l);
            stepFocus.removeListener (l);
        }
    }

} // namespace
} // namespace chord_velvane::test
