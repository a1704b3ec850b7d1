/*
 * Sends synthesised mouse events to the recommendation buttons, page controls and filters of both
 * areas, then checks the managers in the object graph behind them and what the components show in
 * return. A press goes from the button to the note bridge, the step focus and the drag payload,
 * and notes start or stop only when an audio block is run. No test dispatches messages between an
 * action and its check, so the panels have to follow the managers synchronously. GoogleTest builds
 * a new fixture for each test, so modes, pages and filters never carry over from one to the next.
 */
#include "RecommendPanelFixture.h"

#include "midifile/MidiFileExport.h"
#include "midifile/MidiFileImport.h"
#include "model/editing/StepDataDroppableComponent.h"
#include "ui/widgets/NoteNames.h"

namespace chord_velvane::test
{
namespace
{
    using namespace ui::simple;

    constexpr int standardMode = ChordRecommendModeManager::standardMode;
    constexpr int performanceMode = ChordRecommendModeManager::performanceMode;

    // Adds short names for the managers the tests read most, plus a way to reach a list of several
    // pages and a way to turn the mouse wheel.
    class RecommendPanelTest : public RecommendPanelFixture
    {
    protected:
        StepDataFocusManager& stepFocus() { return processor.getInstanceGraph().stepDataFocusManager; }
        PageStateManager& standardPages() { return processor.getInstanceGraph().pageStateManager; }
        // Counts the whole filtered list over its pages, not the chords now shown on buttons.
        int numRecommendations() { return processor.getInstanceGraph().chordRecommendFilterManager.getNumRecommendations(); }

        /** Puts a chord into stock slot 0 (which is selected) whose Standard list in the given
            filter mode is longer than one page; false if no chord of the factory sets has one. */
        bool selectChordWithMoreThanOnePage (int filterMode)
        {
            // The mode is set before the search because the length of a chord's list depends on
            // it; each count read below is then for the requested mode.
            processor.getInstanceGraph().chordRecommendFilterManager.getFilterModeManager().setMode (filterMode);

            for (const auto& entry : chordsets().getEntries())
            {
                for (int slot = 0; slot < ChordsetData::numSlots; ++slot)
                {
                    // Copying into the selected slot makes this chord the source of the
                    // recommendations, so the count read next belongs to it. On success the chord
                    // stays in the slot, and the caller works with its list.
                    stockSlot (0)->copyFrom (*entry->chordset->getChord (slot));

                    if (numRecommendations() > SMRecommendButton::itemsPerPage)
                        return true;
                }
            }

            return false;
        }

        // Hands the component one wheel step with no button held. A negative deltaY goes to the
        // next page, a positive one to the previous page; the other wheel details stay zero.
        void wheel (juce::Component& c, float deltaY)
        {
            juce::MouseWheelDetails details {};
            details.deltaY = deltaY;
            c.mouseWheelMove (mouseEventAtCentre (c, {}), details);
        }
    };

    TEST_F (RecommendPanelTest, PressPlaysTheChordFromTheButtonAndMakesItCurrentUntilRelease)
    {
        auto& button = standardButton (1);
        const auto chord = button.getChord();
        ASSERT_GE (chord->getNumNotes(), 3);
        EXPECT_EQ (button.getTooltipText(), chord->getName() + "\r\n" + noteNamesText (chord->getNoteNumbers()));

        // Press and release are sent separately here, not through clickOn, so that the state in
        // between can be checked.
        button.mouseDown (mouseEventAtCentre (button));
        // The button's address identifies the source, so notes from elsewhere are not counted.
        // Before a block has run the notes are only scheduled.
        EXPECT_EQ (notesFrom (&button).scheduled, chord->getNoteNumbers());
        EXPECT_EQ (stepFocus().getOverride(), chord);
        // The press already fills the payload, before any drag movement.
        EXPECT_EQ (dragPayload.items.size(), 1u);
        EXPECT_TRUE (button.isDrawnPressed());

        runBlock();
        const auto held = notesFrom (&button);
        EXPECT_EQ (held.sounding, chord->getNoteNumbers());
        // A negative remaining time marks a note without a set end: it sounds until the release
        // and does not run out by itself.
        EXPECT_LT (held.remaining[0], 0.0);

        button.mouseUp (mouseEventAtCentre (button));
        EXPECT_EQ (stepFocus().getOverride(), nullptr);
        EXPECT_TRUE (dragPayload.isEmpty());

        // The override and the payload are gone as soon as the button is released, but the
        // note-offs come out with the next block, one event for each note of the chord.
        const auto offs = runBlock();
        EXPECT_EQ (offs.getNumEvents(), chord->getNumNotes());
        EXPECT_TRUE (notesFrom (&button).sounding.isEmpty());
    }

