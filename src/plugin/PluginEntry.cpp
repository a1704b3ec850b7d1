#include "plugin/KestrixVelvanePluginAudioProcessor.h"
#include "storage/UserSettingsFile.h"
#include "ui/editor/KestrixVelvanePluginAudioProcessorEditor.h"
#include "ui/look/EditorImages.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    using chord_velvane::KestrixVelvanePluginAudioProcessor;
    using chord_velvane::UserSettingsFile;
    // The window's images are decoded while the host goes on setting up, ready for its first frame.
    chord_velvane::ui::simple::prepareEditorImages();
    return new KestrixVelvanePluginAudioProcessor ([] (KestrixVelvanePluginAudioProcessor& processor) -> juce::AudioProcessorEditor*
                                                   {
        auto settings = processor.usesUserFiles() ? UserSettingsFile() : UserSettingsFile (juce::File());
        return new chord_velvane::ui::simple::KestrixVelvanePluginAudioProcessorEditor (processor, processor.getInstanceGraph(), std::move (settings)); });
}
