#include "storage/UserFolders.h"

namespace chord_velvane::UserFolders
{

namespace
{
    /** A special location, or an empty File when the platform has none (JUCE may then hand back
        a relative or non-existent guess). */
    juce::File specialLocationOrNone (juce::File::SpecialLocationType type)
    {
        const auto folder = juce::File::getSpecialLocation (type);
        return folder.getFullPathName().isNotEmpty() && juce::File::isAbsolutePath (folder.getFullPathName()) ? folder : juce::File();
    }
} // namespace

juce::File documents()
{
    return specialLocationOrNone (juce::File::userDocumentsDirectory);
}

juce::File applicationData()
{
    return specialLocationOrNone (juce::File::userApplicationDataDirectory);
}

juce::File ofThisBinary()
{
    // For a plug-in JUCE resolves this to the module that holds the code (on Windows the DLL
    // whose handle the VST3 wrapper records when it is loaded), not to the host's program.
    return specialLocationOrNone (juce::File::currentExecutableFile).getParentDirectory();
}

} // namespace chord_velvane::UserFolders
