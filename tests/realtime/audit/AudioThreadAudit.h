#pragma once

// Watches what a thread does while it stands in for a host's audio thread: every heap
// allocation and every mutex it locks, counted when the call comes from the code being audited
// (any code, or only code inside the binaries named). The mutexes other threads lock meanwhile
// are noted too, so that a lock the audio thread shares with another thread shows up.
//
// The process's malloc family and pthread_mutex_lock are replaced (Linux and glibc only), so a
// binary that links this must not also run under a sanitizer.

#include <cstdint>
#include <string>

namespace chord_velvane::audit
{

struct Counts
{
    std::int64_t allocations = 0; ///< malloc, calloc, realloc, aligned allocations
    std::int64_t frees = 0;
    std::int64_t mutexLocks = 0;
    std::int64_t sharedMutexLocks = 0; ///< locks of mutexes another thread locked too
    std::string firstOffenders; ///< stacks of the first allocations and shared locks, for the report
    std::string mutexSites; ///< stacks of the first other mutexes the audio thread locked

    bool isClean() const noexcept { return allocations == 0 && frees == 0 && sharedMutexLocks == 0; }
};

/** Counts only calls made from inside the loaded binaries whose file name contains the text
    (the plug-in's, with its copy of JUCE); with no name given, every call counts. Call it after
    the binaries are loaded. */
void auditOnlyBinariesNamed (const std::string& fileNameFragment);

/** Starts counting afresh: the calls of threads that enter an AudioThreadScope, and the mutexes
    every other thread locks. */
void startAudit();

/** What has been counted since startAudit. */
Counts takeCounts();

/** While it lives, this thread's calls are audited. */
class AudioThreadScope
{
public:
    AudioThreadScope();
    ~AudioThreadScope();

    AudioThreadScope (const AudioThreadScope&) = delete;
    AudioThreadScope& operator= (const AudioThreadScope&) = delete;
};

} // namespace chord_velvane::audit
