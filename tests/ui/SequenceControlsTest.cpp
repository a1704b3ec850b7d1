/*
 * Drives the sequence panel's sliders, bar buttons, readouts and direction buttons with simulated
 * input and checks both what they show and what they write. Controls and assertions share the
 * object graph of the panel fixture, so an edit made through a control is read back from the
 * sequence, and a change made to the sequence is expected on the control. Steps are addressed as
 * page and step index, both from zero. Tests that check undo clear the history after their setup,
 * so that the descriptions they read belong to the control's own edit.
 */
#include "PanelFixture.h"

#include "ui/sequence/BarButton.h"
#include "ui/sequence/DirectionGroup.h"
#include "ui/sequence/GateLengthSliderGroup.h"
#include "ui/sequence/PageInfoLabel.h"
#include "ui/sequence/PlayingStepLabel.h"
#include "ui/sequence/VelocitySliderGroup.h"

namespace chord_velvane::test
{
namespace
{
    using namespace ui::simple;

    class SequenceControls : public PanelFixture
    {
    protected:
        SequenceDataFocusManager& focus() { return graph().sequenceDataFocusManager; }
        // The pointer is dereferenced as it comes, so a working sequence has to exist before this
        // is called.
        SequenceData& sequence() { return *focus().getWorkingSequence(); }

        // The bars go before the look they share.
        void TearDown() override { placed.clear(); }

        // Declared before barLook, whose initializer takes it, so it is built first and destroyed
        // last.
        juce::Component barsGroupStandIn;
        BarsGroupLook barLook { barsGroupStandIn };

        // Focuses steps of page 0 only. The list goes over in a single call, so the sliders meet
        // the whole selection at once and not step by step.
        void focusSteps (std::initializer_list<int> stepIndices)
        {
            std::vector<std::shared_ptr<StepData>> list;
            for (auto s : stepIndices)
                list.push_back (step (0, s));
            focus().setFocusedSteps (list);
        }
    };

    /** The text of the slider's visible value box, or "<none>". */
    juce::String shownValueText (juce::Slider& slider)
    {
        // Reads the text box that JUCE lays out as a child Label, so the slider needs a size
        // first: a label with empty bounds is passed over. This checks the text as shown, suffix
        // included, and not just the slider's properties.
        for (auto* child : slider.getChildren())
            if (auto* label = dynamic_cast<juce::Label*> (child); label != nullptr && label->isVisible() && !label->getBounds().isEmpty())
                return label->getText();

        return "<none>";
    }

    TEST_F (SequenceControls, VelocitySliderShowsTheSmallestFocusedValueWithAPlusAndSetsThemAll)
    {
        auto& group = place (std::make_unique<VelocitySliderGroup> (graph().stepDataFocusManager, &undo()), { 0, 0, 252, 20 });
        // Velocities 80, 100 and 100: the slider should show the smallest, and the plus says that
        // other notes lie above it.
        step (0, 1)->addOrUpdateNote (60, 80, 4);
        step (0, 2)->addOrUpdateNote (62, 100, 4);
        step (0, 2)->addOrUpdateNote (65, 100, 4);
        undo().clearUndoHistory();

        focusSteps ({ 1, 2, 3 }); // step 3 holds nothing and adds nothing
        EXPECT_EQ (group.getSlider().getValue(), 80.0);
        EXPECT_EQ (group.getSlider().getTextValueSuffix(), "+");
        EXPECT_EQ (shownValueText (group.getSlider()), "80+");

        // The synchronous notification runs the slider's listeners before setValue returns, so the
        // notes can be checked straight away.
        group.getSlider().setValue (90.0, juce::sendNotificationSync);
        for (int s : { 1, 2 })
            for (const auto& note : step (0, s)->getNotes())
                EXPECT_EQ (note->getVelocity(), 90);
        // With the notes all at 90, nothing lies above the smallest value and the plus goes.
        EXPECT_EQ (group.getSlider().getTextValueSuffix(), "");
        EXPECT_EQ (undo().getUndoDescription(), "VelocitySliderGroup: Change Velocity");

        undo().undo();
        EXPECT_EQ (group.getSlider().getValue(), 80.0) << "the slider follows the notes back";
        EXPECT_EQ (group.getSlider().getTextValueSuffix(), "+");

        focusSteps ({ 3 });
        EXPECT_EQ (group.getSlider().getValue(), 0.0);
        EXPECT_EQ (group.getSlider().getTextValueSuffix(), "");
    }

