// The Standalone app without an audio device says so and does not pretend to play; inside a
// host the notice never shows.

#include "UiTestSupport.h"

#include "plugin/InstanceGraph.h"
#include "ui/editor/NoAudioDeviceNotice.h"

#include <gtest/gtest.h>

namespace chord_velvane::ui::test
{
namespace
{
    using simple::NoAudioDeviceNotice;

    TEST (NoAudioDeviceNotice, ShowsWhileNoBlockRunsWithdrawsAPlayRequestAndGoesWhenAudioRuns)
    {
        AudioActivity activity;
        SequenceStateManager state;
        NoAudioDeviceNotice notice (activity, state, true);
        notice.setSize (370, 46);

        notice.checkAudio(); // the first look only takes the count
        EXPECT_FALSE (notice.isVisible());

        state.setPlayRequested (true); // Play pressed with no device
        notice.checkAudio();
        EXPECT_TRUE (notice.isVisible());
        EXPECT_FALSE (state.isPlayRequested());
        EXPECT_FALSE (notice.getSettingsButton().isVisible()); // no app window around it here

        // A device is chosen: blocks run, the notice goes and Play works again.
        activity.blockProcessed();
        notice.checkAudio();
        EXPECT_FALSE (notice.isVisible());
        state.setPlayRequested (true);
        activity.blockProcessed();
        notice.checkAudio();
        EXPECT_TRUE (state.isPlayRequested());
    }

    TEST (NoAudioDeviceNotice, TheAppsOptionsButtonOpensFromTheNotice)
    {
        AudioActivity activity;
        SequenceStateManager state;

        juce::Component appWindow;
        int optionsClicks = 0;
        juce::TextButton options ("Options");
        options.onClick = [&optionsClicks]
        { ++optionsClicks; };
        NoAudioDeviceNotice notice (activity, state, true);
        appWindow.addAndMakeVisible (options);
        appWindow.addChildComponent (notice);
        appWindow.setSize (800, 600);
        notice.setBounds (10, 10, 370, 46);

        notice.checkAudio();
        notice.checkAudio();
        ASSERT_TRUE (notice.isVisible());
        ASSERT_TRUE (notice.getSettingsButton().isVisible());
        click (notice.getSettingsButton());
        chord_velvane::test::dispatchPendingMessages();
        EXPECT_EQ (optionsClicks, 1);

        // Drawn as a musician sees it: the message in the frame, the button beside it.
        const auto image = render (notice);
        EXPECT_FALSE (coloursMatch (image.getPixelAt (1, 23), image.getPixelAt (40, 23)));
    }

    TEST (NoAudioDeviceNotice, InsideAHostTheEditorNeverShowsIt)
    {
        EditorFixture fixture; // not the Standalone wrapper
        auto& notice = fixture.getEditor().getAudioDeviceNotice();
        EXPECT_EQ (notice.getBounds(), fixture.getEditor().getLayout().audioDeviceNotice);

        const auto deadline = juce::Time::getMillisecondCounter() + 3 * NoAudioDeviceNotice::checkIntervalMs;
        while (juce::Time::getMillisecondCounter() < deadline)
            chord_velvane::test::dispatchPendingMessages (20);
        EXPECT_FALSE (notice.isVisible());
    }
} // namespace
} // namespace chord_velvane::ui::test
