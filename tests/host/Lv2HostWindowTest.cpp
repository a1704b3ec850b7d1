// The LV2 editor inside a host that embeds it the way GTK 2 hosts do through suil's X11 wrapper
// (Ardour among them): the host's window grows to a larger size the plug-in asks for but never
// shrinks by itself, and each time it lays itself out it stretches the plug-in's window over the
// whole area it gives it. JUCE's own LV2 hosting follows every size, so it cannot show this.

#include "PluginHost.h"

#include <gtest/gtest.h>

#if JUCE_LINUX && JUCE_PLUGINHOST_LV2

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <lv2/buf-size/buf-size.h>
#include <lv2/core/lv2.h>
#include <lv2/instance-access/instance-access.h>
#include <lv2/options/options.h>
#include <lv2/ui/ui.h>
#include <lv2/urid/urid.h>

#include <map>
#include <string>

namespace
{

/** A host window of fixed top-level behaviour: a toolbar above the area it gives the plug-in. */
class GrowOnlyHost
{
public:
    static constexpr int toolbarHeight = 34;

    explicit GrowOnlyHost (Display* d, int areaWidth, int areaHeight)
        : display (d)
    {
        const auto root = DefaultRootWindow (display);
        topLevel = XCreateSimpleWindow (display, root, 0, 0, (unsigned) areaWidth, (unsigned) (areaHeight + toolbarHeight), 0, 0, 0);
        area = XCreateSimpleWindow (display, topLevel, 0, toolbarHeight, (unsigned) areaWidth, (unsigned) areaHeight, 0, 0, 0);
        XMapWindow (display, area);
        XMapWindow (display, topLevel);
        XSync (display, False);
        knownTopLevel = sizeOf (topLevel);
    }

    ~GrowOnlyHost()
    {
        XDestroyWindow (display, topLevel);
        XSync (display, False);
    }

    /** ui:resize: the window grows to a larger size, keeps a smaller one's area as it is. */
    static int resize (LV2UI_Feature_Handle handle, int width, int height)
    {
        auto& host = *static_cast<GrowOnlyHost*> (handle);
        host.asked = { width, height };
        const auto current = host.sizeOf (host.area);
        if (width > current.x || height > current.y)
            host.setAreaSize (juce::jmax (width, current.x), juce::jmax (height, current.y));
        host.layoutPending = true;
        return 0;
    }

    /** The host's layout pass: the area follows the top-level window (as its window manager or
        the plug-in sized it), and the plug-in's window is stretched over the area. */
    void layOut (Window pluginWindow)
    {
        const auto topLevelSize = sizeOf (topLevel);
        if (topLevelSize != knownTopLevel)
        {
            knownTopLevel = topLevelSize;
            XResizeWindow (display, area, (unsigned) topLevelSize.x, (unsigned) (topLevelSize.y - toolbarHeight));
            layoutPending = true;
        }
        if (layoutPending && pluginWindow != 0)
        {
            const auto areaSize = sizeOf (area);
            XResizeWindow (display, pluginWindow, (unsigned) areaSize.x, (unsigned) areaSize.y);
            layoutPending = false;
        }
        XSync (display, False);
    }

    juce::Point<int> sizeOf (Window window) const
    {
        Window root = 0;
        int x = 0, y = 0;
        unsigned width = 0, height = 0, border = 0, depth = 0;
        XGetGeometry (display, window, &root, &x, &y, &width, &height, &border, &depth);
        return { (int) width, (int) height };
    }

    Display* display;
    Window topLevel = 0, area = 0;
    juce::Point<int> asked, knownTopLevel;
    bool layoutPending = false;

private:
    void setAreaSize (int width, int height)
    {
        XResizeWindow (display, topLevel, (unsigned) width, (unsigned) (height + toolbarHeight));
        XResizeWindow (display, area, (unsigned) width, (unsigned) height);
        XSync (display, False);
        knownTopLevel = sizeOf (topLevel);
    }
};

/** The URIDs the plug-in and its UI map. */
struct UridMap
{
    static LV2_URID map (LV2_URID_Map_Handle handle, const char* uri)
    {
        auto& ids = static_cast<UridMap*> (handle)->ids;
        const auto found = ids.find (uri);
        if (found != ids.end())
            return found->second;
        const auto id = (LV2_URID) ids.size() + 1;
        ids.emplace (uri, id);
        return id;
    }