    /** A drop target standing in for a chord-stock slot. */
    struct RecordingDropTarget : juce::Component
        , StepDataDroppableComponent
    {
        // Keeps the notes of the first chord in the payload, so the payload must hold at least one
        // copy.
        void acceptDrop (const StepDataDragPayload& payload) override { dropped.push_back (payload.copies.front()->getNoteNumbers()); }
        int queryDrop (const StepDataDragPayload&) override { return pasteDrop; }
        std::vector<juce::Array<int>> dropped;
    };

    TEST_F (RecommendPanelTest, ReleasedOverADropTargetTheChordIsDroppedAndOutsideTheWindowItIsExported)
    {
        // The target is local to the test, so it is destroyed before the fixture's window; a JUCE
        // component removes itself from its parent when it is destroyed.
        RecordingDropTarget target;
        window.addAndMakeVisible (target);
        // The areas end at y = 606 (100 + 506), so a target at y = 700 lies below them, yet inside
        // the 800 high window.
        target.setBounds (100, 700, 50, 50);

        auto& button = standardButton (3);
        const auto notes = button.getChord()->getNoteNumbers();
        // The events go to the button, so the centre of the 50 by 50 target has to be given in the
        // button's coordinates.
        const auto overTarget = button.getLocalPoint (&target, juce::Point<float> (25.0f, 25.0f));
        const auto left = juce::ModifierKeys::leftButtonModifier;

        button.mouseDown (mouseEventAtCentre (button));
        button.mouseDrag (mouseEventAt (button, overTarget, left, true));
        // Checked before the release, while the drag is still over the target.
        EXPECT_TRUE (tooltipWindow.isVisible());
        button.mouseUp (mouseEventAt (button, overTarget, left, true));
        ASSERT_EQ (target.dropped.size(), 1u);
        EXPECT_EQ (target.dropped.front(), notes);

        // Only the left button drops.
        button.mouseDown (mouseEventAtCentre (button, juce::ModifierKeys::rightButtonModifier));
        button.mouseUp (mouseEventAt (button, overTarget, juce::ModifierKeys::rightButtonModifier, true));
        EXPECT_EQ (target.dropped.size(), 1u);

        // Leaving the window writes the chord to the export file for the platform's file drag.
        const auto exportFile = getExportFilePath();
        // An export left from an earlier run would make the import below succeed even if this drag
        // wrote nothing.
        exportFile.deleteFile();
        // The window is 1024 wide, so x = 1100 is past its right edge, while y = 400 is within its
        // height.
        const auto outside = button.getLocalPoint (&window, juce::Point<float> (1100.0f, 400.0f));
        button.mouseDown (mouseEventAtCentre (button));
        button.mouseDrag (mouseEventAt (button, outside, left, true));
        button.mouseUp (mouseEventAt (button, outside, left, true));

        SequenceData imported (nullptr);
        ASSERT_TRUE (importMidiFile (imported, exportFile));
        EXPECT_EQ (imported.getPage (0)->getStep (0)->getNoteNumbers(), notes);
        // Still the one drop from before: the release outside the window has not reached the
        // target.
        EXPECT_EQ (target.dropped.size(), 1u);
    }

