#pragma once

#include <juce_core/juce_core.h>

#include <memory>

namespace chord_velvane
{

/** The binary form of the host-saved state: the bytes "VC2!", a little-endian 32-bit length,
    the XML document as UTF-8 on one line, and a zero byte. */
struct PluginStateChunk
{
    static constexpr juce::uint32 magic = 0x21324356; // "VC2!" read little-endian
    static constexpr int headerSize = 8;

    /** Writes the element in chunk form, replacing the block's content. */
    static void write (const juce::XmlElement& state, juce::MemoryBlock& destination);

    /** Parses a chunk; nullptr when it is too short, lacks the magic bytes, carries a length of
        zero or less, or holds text that is not UTF-8 XML. A length beyond the data present is
        read up to the end of the data. */
    static std::unique_ptr<juce::XmlElement> read (const void* data, int sizeInBytes);
};

} // namespace chord_velvane
