#pragma once

#include <cmath>
#include <limits>

namespace chord_velvane
{

/** Where things fall inside one audio block: turns lengths in steps (sixteenth notes), counted
    from the block's first sample, into sample positions of the block and back. */
struct BlockClock
{
    /** A position no block reaches (the tempo is 0, or the time lies too far ahead). */
    static constexpr int never = std::numeric_limits<int>::max();

    int numSamples = 0;
    double stepsPerSample = 0.0;

    static BlockClock forTempo (int numSamples, double sampleRate, double tempoBpm) noexcept
    {
        const auto rate = sampleRate > 0.0 && tempoBpm > 0.0 ? tempoBpm * 4.0 / 60.0 / sampleRate : 0.0;
        return { numSamples, rate };
    }

    /** The first sample at or after the given number of steps from the block's start. Steps
        summed over many blocks carry rounding errors far below a sample, so a time within a
        millionth of a sample after a sample counts as that sample. */
    int sampleAt (double steps) const noexcept
    {
        if (!(steps > 0.0))
            return 0;
        if (stepsPerSample <= 0.0)
            return never;

        const auto samples = steps / stepsPerSample;
        if (!(samples < 1.0e9))
            return never;

        return (int) std::ceil (samples - 1.0e-6);
    }

    double stepsAt (int sample) const noexcept { return sample * stepsPerSample; }
    double lengthInSteps() const noexcept { return numSamples * stepsPerSample; }
};

} // namespace chord_velvane
