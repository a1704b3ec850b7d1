#include "StateChunk.h"

namespace chord_velvane::host_test
{

namespace
{
    constexpr size_t headerSize = 8;
}

juce::MemoryBlock encodeStateChunk (const juce::String& xmlText)
{
    const auto length = (juce::uint32) xmlText.getNumBytesAsUTF8();
    juce::MemoryOutputStream out;
    out.write ("VC2!", 4);
    out.writeInt ((int) length); // little-endian
    out.write (xmlText.toRawUTF8(), length);
    out.writeByte (0);
    return out.getMemoryBlock();
}

juce::MemoryBlock encodeStateChunk (const juce::XmlElement& xml)
{
    return encodeStateChunk (xml.toString (juce::XmlElement::TextFormat().singleLine()));
}

std::unique_ptr<juce::XmlElement> decodeStateChunk (const juce::MemoryBlock& block)
{
    if (block.getSize() <= headerSize)
        return nullptr;

    const auto* bytes = static_cast<const char*> (block.getData());
    if (std::memcmp (bytes, "VC2!", 4) != 0)
        return nullptr;

    const auto length = (size_t) juce::ByteOrder::littleEndianInt (bytes + 4);
    if (block.getSize() != headerSize + length + 1 || bytes[headerSize + length] != 0)
        return nullptr;

    return juce::parseXML (juce::String::fromUTF8 (bytes + headerSize, (int) length));
}

juce::MemoryBlock withLengthField (juce::MemoryBlock block, juce::int32 length)
{
    jassert (block.getSize() >= headerSize);
    const auto littleEndian = juce::ByteOrder::swapIfBigEndian ((juce::uint32) length);
    block.copyFrom (&littleEndian, 4, 4);
    return block;
}

juce::MemoryBlock withoutWrapperData (const juce::MemoryBlock& componentState)
{
    static constexpr char identifier[] = "JUCEPrivateData";
    constexpr auto identifierSize = sizeof (identifier) - 1;
    const auto size = componentState.getSize();
    const auto* bytes = static_cast<const char*> (componentState.getData());

    if (size < identifierSize + 16 || std::memcmp (bytes + size - identifierSize, identifier, identifierSize) != 0)
        return {};

    const auto privateSize = (size_t) juce::ByteOrder::littleEndianInt64 (bytes + size - identifierSize - 8);
    const auto trailerSize = 8 + privateSize + 8 + identifierSize;
    if (trailerSize > size)
        return {};

    return { bytes, size - trailerSize };
}

} // namespace chord_velvane::host_test
