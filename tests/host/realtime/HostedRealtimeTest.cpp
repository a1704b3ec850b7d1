// The audio thread's contract through each format's wrapper, as a DAW loads the plug-in: in a
// busy session the plug-in's binary (its copy of JUCE included) allocates and frees nothing on
// the audio thread and locks no mutex that another thread locks.

#include "RealtimeSessions.h"

#include <gtest/gtest.h>

#include <iostream>

using namespace chord_velvane::host_test;

namespace
{

class HostAudioThread : public EachFormat
{
};

TEST_P (HostAudioThread, NeverAllocatesAndSharesNoLockWithAnotherThread)
{
    juce::String error;
    const auto session = realtime::runAuditedSession (GetParam(), error);
    ASSERT_TRUE (session.has_value()) << error;

    EXPECT_GT (session->loudest, 0.0f) << "the preview never sounded";
    EXPECT_EQ (session->counts.allocations, 0) << session->counts.firstOffenders;
    EXPECT_EQ (session->counts.frees, 0) << session->counts.firstOffenders;
    EXPECT_EQ (session->counts.sharedMutexLocks, 0) << session->counts.firstOffenders;
    std::cout << "mutex locks in " << session->auditedBlocks << " blocks: " << session->counts.mutexLocks << "\n"
              << session->counts.mutexSites;
}

TEST_P (HostAudioThread, KeyChordsStartAtTheKeysSampleInRealTimeAndOffline)
{
    for (const auto offline : { false, true })
        for (const auto keySample : { 0, 100, 511 })
            EXPECT_EQ (realtime::keyChordLatency (GetParam(), keySample, offline), 0)
                << (offline ? "offline" : "real time") << ", key at " << keySample;
}

INSTANTIATE_FOR_EACH_FORMAT (HostAudioThread);

} // namespace
