#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <memory>

namespace chord_velvane
{

/** Reads XML that comes from outside (library files, the settings file, a host's state chunk)
    without handing the parser text it never returns from.

    JUCE 7's XmlDocument loops for ever on a processing instruction ("<?...?>") followed by text
    inside an element: it skips the instruction as white space, finds text, rolls back to before
    the instruction to read that text, and starts again. A damaged file or chunk would hang the
    host. Our writers only ever put the XML declaration at the very start, so any other processing
    instruction marks the text as damaged. */
struct GuardedXml
{
    /** True when the UTF-8 text holds "<?" anywhere but in a leading XML declaration. */
    static bool hasStrayProcessingInstruction (const char* utf8, size_t numBytes);

    /** The text's document element, or nullptr when it is not XML or has a stray processing
        instruction. */
    static std::unique_ptr<juce::XmlElement> parseText (const juce::String& text);

    /** The same for a file's content; nullptr when the file cannot be read. */
    static std::unique_ptr<juce::XmlElement> parseFile (const juce::File& file);
};

}
