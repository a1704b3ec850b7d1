/*
 * Drives the whole sequence panel and checks the sequencer state, the child layout and the page
 * navigation behind it. A fixture builds the area over a scratch library folder, and each test
 * acts through clicks, resizing or the wheel, then reads the shared graph or the children. State
 * changed on the sequencer side reaches the buttons only with the message queue, so such tests
 * dispatch pending messages before they look.
 */
#include "PanelFixture.h"
#include "UiTestSupport.h"

#include "ui/sequence/SequenceArea.h"

namespace chord_velvane::test
{
namespace
{
    using ui::simple::SequenceArea;

    class SequencePanel : public PanelFixture
    {
    protected:
        // Must stay above the area, whose initialiser already asks for this folder.
        ScratchFolder scratch;
        SequenceArea& area = place (std::make_unique<SequenceArea> (sequenceContext(), LibraryFiles (scratch.getFolder())), { 740, 100, 284, 506 });
    };

    TEST_F (SequencePanel, PlayAndRecordOnlyAskTheSequencerAndShowWhatItReports)
    {
        auto& state = graph().sequenceStateManager;
        auto& group = area.getPlayRecGroup();

        ui::test::click (group.getPlayButton());
        EXPECT_TRUE (state.isPlayRequested());
        EXPECT_FALSE (state.isPlaying()) << "the audio side starts playing, not the button";

        // The request and the playing state are separate: with playback running, a second click
        // withdraws the request.
        state.start(); // as the sequencer does once it has started
        dispatchPendingMessages();
        ui::test::click (group.getPlayButton());
        EXPECT_FALSE (state.isPlayRequested());

        ui::test::click (group.getRecordButton());
        EXPECT_TRUE (state.isRecording());
        EXPECT_TRUE (group.getRecordButton().getToggleState());

        state.toggleRecording(); // disarmed elsewhere
        dispatchPendingMessages();
        EXPECT_FALSE (group.getRecordButton().getToggleState());
        EXPECT_FALSE (group.getRecordButton().hitTest (1, 1)) << "the record button is round";
    }

    TEST_F (SequencePanel, ChildrenFollowTheLayoutTableAtEveryWindowWidth)
    {
        for (const auto width : { 284, 426, 568 }) // the column at 1024, 1536 and 2048
        {
            // Height keeps the 284 by 506 proportion, so width 426 gives 759. The scaling below
            // also multiplies before it divides: 19 becomes 8094 / 284, truncated to 28.
            area.setBounds (0, 0, width, width * 506 / 284);
            const auto s = [width] (int design)
            { return design * width / 284; };

            EXPECT_EQ (area.getSequenceGroup().getBounds(), juce::Rectangle<int> (s (0), s (19), s (268), s (62)));
            EXPECT_EQ (area.getPlayingStepLabel().getX(), area.getPageInfoLabel().getRight() + s (8));
            EXPECT_EQ (area.getDirectionGroup().getY(), area.getBarsGroup().getBottom() + s (8));
            EXPECT_EQ (area.getStepButtonArea().getBounds(), juce::Rectangle<int> (s (8), s (181), s (252), s (252)));
            EXPECT_EQ (area.getVelocitySliderGroup().getY(), area.getGateLengthSliderGroup().getBottom() + s (8));
            EXPECT_LE (area.getVelocitySliderGroup().getBottom(), s (19 + 478)) << "inside the panel";
        }
    }

    TEST_F (SequencePanel, TheWheelOverTheBarsStepsThroughTheSequencesPagesOnly)
    {
        graph().sequenceDataFocusManager.getWorkingSequence()->setPageSize (3);
        auto& bars = area.getBarsGroup();
        const auto wheel = [&bars] (float deltaY)
        {
            juce::MouseWheelDetails details {};
            details.deltaY = deltaY;
            bars.mouseWheelMove (mouseEventAtCentre (bars), details);
        };

        // With three pages the index stays within 0 to 2. Wheel up at page 0 stays there, three
        // turns down give 1, 2 and again 2, and one turn up returns to 1.
        const std::pair<float, int> turns[] = { { 1.0f, 0 }, { -1.0f, 1 }, { -1.0f, 2 }, { -1.0f, 2 }, { 1.0f, 1 } };
        for (const auto& [deltaY, expectedPage] : turns)
        {
            wheel (deltaY);
            EXPECT_EQ (graph().sequenceDataFocusManager.getCurrentPage(), expectedPage);
        }

        EXPECT_TRUE (bars.getButton (1).isSelectedPage());
        EXPECT_FALSE (bars.getButton (3).isActivePage());
    }
} // namespace
} // namespace chord_velvane::test
