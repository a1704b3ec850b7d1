/*
 * Counts the heap calls and mutex locks of threads that hold an AudioThreadScope, by replacing the
 * C allocation functions and pthread_mutex_lock for the process. Each replacement reports its call
 * to the audit and then forwards it. For the audio thread, noteAudioThreadCall takes the stack,
 * tests it against the code ranges, and updates a counter, the stack tables and a mutex set; other
 * threads only add the mutexes they lock to a second set. startAudit resets this state and
 * switches auditing on; takeCounts switches it off and compares the two sets. The stack tables are
 * unsynchronised, so only one audio thread may run at a time.
 */
#include "AudioThreadAudit.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <execinfo.h>
#include <link.h>
#include <pthread.h>

// glibc's own allocator, under the names it exports for replacements like this one.
extern "C"
{
    void* __libc_malloc (std::size_t);
    void* __libc_calloc (std::size_t, std::size_t);
    void* __libc_realloc (void*, std::size_t);
    void __libc_free (void*);
    void* __libc_memalign (std::size_t, std::size_t);
}

namespace chord_velvane::audit
{
namespace
{
    thread_local bool isAudioThread = false;
    thread_local bool insideAudit = false; // the audit's own calls (backtrace) are not audited
    std::atomic<bool> auditing { false };

    //==============================================================================
    // Where the audited code lies: executable segments of the binaries named
    struct CodeRange
    {
        std::uintptr_t start = 0, end = 0;
    };

    constexpr int maxRanges = 64;
    // Plain data that the audio thread reads during an audit, so it must not be rewritten while
    // auditing is on.
    std::array<CodeRange, maxRanges> codeRanges {};
    int numCodeRanges = 0;
    bool everyCallCounts = true;

    // Ranges are half-open: one from 0x1000 to 0x2000 holds 0x1fff but not 0x2000.
    bool isAuditedAddress (std::uintptr_t address) noexcept
    {
        for (int i = 0; i < numCodeRanges; ++i)
            if (address >= codeRanges[(size_t) i].start && address < codeRanges[(size_t) i].end)
                return true;
        return false;
    }

    //==============================================================================
    // A set of addresses that several threads add to without locks (open addressing)
    class AddressSet
    {
    public:
        // Linear probing from the hashed slot, with zero marking a free one. Once every slot is
        // taken, a new address is dropped without notice.
        void insert (const void* pointer) noexcept
        {
            const auto address = reinterpret_cast<std::uintptr_t> (pointer);
            for (std::size_t probe = 0; probe < size; ++probe)
            {
                auto& slot = slots[(hash (address) + probe) % size];
                auto expected = slot.load (std::memory_order_relaxed);
                if (expected == address)
                    return;
                if (expected == 0 && slot.compare_exchange_strong (expected, address))
                    return;
                // A failed exchange has loaded the slot's present value into expected. If another
                // thread has just stored the same address, stopping here keeps it from taking a
                // second slot, which forEach would report twice.
                if (expected == address)
                    return;
            }
        }

        bool contains (std::uintptr_t address) const noexcept
        {
            for (std::size_t probe = 0; probe < size; ++probe)
            {
                const auto value = slots[(hash (address) + probe) % size].load (std::memory_order_relaxed);
                if (value == address)
                    return true;
                // Single entries are never removed, so the first empty slot ends the search:
                // insert would have used it.
                if (value == 0)
                    return false;
            }
            return false;
        }

        template <typename Callback>
        void forEach (Callback&& callback) const
        {
            for (const auto& slot : slots)
                if (const auto value = slot.load (std::memory_order_relaxed); value != 0)
                    callback (value);
        }

        // Not atomic as a whole: an insert running meanwhile may be lost or survive, which is why
        // startAudit turns auditing off first.
        void clear() noexcept
        {
            for (auto& slot : slots)
                slot.store (0, std::memory_order_relaxed);
        }

    private:
        static constexpr std::size_t size = 8192;
        // The shift drops the low four bits, which are equal for blocks aligned to 16 bytes. The
        // multiplier then spreads neighbours: 0x1000 and 0x1010 become 256 and 257, and their
        // starting slots lie 6577 apart modulo 8192.
        static std::size_t hash (std::uintptr_t address) noexcept { return (address >> 4) * 2654435761u; }
        std::array<std::atomic<std::uintptr_t>, size> slots {};
    };

    AddressSet audioThreadMutexes, otherThreadMutexes;
    std::atomic<std::int64_t> allocations { 0 }, frees { 0 }, mutexLocks { 0 };

