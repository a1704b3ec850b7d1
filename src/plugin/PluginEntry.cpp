/*
 * Creates the processor for the host and hands it the lambda that builds an editor on request.
 */
#include "plugin/KestrixVelvanePluginAudioProcessor.h"
#include "storage/UserSettingsFile.h"
#include "ui/editor/KestrixVelvanePluginAudioProcessorEditor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    using chord_velvane::KestrixVelvanePluginAudioProcessor;
    using chord_velvane::UserSettingsFile;
    return new KestrixVelvanePluginAudioProcessor ([] (KestrixVelvanePluginAudioProcessor& processor) -> juce::AudioProcessorEditor*
                                                   {
        // A default juce::File names no path, so without user files the settings have no file
        // behind them.
        auto settings = processor.usesUserFiles() ? UserSettingsFile() : UserSettingsFile (juce::File());
        return new chord_velvane::ui::simple::KestrixVelvanePluginAudioProcessorEditor (processor, processor.getInstanceGraph(), std::move (settings)); });
}
