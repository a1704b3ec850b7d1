/*
 * Builds an editor on its own processor for the UI tests and supplies clicks, snapshots, colour
 * comparison and the read-back of stored sequences. The editor refers to the processor, so it goes
 * first whenever both are torn down. clickAt calls the mouse handlers directly, while click goes
 * through the message queue.
 */
#include "UiTestSupport.h"

#include "model/SequenceDataList.h"
#include "storage/LibraryFiles.h"

namespace chord_velvane::ui::test
{

EditorFixture::EditorFixture()
    : processor (std::make_unique<KestrixVelvanePluginAudioProcessor>())
{
    reopenEditor();
}

EditorFixture::~EditorFixture()
{
    // The settings folder is a member and outlives this body, so the closing editor can still
    // store its size there.
    editor.reset();
    processor.reset();
}

void EditorFixture::reopenEditor()
{
    // The old editor must be gone before the new one is constructed, since closing stores the size
    // that the new one reads. Assignment alone would construct the new editor first.
    editor.reset();
    editor = std::make_unique<simple::KestrixVelvanePluginAudioProcessorEditor> (*processor, processor->getInstanceGraph(), UserSettingsFile (settingsFolder.getFolder()));
    // Shown as a host shows it (without a desktop window), so that mouse hits find its children.
    editor->setVisible (true);
}

juce::Image render (juce::Component& component)
{
    return component.createComponentSnapshot (component.getLocalBounds(), true, 1.0f);
}

void clickAt (juce::Component& root, juce::Point<int> position)
{
    auto* target = root.getComponentAt (position);
    // With no component at the point, the click does nothing and reports nothing.
    if (target == nullptr)
        return;

    const auto local = target->getLocalPoint (&root, position).toFloat();
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto now = juce::Time::getCurrentTime();
    const juce::MouseEvent down (source, local, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier), juce::MouseInputSource::defaultPressure,
                                 0.0f, 0.0f, 0.0f, 0.0f, target, target, now, local, now, 1, false);
    target->mouseDown (down);
    const juce::MouseEvent up (source, local, juce::ModifierKeys(), juce::MouseInputSource::defaultPressure,
                               0.0f, 0.0f, 0.0f, 0.0f, target, target, now, local, now, 1, false);
    target->mouseUp (up);
}

juce::StringArray storedSequenceNames (const juce::File& libraryFolder)
{
    SequenceDataList readBack;
    if (!LibraryFiles (libraryFolder).readSequenceLibrary (readBack))
        return { "<no file>" };

    juce::StringArray names;
    for (const auto& entry : readBack.getEntries())
        names.add (entry->sequence->getName());
    return names;
}

void click (juce::Button& button)
{
    // triggerClick only posts a message; without the dispatch below, the caller would look before
    // the click had taken effect.
    button.triggerClick();
    chord_velvane::test::dispatchPendingMessages();
}

bool coloursMatch (juce::Colour actual, juce::Colour expected, int tolerance)
{
    // The limit is inclusive: with a tolerance of 2, 0xaf matches 0xad to 0xb1. Alpha counts like
    // the colour channels.
    const auto near = [tolerance] (juce::uint8 a, juce::uint8 b)
    { return std::abs (static_cast<int> (a) - static_cast<int> (b)) <= tolerance; };
    return near (actual.getRed(), expected.getRed()) && near (actual.getGreen(), expected.getGreen()) && near (actual.getBlue(), expected.getBlue()) && near (actual.getAlpha(), expected.getAlpha());
}

} // namespace chord_velvane::ui::test