    TEST_F (RecommendPanelTest, ButtonsWithoutNotesIgnoreClicks)
    {
        processor.getInstanceGraph().chordRecommendFilterManager.getFilterModeManager().setMode (StandardFilterModeManager::velvaneFilter);
        stockSlot (0)->setNotes ({ 60, 64 }); // two notes: no recommendations
        ASSERT_EQ (numRecommendations(), 0);
        // Setting up the slot may leave undo steps; with the history cleared here, canUndo below
        // can only be true because of the click.
        undoManager().clearUndoHistory();

        auto& button = standardButton (0);
        const auto focusBefore = stepFocus().getCurrentItem();
        clickOn (button);

        EXPECT_TRUE (notesFrom (&button).scheduled.isEmpty());
        EXPECT_EQ (stepFocus().getCurrentItem(), focusBefore);
        EXPECT_FALSE (undoManager().canUndo());
        // An empty list still shows as one page, with nowhere to go in either direction.
        EXPECT_EQ (standardArea.getPane().getPageControlGroup().getPageText(), "01 / 01");
        EXPECT_FALSE (standardArea.getPane().getPageControlGroup().getPrevButton().isEnabled());
        EXPECT_FALSE (standardArea.getPane().getPageControlGroup().getNextButton().isEnabled());
    }

    TEST_F (RecommendPanelTest, ALongListPagesByButtonsAndWheelWithEmptyButtonsAtItsEnd)
    {
        ASSERT_TRUE (selectChordWithMoreThanOnePage (StandardFilterModeManager::voicingFilter));
        const auto count = numRecommendations();
        // Rounds up to whole pages of 32: 64 chords give 63 / 32 + 1 = 2 pages, 65 give 64 / 32 +
        // 1 = 3.
        const auto pageCount = (count - 1) / 32 + 1;
        auto& pageControl = standardArea.getPane().getPageControlGroup();
        auto& buttonArea = standardArea.getPane().getButtonArea();

        EXPECT_EQ (pageControl.getPageText(), PageControlGroup::pageText (0, pageCount));
        EXPECT_FALSE (pageControl.getPrevButton().isEnabled());

        clickOn (pageControl.getNextButton());
        EXPECT_EQ (standardPages().getCurrentPage(), 1);
        // The first button of the second page shows entry 32 of the list, counted from zero.
        EXPECT_EQ (standardButton (0).getChord(), processor.getInstanceGraph().chordRecommendFilterManager.getRecommendedChord (32));

        // Starting on page 1, this turns the wheel once more than needed. With three pages it runs
        // twice: the first step reaches page 2, the last one, and the second must leave it there.
        for (int page = 1; page < pageCount; ++page)
            wheel (standardButton (5), -1.0f); // wheel down: next page, stopping at the last
        EXPECT_EQ (standardPages().getCurrentPage(), pageCount - 1);

        // With 70 chords on three pages, 70 - 64 = 6 remain: buttons 0 to 5 hold chords and those
        // from 6 on are empty. A full last page gives 32 and no empty button.
        const auto shownOnLastPage = count - 32 * (pageCount - 1);
        for (int p = 0; p < SMRecommendButtonArea::numButtons; ++p)
            EXPECT_EQ (standardButton (p).getChordState() == RecommendChordState::empty, p >= shownOnLastPage) << p;

        // This time the wheel turns over the area itself, not over one of its buttons. There are
        // at least two pages, so a previous one exists.
        wheel (buttonArea, 1.0f);
        EXPECT_EQ (standardPages().getCurrentPage(), pageCount - 2);

        // Switching the filter mode rebuilds the list and returns to the first page.
        clickOn (standardArea.getPane().getFilterModeButton().getVelvaneButton());
        EXPECT_EQ (processor.getInstanceGraph().chordRecommendFilterManager.getFilterModeManager().getMode(), StandardFilterModeManager::velvaneFilter);
        EXPECT_EQ (standardPages().getCurrentPage(), 0);
        EXPECT_TRUE (standardArea.getPane().getFilterModeButton().getVelvaneButton().getToggleState());
        EXPECT_FALSE (standardArea.getPane().getFilterModeButton().getVoicingButton().getToggleState());
    }

