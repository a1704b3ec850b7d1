#pragma once

namespace chord_velvane
{

/** The sequencer's clock, all positions in steps (sixteenth notes). Audio thread only, apart
    from prepareToPlay setting the sample rate. */
struct SequencerTiming
{
    double sampleRate = 44100.0;
    double tempoBpm = 120.0;
    double elapsedSteps = 0.0; // only grows while the processor runs
    double positionSteps = 0.0; // the sequencer position; -1 after a stop
    double barStartSteps = 0.0; // start of the current bar
    bool pingPongBackward = false; // the switch-back page order is on its way back

    /** How many steps a block of this many samples lasts at the current tempo. */
    double stepsForSamples (int numSamples) const noexcept
    {
        return (double) numSamples / sampleRate * tempoBpm * 4.0 / 60.0;
    }
};

} // namespace chord_velvane
