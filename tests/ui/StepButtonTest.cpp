/*
 * Drives the step button grid and the chord stock strip with synthetic mouse input and compares
 * the resulting focus, notes, drag tips, undo history and pixels with the expected ones. Buttons
 * are addressed by their place on the shown page, whereas `step (page, index)` reaches the model
 * directly, so a test can change one side and check the other. Focus lives in the graph's focus
 * manager and outlasts a page change, which lets one selection or move span pages. Tests that
 * check the undo history after filling steps directly clear it first. The highlight test must also
 * dispatch pending messages before it sees a position change.
 */
#include "PanelFixture.h"
#include "support/BridgeBlocks.h"
#include "UiTestSupport.h"

#include "ui/chordstock/ChordStockButtonArea.h"
#include "ui/sequence/StepButtonArea.h"

namespace chord_velvane::test
{
namespace
{
    using juce::ModifierKeys;
    using ui::simple::ChordStockButtonArea;
    using ui::simple::StepButtonArea;

    constexpr auto ctrl = ModifierKeys::commandModifier;
    constexpr auto shift = ModifierKeys::shiftModifier;

    class StepButtons : public PanelFixture
    {
    protected:
        ui::simple::StepButton& button (int s) { return steps.getButton (s); }

        SequenceDataFocusManager& focus() { return graph().sequenceDataFocusManager; }

        /** "page/step" of every focused step, in focus order. */
        juce::StringArray focused()
        {
            juce::StringArray addresses;
            for (const auto& s : focus().getFocusedSteps())
                addresses.add (juce::String (s->getPageIndex()) + "/" + juce::String (s->getStepIndex()));
            return addresses;
        }

        // Both areas get their bounds in the same window, with the grid ending at y = 552 and the
        // strip starting at y = 616, so a drag can run from one to the other.
        StepButtonArea& steps = place (std::make_unique<StepButtonArea> (sequenceContext()), { 748, 300, 252, 252 });
        ChordStockButtonArea& stock = place (std::make_unique<ChordStockButtonArea> (stockContext()), { 9, 616, 1006, 60 });
    };

    TEST_F (StepButtons, ModifierClicksFocusStepsAcrossPages)
    {
        Mouse::click (button (14));
        EXPECT_EQ (focused(), juce::StringArray ({ "0/14" }));

        // Turning the page leaves 0/14 focused as the start of the range. The shift click on 1/1
        // then fills in 0/15 and 1/0, since a page ends at step 15.
        focus().setPage (1);
        Mouse::click (button (1), shift);
        EXPECT_EQ (focused(), juce::StringArray ({ "0/14", "0/15", "1/0", "1/1" }));

        Mouse::click (button (0), ctrl);
        EXPECT_EQ (focused(), juce::StringArray ({ "0/14", "0/15", "1/1" }));

        // Of 1/0 to 1/3 just 1/1 is still focused here, so it is the one address that disappears.
        Mouse::click (button (3), ctrl | shift); // extends in the last direction: removes 1/0..1/3
        EXPECT_EQ (focused(), juce::StringArray ({ "0/14", "0/15" }));

        // 1/0 starts unfocused, so an odd number of toggles leaves it focused. A click swallowed
        // as part of a double click would change the result.
        Mouse::click (button (0), ctrl);
        Mouse::click (button (0), ctrl);
        Mouse::click (button (0), ctrl); // on, off, on
        EXPECT_EQ (focused(), juce::StringArray ({ "0/14", "0/15", "1/0" }));

        // A plain click replaces the whole focus, including the steps on the page that is not
        // shown.
        Mouse::click (button (9));
        EXPECT_EQ (focused(), juce::StringArray ({ "1/9" }));
    }

    TEST_F (StepButtons, PressPlaysTheStepsNotesWithTheirOwnVelocity)
    {
        step (0, 2)->addOrUpdateNote (60, 80, 4);
        step (0, 2)->addOrUpdateNote (64, 110, 4);
        // Filling the step may leave undo entries, so they are cleared to make the `canUndo` check
        // speak for the press alone.
        undo().clearUndoHistory();
        Mouse::press (button (2));

        takeBridgeRequests (graph().midiMessageBridge);
        const auto& scheduled = graph().midiMessageBridge.getNoteArrays().scheduled;
        // Stops the test here if the count is wrong, because the lines below index entries 0 and
        // 1. The velocities 80 and 110 differ so that one shared velocity for the chord would
        // fail.
        ASSERT_EQ (scheduled.size(), 2);
        EXPECT_EQ (scheduled.getReference (0).kind, plainNoteKind);
        EXPECT_EQ (scheduled.getReference (0).velocity, 80);
        EXPECT_EQ (scheduled.getReference (1).velocity, 110);
        EXPECT_FALSE (undo().canUndo());
    }

