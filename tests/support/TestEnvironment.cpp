/*
 * Gives tests throw-away folders and bounded runs of the JUCE message loop.
 */
#include "support/TestEnvironment.h"

#include "support/ScratchHome.h"

namespace chord_velvane::test
{

void useScratchHomeFolder()
{
    // The object can go at once: the environment variables it set stay, and its destructor does
    // not delete the folder.
    const ScratchHome home ("cv-test-home", ScratchHome::Temporary::ownFolder);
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
    // Asked once more, so a condition met during the last slice still counts as success.
    return done();
}

void dispatchPendingMessages (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

} // namespace chord_velvane::test
