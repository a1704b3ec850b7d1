/*
 * Renders one sample per voice by stepping a fractional read position through 16-bit frames.
 * startNote sets the step, gains and envelope, and renderNextBlock then mixes into the output
 * until the sample runs out or a fade completes. A normal stop works through the envelope, while
 * fadeOut works through a separate gain multiplied on top of it, so the two can overlap.
 */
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
    // Source frames advanced per output frame. Three semitones above the root, with a 44100 Hz
    // source and 48000 Hz output, this gives 1.189 * 44100 / 48000, about 1.093.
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
    // Without a tail the framework expects the voice to have cleared its note by the time this
    // returns.
    if (!allowTailOff)
    {
        free();
        return;
    }

    // A running fade is left to finish by itself, since it frees the voice sooner than a long
    // release would.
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
    // The step is per output sample: 5 ms at 48000 Hz gives 240 steps of 1/240. The lower bound of
    // 1 avoids a division by zero for very short times.
    fadeStep = fadeGain / (float) juce::jmax (1, (int) (getSampleRate() * seconds));
}

void NoteExclusiveVoice::free() noexcept
{
    // Clearing the note is what makes the voice count as idle, so the synthesiser can hand it out
    // again.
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

    if (sound->getLength() <= 0)
    {
        free();
        return;
    }

    const auto stereoSource = sound->getNumChannels() > 1;
    const auto* frames = sound->getFrames();
    const auto stride = (size_t) sound->getFrameStride();
    // With 100 frames this is 99: indices 0 to 98 can read the next frame directly, index 99
    // cannot.
    const auto lastFrameWithSuccessor = sound->getLength() - 1;
    auto* outLeft = output.getWritePointer (0, startSample);
    auto* outRight = output.getNumChannels() > 1 ? output.getWritePointer (1, startSample) : nullptr;
    const auto length = (double) sound->getLength();

    while (--numSamples >= 0)
    {
        const auto index = (int) sourceSamplePosition;
        const auto alpha = (float) (sourceSamplePosition - index);
        const auto inverseAlpha = 1.0f - alpha;

        // 16-bit frames, interpolated as they are; the gain below scales them to -1..1. Only
        // the last frame has no successor in the data (past the end is silence).
        float left, right;
        if (index < lastFrameWithSuccessor)
        {
            const auto* frame = frames + (size_t) index * stride;
            left = (float) frame[0] * inverseAlpha + (float) frame[stride] * alpha;
            right = stereoSource ? (float) frame[1] * inverseAlpha + (float) frame[stride + 1] * alpha : left;
        }
        else
        {
            // The index can also equal the length, because a position exactly at the end does not
            // yet free the voice. getFrame returns 0 there instead of reading past the data.
            left = (float) sound->getFrame (0, index) * inverseAlpha;
            right = stereoSource ? (float) sound->getFrame (1, index) * inverseAlpha : left;
        }

        // Taken once per output frame and used for both channels, as each call advances the
        // envelope.
        const auto gain = envelope.getNextSample() * fadeGain * NoteExclusiveSound::int16ToFloat;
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
        // The voice is free from here on, so the rest of the block keeps what other voices have
        // mixed into it.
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
