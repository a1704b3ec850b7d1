// The host-saved state, as a host hands it back: restored into a whole plug-in instance, then
// saved and restored again.

#include "FuzzEnvironment.h"

#include "plugin/KestrixVelvanePluginAudioProcessor.h"

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    chord_velvane::fuzz::setUpOnce();

    // Each unreadable input would leave a copy of itself beside the library, by the thousand:
    // a file takes the library folder's place, so that every copy fails at once (which the
    // plug-in must survive as well).
    static const bool libraryFolderBlocked = chord_velvane::LibraryFiles::getDefaultLibraryFolder().create().wasOk();
    juce::ignoreUnused (libraryFolderBlocked);
    // Never destroyed: the process ends when fuzzing stops, and a processor destroyed among the
    // static objects at exit would outlive parts of JUCE it needs.
    static auto& processor = *new chord_velvane::KestrixVelvanePluginAudioProcessor();

    processor.setStateInformation (data, (int) size);

    juce::MemoryBlock saved;
    processor.getStateInformation (saved);
    processor.setStateInformation (saved.getData(), (int) saved.getSize());

    chord_velvane::fuzz::deliverPostedMessagesNowAndThen();
    return 0;
}
