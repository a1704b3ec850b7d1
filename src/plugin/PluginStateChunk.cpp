#include "plugin/PluginStateChunk.h"

namespace chord_velvane
{

void PluginStateChunk::write (const juce::XmlElement& state, juce::MemoryBlock& destination)
{
    const auto text = state.toString (juce::XmlElement::TextFormat().singleLine());
    const auto utf8 = text.toRawUTF8();
    const auto length = (juce::uint32) text.getNumBytesAsUTF8();

    destination.setSize ((size_t) headerSize + length + 1, true);
    auto* bytes = static_cast<char*> (destination.getData());
    const auto magicLittleEndian = juce::ByteOrder::swapIfBigEndian (magic);
    const auto lengthLittleEndian = juce::ByteOrder::swapIfBigEndian (length);
    std::memcpy (bytes, &magicLittleEndian, 4);
    std::memcpy (bytes + 4, &lengthLittleEndian, 4);
    std::memcpy (bytes + headerSize, utf8, length);
    bytes[headerSize + length] = 0;
}

std::unique_ptr<juce::XmlElement> PluginStateChunk::read (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= headerSize)
        return nullptr;

    const auto* bytes = static_cast<const char*> (data);
    if (juce::ByteOrder::littleEndianInt (bytes) != magic)
        return nullptr;

    const auto declaredLength = (int) juce::ByteOrder::littleEndianInt (bytes + 4);
    if (declaredLength <= 0)
        return nullptr;

    const auto length = juce::jmin (declaredLength, sizeInBytes - headerSize);
    const auto* text = bytes + headerSize;

    // Random bytes from a damaged project must not reach the string class as UTF-8.
    if (! juce::CharPointer_UTF8::isValidString (text, length))
        return nullptr;

    return juce::parseXML (juce::String::fromUTF8 (text, length));
}

} // namespace chord_velvane
