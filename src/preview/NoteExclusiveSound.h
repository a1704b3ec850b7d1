#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_audio_formats/juce_audio_formats.h>

#include <memory>

namespace chord_velvane
{

/** One sample of the preview piano and the notes it plays. Immutable once built, so several
    synthesisers (plug-in instances) can share it. */
class NoteExclusiveSound : public juce::SynthesiserSound
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<NoteExclusiveSound>;

    /** Reads up to `maxSampleLengthSeconds` of the source (at most two channels). */
    NoteExclusiveSound (const juce::String& name, juce::AudioFormatReader& source,
                        const juce::BigInteger& midiNotes, int midiRootNote,
                        double attackSeconds, double releaseSeconds, double maxSampleLengthSeconds);

    bool appliesToNote (int midiNoteNumber) override;
    bool appliesToChannel (int midiChannel) override;

    const juce::String& getName() const noexcept { return name; }
    const juce::AudioBuffer<float>* getAudioData() const noexcept { return data.get(); }
    double getSourceSampleRate() const noexcept { return sourceSampleRate; }
    int getLength() const noexcept { return length; }
    int getMidiRootNote() const noexcept { return midiRootNote; }
    const juce::ADSR::Parameters& getEnvelopeParameters() const noexcept { return envelopeParameters; }

    /** Frames kept after the end of the sample, so interpolation never reads past the data. */
    static constexpr int guardFrames = 4;

private:
    juce::String name;
    std::unique_ptr<juce::AudioBuffer<float>> data;
    double sourceSampleRate = 0.0;
    juce::BigInteger midiNotes;
    int length = 0;
    int midiRootNote = 0;
    juce::ADSR::Parameters envelopeParameters;

    JUCE_LEAK_DETECTOR (NoteExclusiveSound)
};

} // namespace chord_velvane
