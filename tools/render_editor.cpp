// Renders the plug-in window into a PNG file, headless, for reviewing the look at each window
// size. A real processor instance is built with a scratch home folder, so the user's library,
// settings and Documents are never read or written.
//
//   render_editor [--width 1024|1536|2048] [--performance] [--overlay help|information] [--out editor.png]

#include "plugin/KestrixVelvanePluginAudioProcessor.h"
#include "ui/editor/KestrixVelvanePluginAudioProcessorEditor.h"

#include <cstdlib>
#include <iostream>

namespace
{
struct Options
{
    int width = 1024;
    bool performanceMode = false;
    juce::String overlay; // "", "help" or "information"
    juce::File output = juce::File::getCurrentWorkingDirectory().getChildFile ("editor.png");
};

bool parseOptions (int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i)
    {
        const juce::String argument (argv[i]);
        if (argument == "--performance")
            options.performanceMode = true;
        else if (argument == "--width" && i + 1 < argc)
            options.width = juce::String (argv[++i]).getIntValue();
        else if (argument == "--overlay" && i + 1 < argc)
            options.overlay = argv[++i];
        else if (argument == "--out" && i + 1 < argc)
            options.output = juce::File::getCurrentWorkingDirectory().getChildFile (argv[++i]);
        else
            return false;
    }
    const bool knownOverlay = options.overlay.isEmpty() || options.overlay == "help" || options.overlay == "information";
    return knownOverlay && (options.width == 1024 || options.width == 1536 || options.width == 2048);
}

/** A temporary home folder for the process, removed again when the object goes. */
class ScratchHome
{
public:
    ScratchHome()
    {
        char pattern[] = "/tmp/cv-render-home-XXXXXX";
        if (const char* created = ::mkdtemp (pattern))
        {
            folder = created;
            ::setenv ("HOME", created, 1);
            ::setenv ("XDG_CONFIG_HOME", (folder + "/.config").c_str(), 1);
            ::setenv ("XDG_DATA_HOME", (folder + "/.local/share").c_str(), 1);
            ::setenv ("XDG_DOCUMENTS_DIR", (folder + "/Documents").c_str(), 1);
        }
    }

    ~ScratchHome()
    {
        if (!folder.empty())
            juce::File (folder).deleteRecursively();
    }

    bool isReady() const noexcept { return !folder.empty(); }
    juce::File getSettingsFolder() const { return juce::File (folder).getChildFile ("settings"); }

private:
    std::string folder;
};

int sizeModeForWidth (int width)
{
    return width == 2048 ? 2 : (width == 1536 ? 1 : 0);
}

int render (const Options& options, const ScratchHome& home)
{
    using namespace chord_velvane;
    KestrixVelvanePluginAudioProcessor processor;

    const UserSettingsFile settings (home.getSettingsFolder());
    settings.writeWindowSize (sizeModeForWidth (options.width));

    ui::simple::KestrixVelvanePluginAudioProcessorEditor editor (processor, processor.getInstanceGraph(), settings);
    if (options.performanceMode)
        processor.getInstanceGraph().chordRecommendModeManager.setMode (ChordRecommendModeManager::performanceMode);

    if (options.overlay == "help")
        editor.getHelpButton().triggerClick();
    else if (options.overlay == "information")
        editor.getInformationButton().triggerClick();

    // Let posted updates (lists, labels) arrive before the picture is taken.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (100);

    const auto image = editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f);
    options.output.deleteFile();
    juce::FileOutputStream stream (options.output);
    juce::PNGImageFormat png;
    if (!stream.openedOk() || !png.writeImageToStream (image, stream))
    {
        std::cerr << "cannot write " << options.output.getFullPathName() << "\n";
        return 1;
    }

    std::cout << "wrote " << options.output.getFullPathName() << " (" << image.getWidth() << " x " << image.getHeight() << ")\n";
    return 0;
}
} // namespace

int main (int argc, char** argv)
{
    Options options;
    if (!parseOptions (argc, argv, options))
    {
        std::cerr << "usage: render_editor [--width 1024|1536|2048] [--performance] [--overlay help|information] [--out file.png]\n";
        return 2;
    }

    const ScratchHome home;
    if (!home.isReady())
    {
        std::cerr << "cannot create a scratch home folder\n";
        return 1;
    }

    const juce::ScopedJuceInitialiser_GUI juce;
    return render (options, home);
}