    TEST_F (RecommendPanelTest, FilterClicksIsolateAValueAndTheLastOneRestoresAll)
    {
        auto& filters = standardArea.getPane().getFiltersArea();
        auto& roots = standardArea.getPane().getRootPolyStateManager().getRootStateManager();
        auto& counts = standardArea.getPane().getRootPolyStateManager().getPolyStateManager();

        // While all values are on, a click leaves only the clicked one on. The manager and the
        // toggle state of each button must agree.
        clickOn (filters.getRootGroup().getButton (4)); // E
        for (int pc = 0; pc < 12; ++pc)
        {
            EXPECT_EQ (roots.isOn (pc), pc == 4) << pc;
            EXPECT_EQ (filters.getRootGroup().getButton (pc).getToggleState(), pc == 4) << pc;
        }

        // Clicking the only value still on would leave none, so it turns all of them on again.
        clickOn (filters.getRootGroup().getButton (4));
        EXPECT_TRUE (roots.allEqual (true));
        EXPECT_TRUE (filters.getRootGroup().getButton (0).getToggleState());

        // The first click isolates its value because all were on; the second finds a partial
        // selection and adds to it. Index 0 being off shows that the first click did isolate.
        clickOn (filters.getPolyGroup().getButton (1)); // 4 notes
        clickOn (filters.getPolyGroup().getButton (3)); // and 6 notes
        EXPECT_FALSE (counts.isOn (0));
        EXPECT_TRUE (counts.isOn (1));
        EXPECT_TRUE (counts.isOn (3));
        EXPECT_TRUE (filters.getPolyGroup().getButton (3).getToggleState());

        // The panes keep filters of their own.
        EXPECT_TRUE (performanceArea.getPane (0).getRootPolyStateManager().getPolyStateManager().allEqual (true));
    }

    TEST_F (RecommendPanelTest, ModesShowTheirAreaAndAChoiceFillsTheOtherPane)
    {
        EXPECT_TRUE (standardArea.isVisible());
        EXPECT_FALSE (performanceArea.isVisible());

        setMode (performanceMode);
        EXPECT_FALSE (standardArea.isVisible());
        EXPECT_TRUE (performanceArea.isVisible());
        EXPECT_EQ (performanceArea.getPane (0).getName(), "LeftPMPane");
        EXPECT_EQ (performanceArea.getPane (1).getName(), "RightPMPane");

        // The left button must hold a chord, since a click on an empty one does nothing. The right
        // pane has no chords until one is chosen on the left.
        auto& left = paneButton (0, 0);
        ASSERT_NE (left.getChordState(), RecommendChordState::empty);
        EXPECT_EQ (paneButton (1, 0).getChordState(), RecommendChordState::empty);
        EXPECT_TRUE (performanceArea.getPane (0).getButtonArea().isActivePane());

        // The choice gives the right pane its list and also makes it the active pane in place of
        // the left.
        clickOn (left);
        EXPECT_NE (paneButton (1, 0).getChordState(), RecommendChordState::empty);
        EXPECT_TRUE (performanceArea.getPane (1).getButtonArea().isActivePane());
        EXPECT_FALSE (performanceArea.getPane (0).getButtonArea().isActivePane());

        // Each pane pages on its own.
        const auto rightPages = processor.getInstanceGraph().getPmPageStateManager (1).getPageCount();
        EXPECT_EQ (performanceArea.getPane (1).getPageControlGroup().getPageText(), PageControlGroup::pageText (0, rightPages));

        auto& right = paneButton (1, 2);
        right.mouseDown (mouseEventAtCentre (right));
        // No block runs between the press and this check, so the notes are still waiting as
        // scheduled.
        EXPECT_EQ (notesFrom (&right).scheduled, right.getChord()->getNoteNumbers());
        right.mouseUp (mouseEventAtCentre (right));

        // The pane filter modes are the panes' own.
        clickOn (performanceArea.getPane (1).getFilterModeButton().getVoicingButton());
        // Only the right pane's mode has been clicked, so the left one has to keep its own.
        EXPECT_EQ (processor.getInstanceGraph().performanceModeRecommendManager.getFilterModeManager (1).getMode(), StandardFilterModeManager::voicingFilter);
        EXPECT_EQ (processor.getInstanceGraph().performanceModeRecommendManager.getFilterModeManager (0).getMode(), StandardFilterModeManager::velvaneFilter);

        setMode (standardMode);
        EXPECT_TRUE (standardArea.isVisible());
        EXPECT_FALSE (performanceArea.isVisible());
    }
} // namespace
} // namespace chord_velvane::test
