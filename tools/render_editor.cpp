// Renders the plug-in window into a PNG file, headless, for reviewing the look at each window
// size. A real processor instance is built with a scratch home folder, so the user's library,
// settings and Documents are never read or written.
//
//   render_editor [--width 768..2048] [--performance] [--overlay help|information|message|no-audio]
//                 [--steps] [--out editor.png]
//                 [--layout layout.txt]
//   render_editor --audit
//
// --steps puts the chord slots' chords on the shown bar's steps, one after another.
//
// --layout also writes every visible component's bounds in window coordinates, one per line:
// "<path> <x> <y> <width> <height>", the path being the names of the component and its parents
// (the class name where a component has none), with "#n" on the n-th of equal siblings. Scripts
// that drive the real window use it to find the controls.
//
// --audit renders nothing: it runs the text-fit audit of the GUI tests (every size, both modes,
// every factory chordset, the widest chord names, the overlays and a message box) and prints
// each text that is cut, shortened or overlapping, with its component path; the exit status is
// 1 when there is any.

#include "model/ChordsetData.h"
#include "model/PageData.h"
#include "model/StepData.h"
#include "plugin/KestrixVelvanePluginAudioProcessor.h"
#include "ui/audit/EditorTextFitAudit.h"
#include "ui/editor/KestrixVelvanePluginAudioProcessorEditor.h"
#include "ui/popups/PopupConfig.h"
#include "support/ScratchHome.h"

#include <cstdlib>
#include <map>
#include <iostream>

namespace
{
struct Options
{
    int width = 1024;
    bool performanceMode = false;
    bool audit = false;
    bool fillSteps = false;
    juce::String overlay; // "", "help" or "information"
    juce::File layout;
    juce::File output = juce::File::getCurrentWorkingDirectory().getChildFile ("editor.png");
};

bool parseOptions (int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i)
    {
        const juce::String argument (argv[i]);
        if (argument == "--performance")
            options.performanceMode = true;
        else if (argument == "--audit")
            options.audit = true;
        else if (argument == "--steps")
            options.fillSteps = true;
        else if (argument == "--width" && i + 1 < argc)
            options.width = juce::String (argv[++i]).getIntValue();
        else if (argument == "--overlay" && i + 1 < argc)
            options.overlay = argv[++i];
        else if (argument == "--layout" && i + 1 < argc)
            options.layout = juce::File::getCurrentWorkingDirectory().getChildFile (argv[++i]);
        else if (argument == "--out" && i + 1 < argc)
            options.output = juce::File::getCurrentWorkingDirectory().getChildFile (argv[++i]);
        else
            return false;
    }
    const bool knownOverlay = options.overlay.isEmpty() || options.overlay == "help" || options.overlay == "information"
                              || options.overlay == "message" || options.overlay == "no-audio";
    return knownOverlay && options.width >= 768 && options.width <= 2048;
}

/** A temporary home folder for the process, removed again when the object goes. */
class ScratchHome
{
public:
    ~ScratchHome() { home.remove(); }

    bool isReady() const noexcept { return home.isReady(); }
    juce::File getSettingsFolder() const { return home.getFolder().getChildFile ("settings"); }

private:
    chord_velvane::test::ScratchHome home { "cv-render-home" };
};

void writeLayout (const juce::Component& component, const juce::Component& window, const juce::String& parentPath,
                  juce::StringArray& lines)
{
    std::map<juce::String, int> seen;
    for (auto* child : component.getChildren())
    {
        if (!child->isVisible())
            continue;
        const auto name = chord_velvane::ui::simple::componentName (*child);
        const auto index = seen[name]++;
        const auto path = parentPath + "/" + name + (index > 0 ? "#" + juce::String (index) : juce::String());
        const auto bounds = window.getLocalArea (child->getParentComponent(), child->getBounds());
        lines.add (path + " " + juce::String (bounds.getX()) + " " + juce::String (bounds.getY()) + " " + juce::String (bounds.getWidth()) + " " + juce::String (bounds.getHeight()));
        writeLayout (*child, window, path, lines);
    }
}

void fillStepsFromTheChordStock (chord_velvane::InstanceGraph& graph)
{
    const auto& chordset = graph.chordsetDataFocusManager.getWorkingChordset();
    const auto page = graph.sequenceDataFocusManager.getCurrentPageData();
    for (int slot = 0; slot < chord_velvane::ChordsetData::numSlots; ++slot)
        page->getStep (slot)->setNotes (chordset->getChord (slot)->getNoteNumbers());
}

int audit (const ScratchHome& home)
{
    using namespace chord_velvane;
    KestrixVelvanePluginAudioProcessor processor;
    const UserSettingsFile settings (home.getSettingsFolder());
    const auto report = ui::simple::auditEditorTextFit (processor, processor.getInstanceGraph(), settings,
                                                        [] { juce::MessageManager::getInstance()->runDispatchLoopUntil (10); });

    for (const auto& finding : report.findings)
        std::cout << finding.scenario << ": " << finding.problem.describe() << "\n";

    std::cout << report.scenarios << " views audited, " << report.findings.size() << " texts cut, shortened or overlapping\n";
    return report.findings.empty() ? 0 : 1;
}

int render (const Options& options, const ScratchHome& home)
{
    using namespace chord_velvane;
    KestrixVelvanePluginAudioProcessor processor;

    const UserSettingsFile settings (home.getSettingsFolder());
    ui::simple::KestrixVelvanePluginAudioProcessorEditor editor (processor, processor.getInstanceGraph(), settings);
    // Any width, as a host or the window's corner sets it; the height keeps the proportions.
    editor.setSize (options.width, options.width * 800 / 1024);
    if (options.performanceMode)
        processor.getInstanceGraph().chordRecommendModeManager.setMode (ChordRecommendModeManager::performanceMode);
    if (options.fillSteps)
        fillStepsFromTheChordStock (processor.getInstanceGraph());

    if (options.overlay == "help")
        editor.getHelpButton().triggerClick();
    else if (options.overlay == "information")
        editor.getInformationButton().triggerClick();
    else if (options.overlay == "message")
        editor.getPopupWindow().show (ui::simple::popupConfigs::deleteChordset());
    else if (options.overlay == "no-audio")
    {
        // As the Standalone app shows it when no block has run for a whole check interval.
        editor.getAudioDeviceNotice().checkAudio();
        editor.getAudioDeviceNotice().checkAudio();
    }

    // Let posted updates (lists, labels) arrive before the picture is taken.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (100);

    if (options.layout != juce::File())
    {
        juce::StringArray lines;
        writeLayout (editor, editor, {}, lines);
        if (!options.layout.replaceWithText (lines.joinIntoString ("\n") + "\n", false, false, "\n"))
        {
            std::cerr << "cannot write " << options.layout.getFullPathName() << "\n";
            return 1;
        }
    }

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
        std::cerr << "usage: render_editor [--width 768..2048] [--performance] [--overlay help|information|message|no-audio]\n"
                     "                     [--steps] [--out file.png] [--layout file.txt]\n"
                     "       render_editor --audit\n";
        return 2;
    }

    const ScratchHome home;
    if (!home.isReady())
    {
        std::cerr << "cannot create a scratch home folder\n";
        return 1;
    }

    const juce::ScopedJuceInitialiser_GUI juce;
    return options.audit ? audit (home) : render (options, home);
}
