/*
 * Keeps what the fuzz targets share between inputs in function-local statics: the one-time setup,
 * a call counter and one reused library folder.
 */
#include "FuzzEnvironment.h"

#include "support/TestEnvironment.h"

#include <juce_events/juce_events.h>

namespace chord_velvane::fuzz
{

void setUpOnce()
{
    static const bool done = []
    {
        test::useScratchHomeFolder();
        juce::MessageManager::getInstance()->setCurrentThreadAsMessageThread();
        return true;
    }();
    juce::ignoreUnused (done);
}

void deliverPostedMessagesNowAndThen()
{
    // Calls 1 to 255 only count; call 256 is the first to dispatch.
    static int calls = 0;
    if (++calls % 256 == 0)
        test::dispatchPendingMessages (1);
}

juce::File libraryFolderWith (const char* fileName, const std::uint8_t* data, std::size_t size)
{
    static const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                                   .getNonexistentChildFile ("cv_fuzz_library", {});
    // Clears files left by the previous input; folders returned earlier share this path.
    folder.deleteRecursively();
    folder.createDirectory();
    folder.getChildFile (fileName).replaceWithData (data, size);
    return folder;
}

} // namespace chord_velvane::fuzz
