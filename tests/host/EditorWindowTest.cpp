#include "PluginHost.h"

#include <gtest/gtest.h>

#if JUCE_LINUX
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

using namespace chord_velvane::host_test;

namespace
{

/** The plug-in's window as a host opens it: through the VST3 view or the LV2 UI, which need a
    display. */
class HostedEditor : public EachFormat
{
protected:
    void SetUp() override
    {
        if (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isEmpty())
            GTEST_SKIP() << "opening a plug-in window needs a display (run under xvfb-run)";

        juce::String error;
        plugin = loadBuiltPlugin (GetParam(), error);
        ASSERT_NE (plugin, nullptr) << error;
    }

    void TearDown() override
    {
        plugin.reset();
        pumpMessages (20);
    }

    /** Opens the window, returns its size and closes it again. */
    juce::Rectangle<int> openAndClose()
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (plugin->createEditor());
        if (editor == nullptr)
            return {};

        pumpMessages (50);
        const juce::Rectangle<int> size (editor->getWidth(), editor->getHeight());
        editor.reset();
        pumpMessages (50);
        return size;
    }

    std::unique_ptr<juce::AudioPluginInstance> plugin;
};

TEST_P (HostedEditor, OpensAtItsSizeClosesAndReopens)
{
    EXPECT_TRUE (plugin->hasEditor());
    EXPECT_EQ (openAndClose(), juce::Rectangle<int> (1024, 800));
    EXPECT_EQ (openAndClose(), juce::Rectangle<int> (1024, 800));

    // The instance keeps working while and after the window is open.
    HostedInstance instance { GetParam() };
    ASSERT_TRUE (instance.isLoaded()) << instance.getLoadError();
    std::unique_ptr<juce::AudioProcessorEditor> editor (instance.get().createEditor());
    ASSERT_NE (editor, nullptr);
    EXPECT_FALSE (instance.chordOfKey (48).empty());
    editor.reset();
    EXPECT_FALSE (instance.chordOfKey (48).empty());
}

/** The host resizes the plug-in's window as a musician drags its corner: the plug-in reports
    itself resizable, keeps its 1024:800 proportions and its limits, and the host's window takes
    the size the editor took. */
TEST_P (HostedEditor, TheHostResizesItWithinItsLimitsAndProportions)
{
    // A size of other proportions keeps the width or the height, as JUCE's constrainer picks.
    struct Case
    {
        juce::Rectangle<int> asked, given, orGiven;
    };
    const Case cases[] = {
        { { 1280, 900 }, { 1280, 1000 }, { 1152, 900 } },
        { { 1536, 1200 }, { 1536, 1200 }, {} },
        { { 600, 400 }, { 768, 600 }, {} },
        { { 2400, 1900 }, { 2048, 1600 }, {} },
        { { 1024, 800 }, { 1024, 800 }, {} }, // and back: the host's window shrinks with it
    };

    juce::DocumentWindow window ("Host", juce::Colours::black, 0, true);
    window.setUsingNativeTitleBar (true);
    window.setContentOwned (plugin->createEditor(), true);
    window.setVisible (true);
    auto* editor = window.getContentComponent();
    ASSERT_NE (editor, nullptr);
    pumpMessages (100);
    // JUCE's LV2 hosting shows what the UI's description says; its VST3 hosting asks the view
    // (canResize) on each resize and keeps the old size when the plug-in says no.
    if (GetParam() == PluginFormat::lv2)
        EXPECT_TRUE (dynamic_cast<juce::AudioProcessorEditor&> (*editor).isResizable());

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.asked.toString());
        editor->setSize (c.asked.getWidth(), c.asked.getHeight());
        const auto deadline = juce::Time::getMillisecondCounterHiRes() + 5000.0;
        const auto settled = [&]
        { return editor->getLocalBounds() == c.given || editor->getLocalBounds() == c.orGiven; };
        while (!settled() && juce::Time::getMillisecondCounterHiRes() < deadline)
            pumpMessages (5);
        EXPECT_TRUE (settled()) << editor->getLocalBounds().toString();
    }
}

