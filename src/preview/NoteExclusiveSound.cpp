#include "preview/NoteExclusiveSound.h"

namespace chord_velvane
{

NoteExclusiveSound::NoteExclusiveSound (const juce::String& soundName, juce::AudioFormatReader& source,
                                        const juce::BigInteger& notes, int rootNote,
                                        double attackSeconds, double releaseSeconds,
                                        double maxSampleLengthSeconds)
    : name (soundName)
    , sourceSampleRate (source.sampleRate)
    , midiNotes (notes)
    , midiRootNote (rootNote)
{
    if (sourceSampleRate <= 0.0 || source.lengthInSamples <= 0)
        return; // keeps the envelope's defaults and plays nothing

    length = (int) juce::jmin ((juce::int64) source.lengthInSamples,
                               (juce::int64) (maxSampleLengthSeconds * sourceSampleRate));

    const auto numChannels = (int) juce::jmin (2u, source.numChannels);
    data = std::make_unique<juce::AudioBuffer<float>> (numChannels, length + guardFrames);
    data->clear();
    source.read (data.get(), 0, length, 0, true, true);

    envelopeParameters.attack = (float) attackSeconds;
    envelopeParameters.release = (float) releaseSeconds;
}

bool NoteExclusiveSound::appliesToNote (int midiNoteNumber)
{
    return midiNotes[midiNoteNumber];
}

bool NoteExclusiveSound::appliesToChannel (int)
{
    return true;
}

} // namespace chord_velvane