    //==============================================================================
    // The first few offending calls' stacks, for the report (audio thread only)
    constexpr int maxFrames = 40;
    constexpr int maxOffenders = 6;

    // Fixed in size, so that recording a stack needs no heap memory of its own.
    struct Offender
    {
        const char* what = nullptr;
        std::array<void*, maxFrames> frames {};
        int numFrames = 0;
    };

    std::array<Offender, maxOffenders> offenders {};
    int numOffenders = 0;

    // Where the audio thread locked each of the first few mutexes
    struct LockSite
    {
        const void* mutex = nullptr;
        Offender stack;
    };

    constexpr int maxLockSites = 16;
    std::array<LockSite, maxLockSites> lockSites {};
    int numLockSites = 0;

    /** The calling stack, if any frame of it lies in the audited code. */
    bool capturedFromAuditedCode (Offender& stack) noexcept
    {
        stack.numFrames = backtrace (stack.frames.data(), maxFrames);
        if (everyCallCounts)
            return true;

        // Any frame is enough, not just the direct caller, so an allocation made by a library on
        // behalf of the audited code counts too. Audited frames deeper than maxFrames are not
        // seen.
        for (int i = 0; i < stack.numFrames; ++i)
            if (isAuditedAddress (reinterpret_cast<std::uintptr_t> (stack.frames[(size_t) i])))
                return true;
        return false;
    }

    // The counter rises for each audited call, while the tables keep only the first few stacks.
    // Mutex locks go to lockSites and never use up an offender entry.
    void noteAudioThreadCall (const char* what, std::atomic<std::int64_t>& counter, const void* mutex = nullptr)
    {
        Offender stack;
        stack.what = what;
        if (!capturedFromAuditedCode (stack))
            return;

        counter.fetch_add (1, std::memory_order_relaxed);
        if (mutex != nullptr)
        {
            const auto address = reinterpret_cast<std::uintptr_t> (mutex);
            // The lookup has to come before the insert below; the other way round, every mutex
            // would look known and no site would be stored.
            if (!audioThreadMutexes.contains (address) && numLockSites < maxLockSites)
                lockSites[(size_t) numLockSites++] = { mutex, stack };
            audioThreadMutexes.insert (mutex);
        }
        else if (numOffenders < maxOffenders)
        {
            offenders[(size_t) numOffenders++] = stack;
        }
    }

    /** Runs the audit's bookkeeping for one call, unless the call is the audit's own. */
    template <typename Bookkeeping>
    void audit (Bookkeeping&& bookkeeping)
    {
        if (insideAudit || !auditing.load (std::memory_order_relaxed))
            return;

        insideAudit = true;
        bookkeeping();
        insideAudit = false;
    }

    void onAllocation()
    {
        if (isAudioThread)
            audit ([] { noteAudioThreadCall ("allocation", allocations); });
    }

    void onFree (void* memory)
    {
        // Freeing a null pointer does nothing, so it is not counted.
        if (isAudioThread && memory != nullptr)
            audit ([] { noteAudioThreadCall ("free", frees); });
    }

    void onMutexLock (pthread_mutex_t* mutex)
    {
        // The thread is checked inside the bookkeeping because locks of other threads matter as
        // well. Those are noted without a stack or range check, so a lock from any code can mark a
        // mutex as shared.
        audit ([mutex]
               {
            if (isAudioThread)
                noteAudioThreadCall ("mutex lock", mutexLocks, mutex);
            else
                otherThreadMutexes.insert (mutex); });
    }

    using MutexLockFunction = int (*) (pthread_mutex_t*);
    std::atomic<MutexLockFunction> realMutexLock { nullptr };

