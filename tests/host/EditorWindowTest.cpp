#include "PluginHost.h"

#include <gtest/gtest.h>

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

INSTANTIATE_FOR_EACH_FORMAT (HostedEditor);

} // namespace
