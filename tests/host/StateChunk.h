#pragma once

#include <juce_core/juce_core.h>

#include <memory>

namespace chord_velvane::host_test
{

/** The plug-in's state chunk as a host stores it: "VC2!", the little-endian length of the XML
    text, the UTF-8 XML text and a zero byte. */
juce::MemoryBlock encodeStateChunk (const juce::String& xmlText);
juce::MemoryBlock encodeStateChunk (const juce::XmlElement&);

/** Parses a chunk that follows the layout exactly (nullptr otherwise). */
std::unique_ptr<juce::XmlElement> decodeStateChunk (const juce::MemoryBlock&);

/** The same chunk bytes with the length field replaced. */
juce::MemoryBlock withLengthField (juce::MemoryBlock, juce::int32 length);

/** Removes the private data that JUCE's VST3 wrapper appends to a plug-in's component state
    (an int64 zero, a value tree, its int64 size and "JUCEPrivateData"); empty if it is not
    there. */
juce::MemoryBlock withoutWrapperData (const juce::MemoryBlock& componentState);

/** The plug-in's chunk inside the Turtle text of an LV2 state, as JUCE's LV2 hosting stores
    it: the JUCE base64 text of the LV2 wrapper's state property ("<plug-in URI>:StateString");
    empty if the property is not there. */
juce::MemoryBlock chunkOfLv2State (const juce::MemoryBlock& hostState);

/** The same LV2 state with the property's text replaced: the chunk, base64-encoded as the
    wrapper does, or the given text as it is. */
juce::MemoryBlock withLv2Chunk (const juce::MemoryBlock& hostState, const juce::MemoryBlock& chunk);
juce::MemoryBlock withLv2StateText (const juce::MemoryBlock& hostState, const juce::String& propertyText);

} // namespace chord_velvane::host_test
