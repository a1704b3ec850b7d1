/*
 * Builds, checks and unwraps the byte chunk that carries the plug-in's state, and finds it inside
 * the two wrappings a host's saved state puts around it. Encoding and decoding share one layout:
 * an eight-byte header, the XML text and a closing zero. In a VST3 state the chunk is what remains
 * once the private trailer is cut off the end. In an LV2 state it is base64 text within a Turtle
 * document, and one range search serves both reading and replacing it.
 */
#include "StateChunk.h"

#include "storage/GuardedXml.h"

namespace chord_velvane::host_test
{

namespace
{
    constexpr size_t headerSize = 8;
}

juce::MemoryBlock encodeStateChunk (const juce::String& xmlText)
{
    // Counts UTF-8 bytes without the closing zero, so a text of 100 bytes gives a chunk of 8 + 100
    // + 1 = 109 bytes.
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
    // The size is compared first, so the closing byte is read only when it lies inside the block.
    if (block.getSize() != headerSize + length + 1 || bytes[headerSize + length] != 0)
        return nullptr;

    if (!chord_velvane::GuardedXml::isSafeToParse (bytes + headerSize, length, chord_velvane::GuardedXml::maxStateBytes))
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

    // The trailer is read backwards from its name. A private size of 20 makes it 8 + 20 + 8 + 15 =
    // 51 bytes, so a state of 160 bytes leaves a chunk of 109.
    const auto privateSize = (size_t) juce::ByteOrder::littleEndianInt64 (bytes + size - identifierSize - 8);
    const auto trailerSize = 8 + privateSize + 8 + identifierSize;
    if (trailerSize > size)
        return {};

    return { bytes, size - trailerSize };
}

namespace
{
    /** Where the property's text starts and ends in the Turtle text (-1 if it is not there). */
    juce::Range<int> lv2StateTextRange (const juce::String& turtle)
    {
        const auto property = turtle.indexOf (juce::String (CV_LV2_URI) + ":StateString>");
        if (property < 0)
            return { -1, -1 };

        const auto open = turtle.indexOfChar (property, '"');
        if (open < 0)
            return { -1, -1 };

        // Turtle literals open with one or three quotes, and the same number must close them.
        const auto quotes = turtle.substring (open).startsWith ("\"\"\"") ? 3 : 1;
        const auto start = open + quotes;
        const auto end = turtle.indexOf (start, juce::String::repeatedString ("\"", quotes));
        return end < 0 ? juce::Range<int> { -1, -1 } : juce::Range<int> { start, end };
    }
} // namespace

juce::MemoryBlock chunkOfLv2State (const juce::MemoryBlock& hostState)
{
    const auto turtle = hostState.toString();
    const auto range = lv2StateTextRange (turtle);
    if (range.getStart() < 0)
        return {};

    juce::MemoryBlock chunk;
    chunk.fromBase64Encoding (turtle.substring (range.getStart(), range.getEnd()));
    return chunk;
}

juce::MemoryBlock withLv2StateText (const juce::MemoryBlock& hostState, const juce::String& propertyText)
{
    const auto turtle = hostState.toString();
    const auto range = lv2StateTextRange (turtle);
    jassert (range.getStart() >= 0);

    // The range counts characters, not bytes, so the text is replaced as a string and its UTF-8
    // size is taken afresh.
    const auto replaced = turtle.replaceSection (range.getStart(), range.getLength(), propertyText);
    return { replaced.toRawUTF8(), replaced.getNumBytesAsUTF8() };
}

juce::MemoryBlock withLv2Chunk (const juce::MemoryBlock& hostState, const juce::MemoryBlock& chunk)
{
    return withLv2StateText (hostState, chunk.toBase64Encoding());
}

} // namespace chord_velvane::host_test
