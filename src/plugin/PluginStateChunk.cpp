#include "plugin/PluginStateChunk.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace chord_velvane
{

// The chunk layout is the framework's binary XML form, so its own writer and reader do the work.

void PluginStateChunk::write (const juce::XmlElement& state, juce::MemoryBlock& destination)
{
    juce::AudioProcessor::copyXmlToBinary (state, destination);
}

std::unique_ptr<juce::XmlElement> PluginStateChunk::read (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= headerSize)
        return nullptr;

    // Random bytes from a damaged project must not reach the string class as UTF-8.
    const auto* bytes = static_cast<const char*> (data);
    const auto declaredLength = (int) juce::ByteOrder::littleEndianInt (bytes + 4);
    const auto textLength = juce::jlimit (0, sizeInBytes - headerSize, declaredLength);
    if (!juce::CharPointer_UTF8::isValidString (bytes + headerSize, textLength))
        return nullptr;

    return juce::AudioProcessor::getXmlFromBinary (data, sizeInBytes);
}

} // namespace chord_velvane