    TEST_F (SequenceControls, GateSliderFollowsNotesAddedToAFocusedStepAndIgnoresChordSlots)
    {
        auto& group = place (std::make_unique<GateLengthSliderGroup> (graph().stepDataFocusManager, &undo()), { 0, 0, 252, 20 });
        focusSteps ({ 4 });
        // For a focus without notes this slider rests at 1, where the velocity slider rests at 0.
        EXPECT_EQ (group.getSlider().getValue(), 1.0);

        // The focus is not set again: the slider has to hear of the new note from the step already
        // in focus.
        step (0, 4)->addOrUpdateNote (60, 100, 12);
        EXPECT_EQ (group.getSlider().getValue(), 12.0);

        graph().chordsetDataFocusManager.focusSingle (0); // the edit focus moves to a slot
        // The step's 12 must no longer show, and the 20 set next must not reach the notes of the
        // slot.
        EXPECT_EQ (group.getSlider().getValue(), 1.0);
        group.getSlider().setValue (20.0, juce::sendNotificationSync);
        for (const auto& note : slot (0)->getNotes())
            EXPECT_NE (note->getGateLength(), 20);
    }

    TEST_F (SequenceControls, DoubleClickOnABarSetsThePageCountAsOneUndoStepWithoutMovingTheView)
    {
        sequence().setPageSize (1);
        undo().clearUndoHistory();
        std::vector<BarButton*> bars;
        for (int i = 0; i < 8; ++i)
            bars.push_back (&place (std::make_unique<BarButton> (i, focus(), barLook), { 748 + 32 * i, 219, 26, 20 }));

        auto& bar3 = *bars[2];
        // The first press starts the wait for a single click. The double click has to end that
        // wait, or the view would later jump to page index 2, and the last mouse-up must not start
        // it again.
        Mouse::press (bar3);
        bar3.mouseUp (Mouse::event (bar3, { 13.0f, 10.0f }, Mouse::left()));
        bar3.mouseDown (Mouse::event (bar3, { 13.0f, 10.0f }, Mouse::left()));
        bar3.mouseDoubleClick (Mouse::event (bar3, { 13.0f, 10.0f }, Mouse::left()));
        bar3.mouseUp (Mouse::event (bar3, { 13.0f, 10.0f }, Mouse::left()));

        EXPECT_EQ (sequence().getPageSize(), 3);
        EXPECT_FALSE (bar3.isWaitingForClick());
        EXPECT_EQ (focus().getCurrentPage(), 0);
        // Page size 3 covers the indexes 0 to 2, so bars 1 to 3 are active and bars 4 to 8 are
        // not.
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ (bars[(size_t) i]->isActive(), i < 3) << "bar " << i + 1;

        EXPECT_EQ (undo().getUndoDescription(), "BarButton: Set Page Size");
        undo().undo();
        EXPECT_EQ (sequence().getPageSize(), 1);
        EXPECT_FALSE (bars[1]->isActive());
    }

    TEST_F (SequenceControls, ABarClickShowsItsPageAfterTheDelayAndOnlyWhenActive)
    {
        sequence().setPageSize (4);
        BarButton bar2 (1, focus(), barLook), bar6 (5, focus(), barLook);

        // A press only starts the delay, which leaves time for a second click. The page changes
        // when the timer fires, so the message loop has to run, here for at most a second.
        Mouse::press (bar2);
        EXPECT_TRUE (bar2.isWaitingForClick());
        EXPECT_EQ (focus().getCurrentPage(), 0);
        EXPECT_TRUE (runMessageLoopUntil ([&]
                                          { return focus().getCurrentPage() == 1; },
                                          1000));
        EXPECT_TRUE (bar2.isSelected());

        Mouse::press (bar6);
        // Calling the timer callback directly skips the delay, so an unchanged page means a
        // refusal and not a wait that has yet to end. Four pages stop at index 3, and bar 6 has
        // index 5.
        bar6.timerCallback();
        EXPECT_EQ (focus().getCurrentPage(), 1) << "bar 6 is beyond the page count";
    }