    std::map<std::string, LV2_URID> ids;
    LV2_URID_Map feature { this, map };
};

TEST (Lv2EditorInAGrowOnlyHost, TheHostsWindowShrinksToTheEditor)
{
    if (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isEmpty())
        GTEST_SKIP() << "opening a plug-in window needs a display (run under xvfb-run)";

    const auto bundle = chord_velvane::host_test::lv2Folder().getChildFile ("ChordVelvanePlugin.lv2").getFullPathName().toStdString() + "/";
    auto* library = dlopen ((bundle + "libChordVelvanePlugin.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE (library, nullptr) << dlerror();
    const auto pluginDescriptorOf = (LV2_Descriptor_Function) dlsym (library, "lv2_descriptor");
    const auto uiDescriptorOf = (LV2UI_DescriptorFunction) dlsym (library, "lv2ui_descriptor");
    ASSERT_TRUE (pluginDescriptorOf != nullptr && uiDescriptorOf != nullptr);
    const auto* pluginDescriptor = pluginDescriptorOf (0);
    const auto* uiDescriptor = uiDescriptorOf (0);
    ASSERT_TRUE (pluginDescriptor != nullptr && uiDescriptor != nullptr);

    UridMap urids;
    int32_t blockLength = 512;
    const LV2_Options_Option options[] = {
        { LV2_OPTIONS_INSTANCE, 0, UridMap::map (&urids, LV2_BUF_SIZE__maxBlockLength), sizeof (int32_t), UridMap::map (&urids, "http://lv2plug.in/ns/ext/atom#Int"), &blockLength },
        { LV2_OPTIONS_INSTANCE, 0, UridMap::map (&urids, LV2_BUF_SIZE__minBlockLength), sizeof (int32_t), UridMap::map (&urids, "http://lv2plug.in/ns/ext/atom#Int"), &blockLength },
        { LV2_OPTIONS_INSTANCE, 0, 0, 0, 0, nullptr },
    };
    const LV2_Feature mapFeature { LV2_URID__map, &urids.feature };
    const LV2_Feature optionsFeature { LV2_OPTIONS__options, const_cast<LV2_Options_Option*> (options) };
    const LV2_Feature boundedFeature { LV2_BUF_SIZE__boundedBlockLength, nullptr };
    const LV2_Feature* pluginFeatures[] = { &mapFeature, &optionsFeature, &boundedFeature, nullptr };
    auto* plugin = pluginDescriptor->instantiate (pluginDescriptor, 48000.0, bundle.c_str(), pluginFeatures);
    ASSERT_NE (plugin, nullptr);

    auto* display = XOpenDisplay (nullptr);
    ASSERT_NE (display, nullptr);
    {
        // Larger than the editor at any of its sizes, as a host restores a window it once had.
        GrowOnlyHost host (display, 2200, 1700);

        LV2UI_Resize resizeFeatureData { &host, GrowOnlyHost::resize };
        const LV2_Feature parentFeature { LV2_UI__parent, (void*) host.area };
        const LV2_Feature resizeFeature { LV2_UI__resize, &resizeFeatureData };
        const LV2_Feature instanceFeature { LV2_INSTANCE_ACCESS_URI, plugin };
        const LV2_Feature idleFeature { LV2_UI__idleInterface, nullptr };
        const LV2_Feature* uiFeatures[] = { &mapFeature, &parentFeature, &resizeFeature, &instanceFeature, &idleFeature, nullptr };

        LV2UI_Widget widget = nullptr;
        auto* ui = uiDescriptor->instantiate (uiDescriptor, CV_LV2_URI, bundle.c_str(),
                                              [] (LV2UI_Controller, uint32_t, uint32_t, uint32_t, const void*) {},
                                              nullptr, &widget, uiFeatures);
        ASSERT_NE (ui, nullptr);
        const auto* idle = static_cast<const LV2UI_Idle_Interface*> (uiDescriptor->extension_data (LV2_UI__idleInterface));
        ASSERT_NE (idle, nullptr);
        const auto pluginWindow = (Window) widget;

        const auto hostFollows = [&]
        {
            const auto asked = host.asked;
            return asked.x > 0 && host.sizeOf (host.topLevel) == juce::Point<int> (asked.x, asked.y + GrowOnlyHost::toolbarHeight)
                   && host.sizeOf (pluginWindow) == asked;
        };
        const auto deadline = juce::Time::getMillisecondCounterHiRes() + 10000.0;
        while (!hostFollows() && juce::Time::getMillisecondCounterHiRes() < deadline)
        {
            idle->idle (ui);
            host.layOut (pluginWindow);
            juce::Thread::sleep (10);
        }

        const auto topLevel = host.sizeOf (host.topLevel);
        const auto window = host.sizeOf (pluginWindow);
        EXPECT_TRUE (hostFollows()) << "editor asked for " << host.asked.toString() << "; the host's window is "
                                    << topLevel.toString() << " and the plug-in's " << window.toString();
        EXPECT_EQ (host.asked.x * 800, host.asked.y * 1024) << host.asked.toString();

        uiDescriptor->cleanup (ui);
        for (int i = 0; i < 10; ++i)
            host.layOut (0);
    }
    XCloseDisplay (display);
    pluginDescriptor->cleanup (plugin);
    dlclose (library);
}

} // namespace

#endif
