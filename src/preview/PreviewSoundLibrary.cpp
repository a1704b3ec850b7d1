/*
 * Builds the shared sounds on a background thread and publishes them through an atomic flag and an
 * event. The list is written by that thread alone before the flag is set, and is read afterwards
 * without a lock. installInto runs the whole sequence for one synthesiser: request, wait, replace.
 */
#include "preview/PreviewSoundLibrary.h"

#include "preview/NoteExclusiveSynthesiser.h"
#include "preview/PreviewSampleMap.h"

namespace chord_velvane
{

namespace
{
    NoteExclusiveSound::Ptr makeSound (const PreviewSampleRow& row)
    {
        juce::BigInteger notes;
        // The second argument is a count: lowest note 15 with 12 notes sets bits 15 to 26.
        notes.setRange (row.lowNote, row.noteCount, true);
        const auto size = (size_t) juce::jmax (0, row.size);

        if (const auto frames = findPcm16FramesInWav (row.data, size))
        {
            NoteExclusiveSound::Ptr sound = new NoteExclusiveSound (row.name, *frames, notes, row.rootNote,
                                                                    PreviewSoundLibrary::attackSeconds, PreviewSoundLibrary::releaseSeconds,
                                                                    PreviewSoundLibrary::maxSampleLengthSeconds);
            // Done here because this runs on the preparation thread, where waiting for a page does
            // no harm.
            sound->touchEveryPage();
            return sound;
        }

        // Not 16-bit PCM as it lies: decode it into 16-bit frames.
        juce::WavAudioFormat wavFormat;
        auto stream = std::make_unique<juce::MemoryInputStream> (row.data, size, false);
        // The reader takes over the stream, and passing true has the stream deleted even when no
        // reader can be made.
        std::unique_ptr<juce::AudioFormatReader> reader (wavFormat.createReaderFor (stream.release(), true));
        if (reader == nullptr)
            return nullptr;

        return new NoteExclusiveSound (row.name, *reader, notes, row.rootNote,
                                       PreviewSoundLibrary::attackSeconds, PreviewSoundLibrary::releaseSeconds,
                                       PreviewSoundLibrary::maxSampleLengthSeconds);
    }
} // namespace

PreviewSoundLibrary::PreviewSoundLibrary() = default;

PreviewSoundLibrary::~PreviewSoundLibrary()
{
    // The thread uses this object's members, so it has to end before they go. It is not joinable
    // if no preparation was ever requested.
    if (preparation.joinable())
        preparation.join();
}

void PreviewSoundLibrary::prepareInBackground()
{
    std::call_once (started, [this]
                    { preparation = std::thread ([this]
                                                 { prepareSounds(); }); });
}

void PreviewSoundLibrary::prepareSounds()
{
    for (const auto& row : previewSampleMap)
        if (auto sound = makeSound (row))
            sounds.add (sound);

    // The release store pairs with the acquire load in isReady(), making the finished list visible
    // to other threads. It precedes the signal so that a woken waiter finds the flag set.
    ready.store (true, std::memory_order_release);
    readyEvent.signal();
}

bool PreviewSoundLibrary::waitUntilReady (int timeoutMilliseconds) const
{
    return readyEvent.wait (timeoutMilliseconds) && isReady();
}

void PreviewSoundLibrary::installInto (NoteExclusiveSynthesiser& synth)
{
    constexpr int patienceMilliseconds = 10000;
    prepareInBackground();
    // After a timeout getSounds() still gives the empty list, so the synthesiser ends up with no
    // sounds.
    waitUntilReady (patienceMilliseconds);
    synth.clearSounds();

    for (auto* sound : getSounds())
        synth.addSound (sound);
}

} // namespace chord_velvane
