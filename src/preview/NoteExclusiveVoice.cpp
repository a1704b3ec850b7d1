#include "preview/NoteExclusiveVoice.h"

#include <cmath>

namespace chord_velvane
{

bool NoteExclusiveVoice::canPlaySound (juce::SynthesiserSound* sound)
{
    return dynamic_cast<const NoteExclusiveSound*> (sound) != nullptr;
}

void NoteExclusiveVoice::startNote (int midiNoteNumber, float velocity, juce::SynthesiserSound* s, int)
{
    auto* sound = dynamic_cast<const NoteExclusiveSound*> (s);
    if (sound == nullptr)
        return;

    fadingOut = false;
    fadeGain = 1.0f;
    pitchRatio = std::pow (2.0, (midiNoteNumber - sound->getMidiRootNote()) / 12.0) * sound->getSourceSampleRate() / getSampleRate();
    sourceSamplePosition = 0.0;
    leftGain = velocity;
    rightGain = velocity;

    envelope.setSampleRate (sound->getSourceSampleRate() > 0.0 ? sound->getSourceSampleRate() : getSampleRate());
    envelope.setParameters (sound->getEnvelopeParameters());
    envelope.noteOn();
}

void NoteExclusiveVoice::stopNote (float, bool allowTailOff)
{
    if (!allowTailOff)
    {
        free();
        return;
    }

    if (fadingOut || !envelope.isActive())
        return;

    if (envelope.getParameters().release > 0.0f)
        envelope.noteOff();
    else
        envelope.reset();
}

void NoteExclusiveVoice::fadeOut (double seconds)
{
    if (!isVoiceActive() || fadingOut)
        return;

    fadingOut = true;
    fadeStep = fadeGain / (float) juce::jmax (1, (int) (getSampleRate() * seconds));
}

void NoteExclusiveVoice::free() noexcept
{
    clearCurrentNote();
    fadingOut = false;
    fadeGain = 0.0f;
    envelope.reset();
}

void NoteExclusiveVoice::renderNextBlock (juce::AudioBuffer<float>& output, int startSample, int numSamples)
{
    auto* sound = dynamic_cast<const NoteExclusiveSound*> (getCurrentlyPlayingSound().get());
    if (sound == nullptr)
        return;

    const auto* data = sound->getAudioData();
    if (data == nullptr)
    {
        free();
        return;
    }

    const auto* inLeft = data->getReadPointer (0);
    const auto* inRight = data->getNumChannels() > 1 ? data->getReadPointer (1) : nullptr;
    auto* outLeft = output.getWritePointer (0, startSample);
    auto* outRight = output.getNumChannels() > 1 ? output.getWritePointer (1, startSample) : nullptr;
    const auto length = (double) sound->getLength();

    while (--numSamples >= 0)
    {
        const auto index = (int) sourceSamplePosition;
        const auto alpha = (float) (sourceSamplePosition - index);
        const auto inverseAlpha = 1.0f - alpha;

        auto left = inLeft[index] * inverseAlpha + inLeft[index + 1] * alpha;
        auto right = inRight != nullptr ? inRight[index] * inverseAlpha + inRight[index + 1] * alpha : left;

        const auto gain = envelope.getNextSample() * fadeGain;
        left *= leftGain * gain;
        right *= rightGain * gain;

        if (outRight != nullptr)
        {
            *outLeft++ += left;
            *outRight++ += right;
        }
        else
        {
            *outLeft++ += (left + right) * 0.5f;
        }

        sourceSamplePosition += pitchRatio;
        if (sourceSamplePosition > length)
        {
            free();
            break;
        }

        if (fadingOut)
        {
            fadeGain -= fadeStep;
            // Half a step of slack absorbs rounding, so the fade ends after exactly its length.
            if (fadeGain <= 0.5f * fadeStep)
            {
                free();
                break;
            }
        }
    }
}

} // namespace chord_velvane
