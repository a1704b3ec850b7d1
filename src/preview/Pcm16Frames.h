#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace chord_velvane
{

/** Interleaved 16-bit frames of a sample, held elsewhere (the embedded WAV data) or by their
    owner; a view never frees them. */
struct Pcm16Frames
{
    const juce::int16* data = nullptr;
    int numChannels = 0;
    int numFrames = 0;
    double sampleRate = 0.0;
};

/** The frames of a WAV file in memory that holds 16-bit integer PCM, read where they are: no
    decoding and no copy. Nothing when the file holds anything else (another sample format, a
    damaged or truncated header) or when its frames cannot be read in place as they are (data
    at an odd address, a big-endian machine); such a file is decoded instead. */
std::optional<Pcm16Frames> findPcm16FramesInWav (const void* wavData, size_t size) noexcept;

} // namespace chord_velvane
