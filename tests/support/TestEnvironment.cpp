#include "support/TestEnvironment.h"

#include <cstdlib>
#include <sys/stat.h>

namespace chord_velvane::test
{

void useScratchHomeFolder()
{
    char pattern[] = "/tmp/cv-test-home-XXXXXX";
    if (const char* folder = ::mkdtemp (pattern))
    {
        ::setenv ("HOME", folder, 1);
        ::setenv ("XDG_CONFIG_HOME", (std::string (folder) + "/.config").c_str(), 1);
        ::setenv ("XDG_DATA_HOME", (std::string (folder) + "/.local/share").c_str(), 1);

        // Test processes run in parallel: each gets its own temporary folder, so scratch
        // folders picked by name in it cannot be shared (and deleted) by another process.
        const auto temporary = std::string (folder) + "/tmp";
        if (::mkdir (temporary.c_str(), 0700) == 0)
            ::setenv ("TMPDIR", temporary.c_str(), 1);
    }
}

ScratchFolder::ScratchFolder()
{
    folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                 .getNonexistentChildFile ("cv-scratch", "", false);
    folder.createDirectory();
}

ScratchFolder::~ScratchFolder()
{
    folder.deleteRecursively();
}

bool runMessageLoopUntil (const std::function<bool()>& done, int timeoutMs)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
    while (!done() && juce::Time::getMillisecondCounter() < end)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
    return done();
}

void dispatchPendingMessages (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

} // namespace chord_velvane::test
