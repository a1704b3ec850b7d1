#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <memory>

namespace chord_velvane
{

/** Reads XML that comes from outside (library files, the settings file, a host's state chunk)
    without handing the parser text it never returns from, or text that would overflow the
    stack.

    JUCE 7's XmlDocument loops for ever on a processing instruction ("<?...?>") followed by text
    inside an element: it skips the instruction as white space, finds text, rolls back to before
    the instruction to read that text, and starts again. It also reads each level of nesting
    with one more call, so a document nested tens of thousands of levels deep exhausts the stack.
    Our writers only ever put the XML declaration at the very start, never a document type, and
    never nest deeper than a handful of levels, so text breaking any of these rules is damaged:
    it is refused before the parser sees it. */
struct GuardedXml
{
    /** Deeper than anything the plug-in writes (five levels), with a wide margin. */
    static constexpr int maxNestingDepth = 64;

    /** Far above a real host state (a full sequence is about 60 kB). */
    static constexpr size_t maxStateBytes = 16u * 1024u * 1024u;

    /** Far above a real library file (about two thousand full sequences). */
    static constexpr size_t maxLibraryBytes = 128u * 1024u * 1024u;

    /** The settings file holds two attributes. */
    static constexpr size_t maxSettingsBytes = 1024u * 1024u;

    /** True when the UTF-8 text holds "<?" anywhere but in a leading XML declaration. */
    static bool hasStrayProcessingInstruction (const char* utf8, size_t numBytes);

    /** True when elements nest deeper than maxDepth, or the text holds a document type or
        another "<!" declaration than a comment or CDATA section. Reads the text once, without
        recursion. */
    static bool nestsTooDeep (const char* utf8, size_t numBytes, int maxDepth = maxNestingDepth);

    /** Whether the text may be handed to the parser: no longer than maxBytes, no stray
        processing instruction, not nested too deep. */
    static bool isSafeToParse (const char* utf8, size_t numBytes, size_t maxBytes);

    /** The text's document element, or nullptr when it is not XML or not safe to parse. */
    static std::unique_ptr<juce::XmlElement> parseText (const juce::String& text, size_t maxBytes);

    /** The same for a file's content; nullptr when the file cannot be read or is larger than
        maxBytes (checked before it is read). */
    static std::unique_ptr<juce::XmlElement> parseFile (const juce::File& file, size_t maxBytes);
};

}