INSTANTIATE_FOR_EACH_FORMAT (HostedEditor);

} // namespace

namespace
{

#if JUCE_LINUX
/** Whether the screen shows the editor's light grey background at any of a few points of the
    rectangle (its top bar and the space beside the panels), read back from the X server. */
bool screenShowsEditorBackground (juce::Rectangle<int> area)
{
    auto* display = XOpenDisplay (nullptr);
    if (display == nullptr)
        return false;

    bool found = false;
    if (auto* image = XGetImage (display, DefaultRootWindow (display), area.getX(), area.getY(),
                                 (unsigned) area.getWidth(), (unsigned) area.getHeight(), AllPlanes, ZPixmap))
    {
        for (const auto& point : { juce::Point<int> (3, 790), juce::Point<int> (500, 5), juce::Point<int> (1018, 400) })
            found = found || (XGetPixel (image, point.x, point.y) & 0xffffff) == 0xebebeb;
        XDestroyImage (image);
    }

    XCloseDisplay (display);
    return found;
}

/** Puts the component into a new window at the top left of the screen and returns the time
    from the call until the screen shows its background, or a negative time if it never does. */
double millisecondsToFirstFrame (std::function<juce::Component*()> createContent)
{
    juce::DocumentWindow window ("Host", juce::Colours::black, 0, true);
    window.setUsingNativeTitleBar (true);
    window.setTopLeftPosition (0, 0);

    const auto start = juce::Time::getMillisecondCounterHiRes();
    window.setContentOwned (createContent(), true);
    window.setVisible (true);

    while (juce::Time::getMillisecondCounterHiRes() - start < 10000.0)
    {
        pumpMessages (1);
        if (screenShowsEditorBackground (window.getScreenBounds()))
            return juce::Time::getMillisecondCounterHiRes() - start;
    }
    return -1.0;
}

/** A plain component of the editor's size and background, for the time any window of the host
    takes to show on this display. */
struct PlainContent : juce::Component
{
    PlainContent() { setSize (1024, 800); }
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xffebebeb)); }
};

/** The plug-in's window on the desktop of a host, as a DAW shows it. It reports the time from
    asking the plug-in for its editor until its first frame is on the screen, beside the time a
    plain window of the host itself takes on the same display. */
// VST3 only: through JUCE's LV2 hosting under Xvfb the embedded window's first frame has not
// reached the screen read-back within ten seconds (the LV2 window itself opens at its size and
// closes in HostedEditor above); that difference is not explained yet.
TEST (HostedEditorOnDesktop, PaintsItsFirstFrameOnTheScreen)
{
    if (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isEmpty())
        GTEST_SKIP() << "opening a plug-in window needs a display (run under xvfb-run)";

    HostedInstance instance { PluginFormat::vst3 };
    ASSERT_TRUE (instance.isLoaded()) << instance.getLoadError();

    const auto plainMs = millisecondsToFirstFrame ([]
                                                   { return new PlainContent(); });
    const auto editorMs = millisecondsToFirstFrame ([&]
                                                    { return instance.get().createEditor(); });

    ASSERT_GE (editorMs, 0.0) << "the editor never showed on the screen";
    std::cout << "first frame on the screen: plug-in editor " << juce::String (editorMs, 1) << " ms, a plain window "
              << juce::String (plainMs, 1) << " ms" << std::endl;
    RecordProperty ("editor_first_frame_ms", juce::String (editorMs, 1).toStdString());
    RecordProperty ("plain_window_first_frame_ms", juce::String (plainMs, 1).toStdString());

    // The instance keeps answering host keys after its window was open.
    EXPECT_FALSE (instance.chordOfKey (48).empty());
}

#endif

} // namespace
