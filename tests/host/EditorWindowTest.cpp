#include "PluginHost.h"

#include <gtest/gtest.h>

using namespace chord_velvane::host_test;

namespace
{

/** The plug-in's window as a host opens it: through the VST3 view, which needs a display. */
class HostedEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isEmpty())
            GTEST_SKIP() << "opening a plug-in window needs a display (run under xvfb-run)";

        juce::String error;
        plugin = loadBuiltPlugin (error);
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

TEST_F (HostedEditor, OpensAtItsSizeClosesAndReopens)
{
    EXPECT_TRUE (plugin->hasEditor());
    EXPECT_EQ (openAndClose(), juce::Rectangle<int> (1024, 800));
    EXPECT_EQ (openAndClose(), juce::Rectangle<int> (1024, 800));

    // The instance keeps working while and after the window is open.
    HostedInstance instance;
    ASSERT_TRUE (instance.isLoaded()) << instance.getLoadError();
    std::unique_ptr<juce::AudioProcessorEditor> editor (instance.get().createEditor());
    ASSERT_NE (editor, nullptr);
    EXPECT_FALSE (instance.chordOfKey (48).empty());
    editor.reset();
    EXPECT_FALSE (instance.chordOfKey (48).empty());
}

} // namespace

namespace
{
TEST (HostedEditorOnDesktop, Experiment)
{
    if (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isEmpty())
        GTEST_SKIP();
    HostedInstance instance;
    ASSERT_TRUE (instance.isLoaded());
    auto window = std::make_unique<juce::DocumentWindow> ("host", juce::Colours::black, juce::DocumentWindow::allButtons);
    window->setUsingNativeTitleBar (true);
    window->setContentOwned (instance.get().createEditor(), true);
    window->setVisible (true);
    pumpMessages (2000);
    std::cout << "window " << window->getBounds().toString() << std::endl;
    window.reset();
    pumpMessages (200);
}
}
