#pragma once

#include "preview/NoteExclusiveSound.h"

namespace chord_velvane
{

/** Plays a NoteExclusiveSound at the pitch of its note, with linear interpolation, an ADSR
    envelope and a fast fade-out used when the same note is struck again (so a note never rings
    twice). */
class NoteExclusiveVoice : public juce::SynthesiserVoice
{
public:
    NoteExclusiveVoice() = default;

    bool canPlaySound (juce::SynthesiserSound*) override;
    void startNote (int midiNoteNumber, float velocity, juce::SynthesiserSound*, int currentPitchWheelPosition) override;
    void stopNote (float velocity, bool allowTailOff) override;
    void pitchWheelMoved (int) override {}
    void controllerMoved (int, int) override {}
    void renderNextBlock (juce::AudioBuffer<float>&, int startSample, int numSamples) override;
    using juce::SynthesiserVoice::renderNextBlock;

    /** Starts a linear fade to silence lasting `seconds`, after which the voice is free. Does
        nothing if the voice is idle or already fading. */
    void fadeOut (double seconds);

    bool isFadingOut() const noexcept { return fadingOut; }

private:
    void free() noexcept;

    double pitchRatio = 0.0;
    double sourceSamplePosition = 0.0;
    float leftGain = 0.0f, rightGain = 0.0f;
    juce::ADSR envelope;
    bool fadingOut = false;
    float fadeGain = 1.0f;
    float fadeStep = 0.0f;

    JUCE_LEAK_DETECTOR (NoteExclusiveVoice)
};

} // namespace chord_velvane