    TEST_F (StepButtons, DraggingFocusedStepsKeepsTheirSpacingAcrossThePageEnd)
    {
        step (1, 2)->setNotes ({ 60 });
        step (1, 5)->setNotes ({ 62 });
        undo().clearUndoHistory();
        focus().setPage (1);
        Mouse::click (button (2));
        Mouse::click (button (5), ctrl);

        // The pressed step goes from 2 to 15, an offset of 13. Step 5 moves by the same 13 to 18,
        // which is step 2 of the next page with 16 steps to a page.
        Mouse::drag (button (2), button (15), [&]
                     { EXPECT_EQ (button (2).getLastTipText(), "Move: StepDatas"); });

        EXPECT_EQ (step (1, 15)->getNoteNumbers(), Notes ({ 60 }));
        EXPECT_EQ (step (2, 2)->getNoteNumbers(), Notes ({ 62 }));
        EXPECT_TRUE (step (1, 2)->isEmpty());
        EXPECT_TRUE (step (1, 5)->isEmpty());
        EXPECT_EQ (focused(), juce::StringArray ({ "1/15", "2/2" }));
        EXPECT_EQ (undo().getUndoDescription(), "StepButton: Dropped Chord");

        // One undo must revert the whole move: the checks take the source of the first chord and
        // the target of the second.
        undo().undo();
        EXPECT_EQ (step (1, 2)->getNoteNumbers(), Notes ({ 60 }));
        EXPECT_TRUE (step (2, 2)->isEmpty());
    }

    TEST_F (StepButtons, StockChordsDroppedNearTheLastPageEndThere)
    {
        for (int k = 0; k < 3; ++k)
            slot (k)->setNotes ({ 60 + k });

        Mouse::click (stock.getButton (0));
        Mouse::click (stock.getButton (2), shift);
        focus().setPage (7);
        // Slots 0 to 2 hold 60, 61 and 62. Dropped at step 14 of page 7, the first two land on 14
        // and 15, and the third has no step left.
        Mouse::drag (stock.getButton (0), button (14), [&]
                     { EXPECT_EQ (stock.getButton (0).getLastTipText(), "Paste: ChordDatas"); });

        EXPECT_EQ (step (7, 14)->getNoteNumbers(), Notes ({ 60 }));
        EXPECT_EQ (step (7, 15)->getNoteNumbers(), Notes ({ 61 }));
        EXPECT_EQ (focused(), juce::StringArray ({ "0/0" })) << "a paste does not move the focus";
    }

    TEST_F (StepButtons, StepsDroppedOnSlotsAreCopiedSideBySideUpToTheLastSlot)
    {
        for (int s : { 0, 4, 9 })
            step (0, s)->setNotes ({ 70 + s });

        Mouse::click (button (0));
        Mouse::click (button (4), ctrl);
        Mouse::click (button (9), ctrl);
        // The gaps between steps 0, 4 and 9 are not kept on slots: 70 goes to slot 11 and 74 to
        // slot 12. The third chord, 79, would need a slot 13, past the last one.
        Mouse::drag (button (0), stock.getButton (11), [&]
                     { EXPECT_EQ (button (0).getLastTipText(), "Paste: StepDatas"); });

        EXPECT_EQ (slot (11)->getNoteNumbers(), Notes ({ 70 }));
        EXPECT_EQ (slot (12)->getNoteNumbers(), Notes ({ 74 }));
        EXPECT_EQ (step (0, 0)->getNoteNumbers(), Notes ({ 70 })) << "copies leave the steps";
        EXPECT_EQ (undo().getUndoDescription(), "ChordStockButton: Dropped Chord");
    }

    TEST_F (StepButtons, TooltipNamesTheChordAndItsNotes)
    {
        step (0, 1)->setNotes ({ 60, 64, 67 });
        EXPECT_EQ (button (1).getTooltipText(), step (0, 1)->getName() + "\r\nC3 E3 G3");
        EXPECT_TRUE (button (0).getTooltipText().isEmpty());

        Mouse::click (button (1));
        // The drag onto the button itself comes first, because the next one moves the chord away
        // from step 1. With one step focused the tip over another button gives the chord's name
        // instead of "StepDatas".
        Mouse::drag (button (1), button (1), [&]
                     { EXPECT_EQ (button (1).getLastTipText(), "Paste or Move: StepData"); });
        Mouse::drag (button (1), button (3), [&]
                     { EXPECT_EQ (button (1).getLastTipText(), "Move: " + step (0, 1)->getName()); });
    }

