#pragma once

#include "preview/NoteExclusiveSound.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace chord_velvane
{

class NoteExclusiveSynthesiser;

/** The preview samples, shared by every plug-in instance in the process (hold it through a
    juce::SharedResourcePointer).

    Nothing is prepared when the library is made: a plug-in that is only scanned, or whose
    sound is never switched on, pays nothing for it. The first request prepares the sounds on a
    thread of their own (the embedded 16-bit frames are read where they are, and every page of
    them is brought into memory there, never on the audio thread), then publishes them all at
    once. Until then a synthesiser has no sounds and simply stays silent. */
class PreviewSoundLibrary
{
public:
    static constexpr double attackSeconds = 0.001;
    static constexpr double releaseSeconds = 0.5;
    static constexpr double maxSampleLengthSeconds = 10.0;

    PreviewSoundLibrary();
    /** Waits for a preparation that is still running. */
    ~PreviewSoundLibrary();

    /** Starts preparing the sounds in the background, the first time; later calls do nothing.
        Returns at once. */
    void prepareInBackground();

    /** Whether every sound is ready. Any thread; after true, getSounds() may be read from any
        thread, as the sounds never change again. */
    bool isReady() const noexcept { return ready.load (std::memory_order_acquire); }

    /** Waits, at most the given time, for a preparation already asked for; whether the sounds
        are ready. For callers that cannot go on without them (offline rendering, tests). */
    bool waitUntilReady (int timeoutMilliseconds) const;

    /** The sounds, once isReady(); empty before. A row whose data cannot be read is skipped. */
    const juce::ReferenceCountedArray<NoteExclusiveSound>& getSounds() const noexcept { return isReady() ? sounds : none; }

    /** Replaces the synthesiser's sounds by the shared ones (waiting for them if needed). */
    void installInto (NoteExclusiveSynthesiser&);

private:
    void prepareSounds();

    juce::ReferenceCountedArray<NoteExclusiveSound> sounds;
    const juce::ReferenceCountedArray<NoteExclusiveSound> none {};
    std::atomic<bool> ready { false };
    std::once_flag started;
    std::thread preparation;
    juce::WaitableEvent readyEvent { true };

    JUCE_DECLARE_NON_COPYABLE (PreviewSoundLibrary)
};

} // namespace chord_velvane
