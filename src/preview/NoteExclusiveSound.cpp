/*
 * Holds one sample as interleaved 16-bit frames, together with the notes it answers to and its
 * envelope. One constructor points straight at PCM data the caller keeps alive; the other decodes
 * a reader into a buffer the sound owns. Both set the same pointer, stride, channel count and
 * length, so later code need not know where the frames came from.
 */
#include "preview/NoteExclusiveSound.h"

namespace chord_velvane
{

namespace
{
    int framesWithin (double maxSeconds, double sampleRate, juce::int64 available) noexcept
    {
        // Ten seconds at 44100 Hz allow 441000 frames; a source of 300000 is used whole, a longer
        // one is cut.
        return (int) juce::jmin (available, (juce::int64) (maxSeconds * sampleRate));
    }
} // namespace

NoteExclusiveSound::NoteExclusiveSound (const juce::String& soundName, const Pcm16Frames& source,
                                        const juce::BigInteger& notes, int rootNote,
                                        double attackSeconds, double releaseSeconds,
                                        double maxSampleLengthSeconds)
    : name (soundName)
    , sourceSampleRate (source.sampleRate)
    , midiNotes (notes)
    , midiRootNote (rootNote)
{
    if (sourceSampleRate <= 0.0 || source.numFrames <= 0 || source.data == nullptr || source.numChannels < 1)
        return; // keeps the envelope's defaults and plays nothing

    // Nothing is copied, so the source data must outlive this sound.
    frames = source.data;
    // The stride counts all source channels although at most two are used: with six channels, each
    // frame starts six values after the last and the first two are read.
    frameStride = source.numChannels;
    numChannels = juce::jmin (2, source.numChannels);
    length = framesWithin (maxSampleLengthSeconds, sourceSampleRate, source.numFrames);
    setEnvelope (attackSeconds, releaseSeconds);
}

NoteExclusiveSound::NoteExclusiveSound (const juce::String& soundName, juce::AudioFormatReader& source,
                                        const juce::BigInteger& notes, int rootNote,
                                        double attackSeconds, double releaseSeconds,
                                        double maxSampleLengthSeconds)
    : name (soundName)
    , sourceSampleRate (source.sampleRate)
    , midiNotes (notes)
    , midiRootNote (rootNote)
{
    if (sourceSampleRate <= 0.0 || source.lengthInSamples <= 0 || source.numChannels < 1)
        return; // keeps the envelope's defaults and plays nothing

    length = framesWithin (maxSampleLengthSeconds, sourceSampleRate, source.lengthInSamples);
    numChannels = (int) juce::jmin (2u, source.numChannels);
    // Extra channels are dropped while decoding, so here the stride equals the channels kept.
    frameStride = numChannels;

    // The reader gives 32-bit integers with the sample in the top bits; keep the top 16.
    std::vector<juce::HeapBlock<int>> decoded ((size_t) numChannels);
    int* channels[2] = { nullptr, nullptr };
    for (int channel = 0; channel < numChannels; ++channel)
    {
        decoded[(size_t) channel].calloc ((size_t) length);
        channels[channel] = decoded[(size_t) channel].get();
    }
    source.read (channels, numChannels, 0, length, true);

    // Interleaved layout: in stereo, the right value of frame 3 is at index 3 * 2 + 1 = 7.
    ownedFrames.resize ((size_t) length * (size_t) numChannels);
    for (int channel = 0; channel < numChannels; ++channel)
        for (int frame = 0; frame < length; ++frame)
            ownedFrames[(size_t) frame * (size_t) numChannels + (size_t) channel] = (juce::int16) (channels[channel][frame] >> 16);

    // Taken after the resize, which may move the storage; the vector must not grow later.
    frames = ownedFrames.data();
    setEnvelope (attackSeconds, releaseSeconds);
}

void NoteExclusiveSound::setEnvelope (double attackSeconds, double releaseSeconds)
{
    // Decay and sustain keep their defaults.
    envelopeParameters.attack = (float) attackSeconds;
    envelopeParameters.release = (float) releaseSeconds;
}

bool NoteExclusiveSound::appliesToNote (int midiNoteNumber)
{
    // A bit beyond those set reads as false, so unmapped notes are refused.
    return midiNotes[midiNoteNumber];
}

bool NoteExclusiveSound::appliesToChannel (int)
{
    return true;
}

void NoteExclusiveSound::touchEveryPage() const noexcept
{
    constexpr size_t pageBytes = 4096;
    // Volatile stops the compiler from dropping reads whose results are unused.
    const auto* bytes = reinterpret_cast<const volatile char*> (frames);
    const auto size = (size_t) length * (size_t) frameStride * sizeof (juce::int16);
    if (bytes == nullptr || size == 0)
        return;

    // One read per 4096 bytes brings the data into memory ahead of playing. The final read covers
    // unaligned data: 5000 bytes starting 4000 into a page are read at 4000 and 8096, but end at
    // 8999, one page further.
    for (size_t offset = 0; offset < size; offset += pageBytes)
        (void) bytes[offset];
    (void) bytes[size - 1];
}

} // namespace chord_velvane