    // Allocates, so it is called only after takeCounts has switched auditing off. If the symbols
    // cannot be had, the text is just the heading.
    std::string describe (const Offender& offender)
    {
        std::string text = std::string ("  ") + offender.what + ":\n";
        if (char** symbols = backtrace_symbols (offender.frames.data(), offender.numFrames))
        {
            for (int i = 0; i < offender.numFrames; ++i)
                text += std::string ("    ") + symbols[i] + "\n";
            // backtrace_symbols returns the array and its strings as one block, so a single free
            // releases both.
            std::free (symbols);
        }
        return text;
    }
} // namespace

//==============================================================================
void auditOnlyBinariesNamed (const std::string& fileNameFragment)
{
    numCodeRanges = 0;
    everyCallCounts = fileNameFragment.empty();
    if (everyCallCounts)
        return;

    dl_iterate_phdr ([] (dl_phdr_info* info, std::size_t, void* fragment) -> int
                     {
        if (info->dlpi_name == nullptr || std::strstr (info->dlpi_name, static_cast<const std::string*> (fragment)->c_str()) == nullptr)
            return 0;

        for (int i = 0; i < info->dlpi_phnum && numCodeRanges < maxRanges; ++i)
        {
            const auto& segment = info->dlpi_phdr[i];
            // Segment addresses are relative to the load base: base 0x7f0000000000 with p_vaddr
            // 0x1000 and p_memsz 0x500 gives 0x7f0000001000 to 0x7f0000001500.
            if (segment.p_type == PT_LOAD && (segment.p_flags & PF_X) != 0)
                codeRanges[(size_t) numCodeRanges++] = { info->dlpi_addr + segment.p_vaddr,
                                                         info->dlpi_addr + segment.p_vaddr + segment.p_memsz };
        }
        // Zero lets the iteration go on, so several binaries may match.
        return 0; },
                     const_cast<std::string*> (&fileNameFragment));
}

void startAudit()
{
    // backtrace loads its unwinder on first use; that happens here, not inside the audit.
    void* warmUp[4];
    backtrace (warmUp, 4);

    auditing = false;
    allocations = 0;
    frees = 0;
    mutexLocks = 0;
    numOffenders = 0;
    numLockSites = 0;
    audioThreadMutexes.clear();
    otherThreadMutexes.clear();
    // Comes last, so that no call is counted against half-reset state.
    auditing = true;
}

Counts takeCounts()
{
    auditing = false;

    Counts counts;
    counts.allocations = allocations.load();
    counts.frees = frees.load();
    counts.mutexLocks = mutexLocks.load();

    // Adds one per distinct mutex found in both sets, not one per lock: a shared mutex locked 50
    // times adds 50 to mutexLocks and 1 here.
    audioThreadMutexes.forEach ([&] (std::uintptr_t mutex)
                                { counts.sharedMutexLocks += otherThreadMutexes.contains (mutex) ? 1 : 0; });

    for (int i = 0; i < numOffenders; ++i)
        counts.firstOffenders += describe (offenders[(size_t) i]);

    for (int i = 0; i < numLockSites; ++i)
    {
        const auto& site = lockSites[(size_t) i];
        // Decided only now, since another thread may have locked the mutex long after the audio
        // thread's first lock.
        const auto shared = otherThreadMutexes.contains (reinterpret_cast<std::uintptr_t> (site.mutex));
        (shared ? counts.firstOffenders : counts.mutexSites) += describe (site.stack);
    }

    return counts;
}

AudioThreadScope::AudioThreadScope() { isAudioThread = true; }
AudioThreadScope::~AudioThreadScope() { isAudioThread = false; }

} // namespace chord_velvane::audit

//==============================================================================
// The replacements. Each does what glibc does, after telling the audit.
using namespace chord_velvane::audit;

extern "C"
{
    void* malloc (std::size_t size)
    {
        onAllocation();
        return __libc_malloc (size);
    }

    void* calloc (std::size_t count, std::size_t size)
    {
        onAllocation();
        return __libc_calloc (count, size);
    }

    // Counted as one allocation and never as a free, whatever the arguments.
    void* realloc (void* memory, std::size_t size)
    {
        onAllocation();
        return __libc_realloc (memory, size);
    }

    void free (void* memory)
    {
        onFree (memory);
        __libc_free (memory);
    }

    void* memalign (std::size_t alignment, std::size_t size)
    {
        onAllocation();
        return __libc_memalign (alignment, size);
    }

    void* aligned_alloc (std::size_t alignment, std::size_t size)
    {
        onAllocation();
        return __libc_memalign (alignment, size);
    }

    int posix_memalign (void** memory, std::size_t alignment, std::size_t size)
    {
        onAllocation();
        *memory = __libc_memalign (alignment, size);
        return *memory != nullptr || size == 0 ? 0 : ENOMEM;
    }

    int pthread_mutex_lock (pthread_mutex_t* mutex)
    {
        auto lock = realMutexLock.load (std::memory_order_acquire);
        if (lock == nullptr)
        {
            // RTLD_NEXT finds the definition after this one, so the call does not come back here.
            // Threads that race through the first lookup store the same pointer.
            lock = reinterpret_cast<MutexLockFunction> (dlsym (RTLD_NEXT, "pthread_mutex_lock"));
            realMutexLock.store (lock, std::memory_order_release);
        }

        onMutexLock (mutex);
        return lock (mutex);
    }
}
