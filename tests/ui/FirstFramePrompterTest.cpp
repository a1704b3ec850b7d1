#include "UiTestSupport.h"

#include "support/OffscreenWindow.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace chord_velvane::ui::test
{
namespace
{
    /** The editor in a window whose peer paints only when asked, as a real one does on the ticks
        of its repaint timer; here nothing ticks, so whatever is painted was asked for. */
    class EditorFirstFrame : public ::testing::Test
    {
    protected:
        EditorFirstFrame()
        {
            window.setBounds (editor().getLocalBounds());
            window.addAndMakeVisible (editor());
        }

        ~EditorFirstFrame() override
        {
            window.removeFromDesktop();
            fixture.closeEditor();
        }

        simple::KestrixVelvanePluginAudioProcessorEditor& editor() { return fixture.getEditor(); }
        simple::FirstFramePrompter& prompter() { return editor().getFirstFramePrompter(); }
        chord_velvane::test::OffscreenPeer& peer() { return *static_cast<chord_velvane::test::OffscreenPeer*> (window.getPeer()); }

        /** Opens the window as a windowing system does: JUCE paints while it creates the
            window, before the window is on the screen (so that paint never shows), then the
            system exposes the window, which asks for the whole of it. */
        void openWindow (bool visible)
        {
            window.setVisible (visible);
            window.addToDesktop (0);
            peer().takePaintedRegion();
            window.repaint();
        }

        EditorFixture fixture;
        chord_velvane::test::OffscreenWindow window;
        juce::RectangleList<int> painted;
    };

    TEST_F (EditorFirstFrame, IsPaintedWholeAsSoonAsTheWindowExistsThenLeftToTheWindow)
    {
        EXPECT_FALSE (prompter().isPrompting()) << "no window yet";
        openWindow (true);
        EXPECT_TRUE (prompter().isPrompting());

        const auto whole = chord_velvane::test::runMessageLoopUntil ([&]
                                                                     {
                                                                         painted.add (peer().takePaintedRegion());
                                                                         return painted.containsRectangle (editor().getBounds());
                                                                     });
        EXPECT_TRUE (whole) << "painted only " << painted.getBounds().toString();
        EXPECT_FALSE (prompter().isPrompting());

        // From then on the window paints on its own schedule: a change waits for it.
        editor().getSequenceArea().repaint();
        chord_velvane::test::dispatchPendingMessages (50);
        EXPECT_TRUE (peer().takePaintedRegion().isEmpty());
    }

    TEST_F (EditorFirstFrame, StopsAskingWhenTheWindowHasNothingToPaint)
    {
        openWindow (false); // a hidden window takes no repaints
        ASSERT_TRUE (prompter().isPrompting());

        EXPECT_TRUE (chord_velvane::test::runMessageLoopUntil ([&]
                                                               { return !prompter().isPrompting(); }));
        EXPECT_TRUE (peer().takePaintedRegion().isEmpty());
    }

    TEST_F (EditorFirstFrame, CoversItsWholeWindowWithOpaquePixelsSoNothingBehindItIsPainted)
    {
        EXPECT_TRUE (editor().isOpaque());

        juce::Image image (juce::Image::ARGB, editor().getWidth(), editor().getHeight(), true);
        {
            juce::Graphics g (image);
            editor().paintEntireComponent (g, true);
        }

        const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
        int seeThrough = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                seeThrough += pixels.getPixelColour (x, y).getAlpha() != 255 ? 1 : 0;
        EXPECT_EQ (seeThrough, 0);
    }
} // namespace
} // namespace chord_velvane::ui::test
