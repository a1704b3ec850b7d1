#pragma once

#include "plugin/KestrixVelvanePluginAudioProcessor.h"
#include "support/TestEnvironment.h"
#include "ui/editor/KestrixVelvanePluginAudioProcessorEditor.h"

#include <memory>

namespace chord_velvane::ui::test
{

/** A plug-in instance with its editor open, headless, storing the window size in a scratch
    settings folder. */
class EditorFixture
{
public:
    EditorFixture();
    ~EditorFixture();

    /** Closes the editor (storing its size) and opens a new one. */
    void reopenEditor();
    void closeEditor() { editor.reset(); }

    KestrixVelvanePluginAudioProcessor& getProcessor() { return *processor; }
    InstanceGraph& getGraph() { return processor->getInstanceGraph(); }
    simple::KestrixVelvanePluginAudioProcessorEditor& getEditor() { return *editor; }
    UserSettingsFile getSettings() const { return UserSettingsFile (settingsFolder.getFolder()); }
    const juce::File& getSettingsFolder() const { return settingsFolder.getFolder(); }

private:
    chord_velvane::test::ScratchFolder settingsFolder;
    std::unique_ptr<KestrixVelvanePluginAudioProcessor> processor;
    std::unique_ptr<simple::KestrixVelvanePluginAudioProcessorEditor> editor;
};

/** The names of the sequences stored in sequencer.xml in the folder, read back as the next
    session would, in file order; "<no file>" when there is none. */
juce::StringArray storedSequenceNames (const juce::File& libraryFolder);

/** Renders the component (and its children) into an image. */
juce::Image render (juce::Component&);

/** Presses and releases the left mouse button at a point of `root`, on the component the mouse
    would hit there, as a real click would. */
void clickAt (juce::Component& root, juce::Point<int> position);

/** Clicks a button the way the mouse does (through the button's click message). */
void click (juce::Button&);

/** Whether the two colours are equal within `tolerance` per channel. */
bool coloursMatch (juce::Colour actual, juce::Colour expected, int tolerance = 2);

} // namespace chord_velvane::ui::test
