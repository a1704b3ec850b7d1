// The Standalone app: JUCE's standalone window around the plug-in, made an instrument of its
// own. It opens the audio device without inputs (the plug-in uses none, so there is no feedback
// loop to warn about), carries the tempo of the sequencer's own clock in its title bar, kept in
// the app's settings file beside its audio set-up and state, and draws JUCE's own parts in the
// editor's typeface.

#include "plugin/KestrixVelvanePluginAudioProcessor.h"
#include "ui/standalone/StandaloneLook.h"
#include "ui/standalone/TempoField.h"

// JUCE's window and the headers it expects before it, as JUCE's own standalone wrapper has them.
#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_audio_utils/juce_audio_utils.h>
#include <juce_gui_extra/juce_gui_extra.h>
#include <juce_audio_plugin_client/utility/juce_CreatePluginFilter.h>
#include <juce_audio_plugin_client/Standalone/juce_StandaloneFilterWindow.h>

namespace chord_velvane::standalone
{

namespace
{
    using Processor = KestrixVelvanePluginAudioProcessor;

    constexpr auto tempoSetting = "ownClockTempo";

    // Where the tempo field sits in the title bar: right of JUCE's Options button (8..68).
    const juce::Rectangle<int> tempoFieldArea { 78, 4, 160, 0 };

    double storedTempo (const juce::PropertySet& settings)
    {
        const auto bpm = settings.getDoubleValue (tempoSetting, Processor::defaultOwnClockTempo);
        return std::isfinite (bpm) ? juce::jlimit (Processor::minOwnClockTempo, Processor::maxOwnClockTempo, bpm)
                                   : Processor::defaultOwnClockTempo;
    }
} // namespace

class StandaloneWindow : public juce::StandaloneFilterWindow
{
public:
    explicit StandaloneWindow (juce::PropertySet& settingsToUse)
        : juce::StandaloneFilterWindow (JucePlugin_Name,
                                        juce::LookAndFeel::getDefaultLookAndFeel().findColour (juce::ResizableWindow::backgroundColourId),
                                        &settingsToUse, false, {}, nullptr, { outputsOnly() })
        , settings (settingsToUse)
        , tempoField (Processor::minOwnClockTempo, Processor::maxOwnClockTempo, storedTempo (settingsToUse),
                      [this] (double bpm) { tempoChanged (bpm); })
    {
        Component::addAndMakeVisible (tempoField);
        handTempoToProcessor();
        resized();
    }

    void resized() override
    {
        juce::StandaloneFilterWindow::resized();
        tempoField.setBounds (tempoFieldArea.withHeight (getTitleBarHeight() - 6));
    }

private:
    /** One stereo output and no input. */
    static PluginInOuts outputsOnly() { return { 0, 2 }; }

    void tempoChanged (double bpm)
    {
        settings.setValue (tempoSetting, bpm);
        handTempoToProcessor();
    }

    void handTempoToProcessor()
    {
        if (auto* processor = dynamic_cast<Processor*> (getAudioProcessor()))
            processor->setOwnClockTempo (tempoField.getTempo());
    }

    /** JUCE's Options menu; a reset makes a new processor, which is then given the tempo. */
    void buttonClicked (juce::Button*) override
    {
        juce::PopupMenu menu;
        menu.addItem (1, TRANS ("Audio/MIDI Settings..."));
        menu.addSeparator();
        menu.addItem (2, TRANS ("Save current state..."));
        menu.addItem (3, TRANS ("Load a saved state..."));
        menu.addSeparator();
        menu.addItem (4, TRANS ("Reset to default state"));

        menu.showMenuAsync (juce::PopupMenu::Options(), [safeThis = juce::Component::SafePointer<StandaloneWindow> (this)] (int result)
                            {
                                if (safeThis == nullptr || result == 0)
                                    return;
                                safeThis->handleMenuResult (result);
                                safeThis->handTempoToProcessor(); });
    }

    juce::PropertySet& settings;
    ui::simple::TempoField tempoField;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StandaloneWindow)
};

class StandaloneApp : public juce::JUCEApplication
{
public:
    StandaloneApp()
    {
        // The same settings file as JUCE's own standalone app keeps (~/.config/<name>.settings
        // on Linux), so an update keeps the user's audio set-up and state.
        juce::PropertiesFile::Options options;
        options.applicationName = getApplicationName();
        options.filenameSuffix = ".settings";
        options.osxLibrarySubFolder = "Application Support";
#if JUCE_LINUX || JUCE_BSD
        options.folderName = "~/.config";
#endif
        appProperties.setStorageParameters (options);
    }

    const juce::String getApplicationName() override { return JucePlugin_Name; }
    const juce::String getApplicationVersion() override { return JucePlugin_VersionString; }
    bool moreThanOneInstanceAllowed() override { return true; }
    void anotherInstanceStarted (const juce::String&) override {}

    void initialise (const juce::String&) override
    {
        juce::LookAndFeel::setDefaultLookAndFeel (&look);
        window = std::make_unique<StandaloneWindow> (*appProperties.getUserSettings());
        window->setVisible (true);
    }

    void shutdown() override
    {
        window = nullptr;
        appProperties.saveIfNeeded();
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    }

    void systemRequestedQuit() override
    {
        if (window != nullptr)
            window->pluginHolder->savePluginState();

        // A modal dialog (the audio settings) closes first; the quit is asked again after it.
        if (juce::ModalComponentManager::getInstance()->cancelAllModalComponents())
            juce::Timer::callAfterDelay (100, []
                                         {
                                             if (auto* app = juce::JUCEApplicationBase::getInstance())
                                                 app->systemRequestedQuit(); });
        else
            quit();
    }

private:
    ui::simple::StandaloneLook look;
    juce::ApplicationProperties appProperties;
    std::unique_ptr<StandaloneWindow> window;
};

} // namespace chord_velvane::standalone

START_JUCE_APPLICATION (chord_velvane::standalone::StandaloneApp)
