/*
 * Walks the chunks of a RIFF/WAVE image once, noting the format and the place of the sample data,
 * and judges them after the walk. The order of the two chunks therefore does not matter, and a
 * repeated chunk replaces the earlier one. The result points into the caller's memory, which must
 * outlive it.
 */
#include "preview/Pcm16Frames.h"

#include <cstring>

namespace chord_velvane
{

namespace
{
    constexpr int pcmFormatTag = 1;
    constexpr int extensibleFormatTag = 0xfffe;
    constexpr size_t riffHeaderSize = 12;
    constexpr size_t chunkHeaderSize = 8;
    constexpr size_t formatChunkMinimumSize = 16;
    constexpr size_t extensibleSubFormatOffset = 24;

    bool hasId (const char* chunk, const char* id) noexcept { return std::memcmp (chunk, id, 4) == 0; }

    /** The integer PCM format of a "fmt " chunk (plain or extensible), or false. */
    bool isIntegerPcm (const char* format, size_t formatSize) noexcept
    {
        const auto tag = juce::ByteOrder::littleEndianShort (format);
        if (tag == pcmFormatTag)
            return true;

        // The extensible header names its real format in a later field. The size test keeps that
        // two-byte read inside the chunk, as the caller guarantees just 16 bytes.
        return tag == extensibleFormatTag && formatSize >= extensibleSubFormatOffset + 2
               && juce::ByteOrder::littleEndianShort (format + extensibleSubFormatOffset) == pcmFormatTag;
    }
} // namespace

std::optional<Pcm16Frames> findPcm16FramesInWav (const void* wavData, size_t size) noexcept
{
    if (juce::ByteOrder::isBigEndian() || wavData == nullptr || size < riffHeaderSize)
        return std::nullopt;

    const auto* bytes = static_cast<const char*> (wavData);
    if (!hasId (bytes, "RIFF") || !hasId (bytes + 8, "WAVE"))
        return std::nullopt;

    Pcm16Frames frames;
    const char* pcm = nullptr;
    size_t pcmSize = 0;
    bool formatIsPcm16 = false;

    // The condition ensures a full 8-byte chunk header can be read, so stray bytes at the end are
    // ignored.
    for (size_t position = riffHeaderSize; position + chunkHeaderSize <= size;)
    {
        const auto* chunk = bytes + position;
        const auto chunkSize = (size_t) juce::ByteOrder::littleEndianInt (chunk + 4);
        const auto* body = chunk + chunkHeaderSize;
        const auto available = size - position - chunkHeaderSize;

        if (hasId (chunk, "fmt ") && chunkSize >= formatChunkMinimumSize && chunkSize <= available)
        {
            formatIsPcm16 = isIntegerPcm (body, chunkSize) && juce::ByteOrder::littleEndianShort (body + 14) == 16;
            frames.numChannels = juce::ByteOrder::littleEndianShort (body + 2);
            frames.sampleRate = (double) juce::ByteOrder::littleEndianInt (body + 4);
        }
        else if (hasId (chunk, "data"))
        {
            pcm = body;
            pcmSize = juce::jmin (chunkSize, available); // a truncated file keeps what it has
        }

        // A 5-byte chunk moves the position by 8 + 5 + 1 = 14.
        position += chunkHeaderSize + chunkSize + (chunkSize & 1); // chunks are padded to even sizes
    }

    const auto aligned = reinterpret_cast<std::uintptr_t> (pcm) % alignof (juce::int16) == 0;
    // The channel test also protects the division below from a zero divisor.
    if (!formatIsPcm16 || pcm == nullptr || !aligned || frames.numChannels < 1 || frames.sampleRate <= 0.0)
        return std::nullopt;

    frames.data = reinterpret_cast<const juce::int16*> (pcm);
    // An incomplete last frame is dropped: 1003 bytes of stereo give 1003 / 4 = 250 frames. The
    // count is capped to fit an int.
    frames.numFrames = (int) juce::jmin ((size_t) std::numeric_limits<int>::max(), pcmSize / (sizeof (juce::int16) * (size_t) frames.numChannels));
    return frames;
}

} // namespace chord_velvane
