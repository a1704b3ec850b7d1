/*
 * Checks how much of the editor is repainted when the playing position moves, and that an idle
 * editor paints nothing. The editor sits in an off-screen window whose peer collects the painted
 * region. A test moves the sequencer, runs the queued messages and pending repaints, then compares
 * the collected region with component bounds converted to window coordinates. The fixture's
 * constructor already paints once, so a test reads only the paint caused after set-up.
 */
#include "UiTestSupport.h"

#include "support/OffscreenWindow.h"

#include <gtest/gtest.h>

namespace chord_velvane::ui::test
{
namespace
{
    /** The editor in a window whose peer records what it paints, as a real window would. */
    class PlayingStepRepaint : public ::testing::Test
    {
    protected:
        PlayingStepRepaint()
        {
            window.setBounds (editor().getLocalBounds());
            window.addAndMakeVisible (editor());
            window.addToDesktop (0);
            window.setVisible (true);
            paintedAfterMessages();
        }

        // The editor is closed here, while the window that has it as a child is still a live
        // member.
        ~PlayingStepRepaint() override
        {
            window.removeFromDesktop();
            fixture.closeEditor();
        }

        simple::KestrixVelvanePluginAudioProcessorEditor& editor() { return fixture.getEditor(); }
        SequenceStateManager& sequencer() { return fixture.getGraph().sequenceStateManager; }

        /** Runs the posted notifications, then paints what they invalidated; returns that region. */
        juce::RectangleList<int> paintedAfterMessages()
        {
            chord_velvane::test::dispatchPendingMessages (50);
            // The cast needs the window to be on the desktop, because a component with no parent
            // has no peer otherwise.
            auto& peer = *static_cast<chord_velvane::test::OffscreenPeer*> (window.getPeer());
            peer.performAnyPendingRepaintsNow();
            return peer.takePaintedRegion();
        }

        juce::Rectangle<int> boundsInWindow (juce::Component& c) { return window.getLocalArea (&c, c.getLocalBounds()); }

        EditorFixture fixture;
        chord_velvane::test::OffscreenWindow window;
    };

    TEST_F (PlayingStepRepaint, EachStepRepaintsOnlyTheTwoStepsWhoseHighlightMovedAndTheStepReadout)
    {
        auto& area = editor().getSequenceArea();
        auto& steps = area.getStepButtonArea();
        sequencer().start();
        sequencer().setPositions (0, 4, 0, 0);
        // Settles the highlight on step 4 and drops that paint, so only the move to step 5 is
        // measured.
        paintedAfterMessages();

        sequencer().setPositions (1, 5, 0, 0);
        const auto painted = paintedAfterMessages();

        juce::RectangleList<int> allowed;
        allowed.add (boundsInWindow (steps.getButton (4)));
        allowed.add (boundsInWindow (steps.getButton (5)));
        allowed.add (boundsInWindow (area.getPlayingStepLabel()));

        EXPECT_FALSE (painted.isEmpty());
        EXPECT_TRUE (painted.intersects (boundsInWindow (steps.getButton (4))));
        EXPECT_TRUE (painted.intersects (boundsInWindow (steps.getButton (5))));
        // An empty region would pass this loop unnoticed, hence the checks above it. A painted
        // rectangle may span several allowed ones, as long as together they cover it.
        for (const auto& r : painted)
            EXPECT_TRUE (allowed.containsRectangle (r)) << r.toString() << " lies outside the two steps and the readout";
    }

    TEST_F (PlayingStepRepaint, NothingIsPaintedWhileNothingPlays)
    {
        EXPECT_TRUE (paintedAfterMessages().isEmpty());
        chord_velvane::test::dispatchPendingMessages (300);
        EXPECT_TRUE (paintedAfterMessages().isEmpty()) << "no timer keeps the window repainting";
    }
} // namespace
} // namespace chord_velvane::ui::test