    TEST_F (SequenceControls, DraggingABarOntoAnotherCopiesThePageAsOneUndoStep)
    {
        sequence().setPageSize (3);
        step (0, 5)->setNotes ({ 67 });
        undo().clearUndoHistory();
        auto& bar1 = place (std::make_unique<BarButton> (0, focus(), barLook), { 748, 219, 26, 20 });
        auto& bar3 = place (std::make_unique<BarButton> (2, focus(), barLook), { 812, 219, 26, 20 });
        auto& bar5 = place (std::make_unique<BarButton> (4, focus(), barLook), { 876, 219, 26, 20 });

        Mouse::drag (bar1, bar5);
        EXPECT_TRUE (step (4, 5)->isEmpty()) << "bar 5 is beyond the page count";

        Mouse::drag (bar1, bar3);
        EXPECT_EQ (step (2, 5)->getNoteNumbers(), Notes ({ 67 }));
        EXPECT_EQ (focus().getCurrentPage(), 2);
        EXPECT_EQ (undo().getUndoDescription(), "BarButton: Paste Page Data");
        // The history was cleared after the setup, so this takes back the one paste. If the
        // refused drop onto bar 5 had left a step as well, canUndo below would still be true.
        undo().undo();
        EXPECT_TRUE (step (2, 5)->isEmpty());

        Mouse::drag (bar3, bar3); // onto its own page: nothing to paste
        EXPECT_FALSE (undo().canUndo());
    }

    TEST_F (SequenceControls, ReadoutsFollowTheSequencer)
    {
        auto& state = graph().sequenceStateManager;
        sequence().setPageSize (4);
        PageInfoLabel pageInfo (state, focus());
        PlayingStepLabel playingStep (state);
        EXPECT_EQ (pageInfo.getReadout(), "-/4");
        EXPECT_EQ (playingStep.getReadout(), "-");

        state.start();
        // Positions count from zero and the readouts from one: step 5 reads as 6, and page 2 as 3
        // of 4.
        state.setPositions (5, 5, 1, 2);
        dispatchPendingMessages();
        EXPECT_EQ (pageInfo.getReadout(), "3/4");
        EXPECT_EQ (playingStep.getReadout(), "6");

        sequence().setPageSize (2);
        // Two pages have the indexes 0 and 1, so the playing page 2 has no place in the count and
        // a dash stands for it.
        EXPECT_EQ (pageInfo.getReadout(), "-/2");

        state.stop();
        dispatchPendingMessages();
        EXPECT_EQ (playingStep.getReadout(), "-");
    }

    TEST_F (SequenceControls, DirectionButtonsShowAndSetTheRunningDirection)
    {
        auto& directions = graph().runningDirectionModeManager;
        DirectionGroup group (directions);

        // triggerClick only posts the click to the message queue, so the direction does not change
        // until the messages are dispatched.
        group.getButton (2).triggerClick();
        dispatchPendingMessages();
        EXPECT_EQ (directions.getDirection(), 2);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ (group.getButton (i).getToggleState(), i == 2);

        // Buttons 4 and 5 are switches of their own: both can be on together, beside the direction
        // chosen above.
        group.getButton (4).triggerClick();
        group.getButton (5).triggerClick();
        dispatchPendingMessages();
        EXPECT_TRUE (directions.isReverse());
        EXPECT_TRUE (directions.isSwitchBack());
        EXPECT_TRUE (group.getButton (4).getToggleState());

        // Here the change starts at the manager, and the buttons must follow it without a click.
        directions.setDirection (1);
        EXPECT_TRUE (group.getButton (1).getToggleState());
        EXPECT_FALSE (group.getButton (2).getToggleState());
    }
} // namespace
} // namespace chord_velvane::test
