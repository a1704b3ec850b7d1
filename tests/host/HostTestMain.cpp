// Entry point of the host-level tests: a JUCE message manager and a scratch home folder, so
// the loaded plug-in reads and writes its library somewhere disposable. The library files are
// written before any test creates a plug-in instance, because the plug-in reads them only when
// its first instance is created.

#include "InteractiveHost.h"
#include "LibraryFixture.h"
#include "StartUpBenchmark.h"
#include "support/ScratchHome.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#if JUCE_LINUX
#include <X11/Xlib.h>
#endif

namespace
{
/** A bare X server (Xvfb without a window manager) lacks the atoms a window manager creates.
    JUCE looks those up without creating them when it connects, and a window it opens later
    then sets properties by the null atom, which the server rejects with a fatal error. This
    creates them first, and keeps its connection open while the tests run: a server whose last
    client leaves resets and forgets its atoms. */
class WindowManagerAtoms
{
public:
    WindowManagerAtoms()
    {
#if JUCE_LINUX
        display = XOpenDisplay (nullptr);
        if (display == nullptr)
            return;

        for (auto* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "WM_CHANGE_STATE", "WM_STATE",
                            "_NET_WM_PING", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN" })
            XInternAtom (display, name, False);

        XSync (display, False);
#endif
    }

    ~WindowManagerAtoms()
    {
#if JUCE_LINUX
        if (display != nullptr)
            XCloseDisplay (display);
#endif
    }

private:
#if JUCE_LINUX
    Display* display = nullptr;
#endif
};
} // namespace

int main (int argc, char** argv)
{
    const WindowManagerAtoms windowManagerAtoms;

    // The end-to-end sessions' helpers: the caller chooses the home folder.
    if (argc > 1 && std::string (argv[1]) == "--interactive-host")
    {
        const juce::ScopedJuceInitialiser_GUI juceInitialiser;
        return chord_velvane::host_test::runInteractiveHost();
    }

    if (argc > 2 && std::string (argv[1]) == "--file-drag-source")
    {
        const juce::ScopedJuceInitialiser_GUI juceInitialiser;
        return chord_velvane::host_test::runFileDragSource (argv[2]);
    }

    // The start-up benchmark: fresh processes of this program, each a probe.
    if (argc > 1 && std::string (argv[1]) == "--startup-benchmark")
    {
        const juce::ScopedJuceInitialiser_GUI juceInitialiser;
        return chord_velvane::host_test::runStartUpBenchmark (argc > 2 ? std::max (1, std::atoi (argv[2])) : 5);
    }

    const auto isStartUpProbe = argc > 1 && std::string (argv[1]) == "--startup-probe";
    const auto isMinimalInstrumentProbe = argc > 1 && std::string (argv[1]) == "--startup-probe-minimal";

    const chord_velvane::test::ScratchHome home ("cv-host-home");

    ::testing::InitGoogleTest (&argc, argv);
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;

    if (!home.isReady() || !chord_velvane::host_test::library_fixture::write())
    {
        std::cerr << "could not write the fixture library in "
                  << chord_velvane::host_test::library_fixture::libraryFolder().getFullPathName() << std::endl;
        return 1;
    }

    const auto result = isStartUpProbe             ? chord_velvane::host_test::runStartUpProbe()
                        : isMinimalInstrumentProbe ? chord_velvane::host_test::runMinimalInstrumentProbe()
                                                   : RUN_ALL_TESTS();

    home.remove();

    return result;
}