    TEST_F (StepButtons, AFilledStepShowsItsChordsNameUnderItsMark)
    {
        step (0, 1)->setNotes ({ 60, 64, 67 });
        auto& filled = button (1);
        auto& empty = button (0);
        // Positions below are in a design 60 units wide; `s` turns them into pixels, so at a width
        // of 120 the point (30, 10) becomes (60, 20). The empty button reuses this factor and
        // therefore has to be the same size.
        const auto s = (float) filled.getWidth() / 60.0f;
        const auto at = [s] (float x, float y)
        { return juce::Point<int> (juce::roundToInt (x * s), juce::roundToInt (y * s)); };

        /** Whether any pixel of the design rectangle is (nearly) the chord name's dark colour. */
        const auto hasDarkText = [&] (const juce::Image& image, juce::Rectangle<float> design)
        {
            // The rectangle must stay inside the image, since a pixel outside it reads as
            // transparent black and would count as dark text.
            const auto area = juce::Rectangle<float> (design.getX() * s, design.getY() * s, design.getWidth() * s, design.getHeight() * s).toNearestInt();
            for (int y = area.getY(); y < area.getBottom(); ++y)
                for (int x = area.getX(); x < area.getRight(); ++x)
                    if (image.getPixelAt (x, y).getBrightness() < 0.3f)
                        return true;
            return false;
        };

        const auto filledImage = ui::test::render (filled);
        EXPECT_TRUE (ui::test::coloursMatch (filledImage.getPixelAt (at (30, 10).x, at (30, 10).y), juce::Colour (0xff81eacb)));
        EXPECT_TRUE (hasDarkText (filledImage, { 3, 17, 54, 28 }));
        EXPECT_FALSE (hasDarkText (filledImage, { 3, 0, 54, 15 })) << "the name stays clear of the mark";

        const auto emptyImage = ui::test::render (empty);
        EXPECT_TRUE (ui::test::coloursMatch (emptyImage.getPixelAt (at (30, 30).x, at (30, 30).y), juce::Colour (0xffe1e1e1)));
        EXPECT_FALSE (hasDarkText (emptyImage, { 3, 3, 54, 54 }));

        // Clearing the step takes the name away again.
        step (0, 1)->setNotes ({});
        // Renders again because `filledImage` is a snapshot from before the step was cleared.
        EXPECT_FALSE (hasDarkText (ui::test::render (filled), { 3, 3, 54, 54 }));
    }

    TEST_F (StepButtons, ButtonsFollowTheShownPage)
    {
        step (3, 7)->setNotes ({ 65 });
        focus().setPage (3);
        EXPECT_EQ (button (7).getStep(), step (3, 7));
        EXPECT_EQ (button (7).getTooltipText(), step (3, 7)->getName() + "\r\nF3");
    }

    TEST_F (StepButtons, TheHighlightFollowsThePlayingStepOfTheShownPageOnly)
    {
        auto& state = graph().sequenceStateManager;
        std::vector<std::pair<int, int>> moves;
        auto& highlight = const_cast<ui::simple::PlayingStepHighlight&> (steps.getHighlight());
        // The area's own callback is copied before it is replaced and is called from the new one,
        // so the buttons still get their updates while the moves are recorded.
        const auto previousCallback = highlight.onHighlightMoved;
        highlight.onHighlightMoved = [&] (int from, int to)
        {
            moves.emplace_back (from, to);
            previousCallback (from, to);
        };

        state.start();
        state.setPositions (0, 3, 0, 0);
        dispatchPendingMessages();
        EXPECT_EQ (steps.getHighlight().getHighlightedStep(), 3);

        // Both positions are set before one dispatch, so just the later one is seen: `moves` gets
        // { 3, -1 } and nothing about step 4.
        state.setPositions (1, 4, 0, 0);
        state.setPositions (2, 0, 1, 1); // the next page: nothing of page 0 lights up
        dispatchPendingMessages();
        EXPECT_EQ (steps.getHighlight().getHighlightedStep(), -1);

        // Showing page 1 lights its step 0 at once, without a dispatch in between.
        focus().setPage (1);
        EXPECT_EQ (steps.getHighlight().getHighlightedStep(), 0);

        state.stop();
        dispatchPendingMessages();
        EXPECT_EQ (steps.getHighlight().getHighlightedStep(), -1);

        const std::vector<std::pair<int, int>> expected { { -1, 3 }, { 3, -1 }, { -1, 0 }, { 0, -1 } };
        EXPECT_EQ (moves, expected) << "only the buttons that change are reported";
    }
} // namespace
} // namespace chord_velvane::test
