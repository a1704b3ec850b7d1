#pragma once

#include "preview/Pcm16Frames.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_audio_formats/juce_audio_formats.h>

namespace chord_velvane
{

/** One sample of the preview piano and the notes it plays. Immutable once built, so several
    synthesisers (plug-in instances) can share it.

    The frames stay 16-bit integers, half the memory of floats, and are scaled while a voice
    renders them. Frames that are already 16-bit in memory (the embedded WAV data) are played
    where they are; anything else is converted once into frames the sound owns. */
class NoteExclusiveSound : public juce::SynthesiserSound
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<NoteExclusiveSound>;

    /** What a 16-bit frame is multiplied by to give a sample of -1..1. */
    static constexpr float int16ToFloat = 1.0f / 32768.0f;

    /** Plays the frames in place: they must outlive the sound. */
    NoteExclusiveSound (const juce::String& name, const Pcm16Frames& frames,
                        const juce::BigInteger& midiNotes, int midiRootNote,
                        double attackSeconds, double releaseSeconds, double maxSampleLengthSeconds);

    /** Reads up to `maxSampleLengthSeconds` of the source (at most two channels) into frames of
        its own. */
    NoteExclusiveSound (const juce::String& name, juce::AudioFormatReader& source,
                        const juce::BigInteger& midiNotes, int midiRootNote,
                        double attackSeconds, double releaseSeconds, double maxSampleLengthSeconds);

    bool appliesToNote (int midiNoteNumber) override;
    bool appliesToChannel (int midiChannel) override;

    const juce::String& getName() const noexcept { return name; }
    double getSourceSampleRate() const noexcept { return sourceSampleRate; }
    /** Frames played: the smaller of the sample's length and the length limit. */
    int getLength() const noexcept { return length; }
    int getMidiRootNote() const noexcept { return midiRootNote; }
    const juce::ADSR::Parameters& getEnvelopeParameters() const noexcept { return envelopeParameters; }

    /** 1 or 2: the channels a voice plays (a source with more keeps its first two). */
    int getNumChannels() const noexcept { return numChannels; }

    /** The frame's 16-bit value of a channel, 0 from the end of the sample on, so interpolation
        may read one frame past the end. */
    int getFrame (int channel, int frame) const noexcept
    {
        return frame < length ? frames[(size_t) frame * (size_t) frameStride + (size_t) channel] : 0;
    }

    /** The interleaved frames (getFrameStride() values a frame) and their stride, for reading
        frames 0 .. getLength() - 1 directly. */
    const juce::int16* getFrames() const noexcept { return frames; }
    int getFrameStride() const noexcept { return frameStride; }

    /** The same as a sample of -1..1. */
    float getSample (int channel, int frame) const noexcept { return (float) getFrame (channel, frame) * int16ToFloat; }

    /** Reads every memory page of the frames once, so that the audio thread never waits for
        the system to bring one in. */
    void touchEveryPage() const noexcept;

    /** Bytes of frames this sound holds itself (0 when it plays frames held elsewhere). */
    size_t getOwnedBytes() const noexcept { return ownedFrames.size() * sizeof (juce::int16); }

private:
    void setEnvelope (double attackSeconds, double releaseSeconds);

    juce::String name;
    std::vector<juce::int16> ownedFrames;
    const juce::int16* frames = nullptr;
    int frameStride = 0; // channels of the source, interleaved
    int numChannels = 0;
    double sourceSampleRate = 0.0;
    juce::BigInteger midiNotes;
    int length = 0;
    int midiRootNote = 0;
    juce::ADSR::Parameters envelopeParameters;

    JUCE_LEAK_DETECTOR (NoteExclusiveSound)
};

} // namespace chord_velvane
