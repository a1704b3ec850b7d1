/*
 * Scans XML text for a misplaced processing instruction before JUCE's parser sees it. Both parse
 * functions go through the same scan, the file version by way of the text version.
 */
#include "storage/GuardedXml.h"

#include <string_view>

namespace chord_velvane
{

namespace
{
    size_t skipByteOrderMarkAndWhiteSpace (std::string_view text)
    {
        // The byte order mark is three bytes long in UTF-8. A shorter text simply compares
        // unequal, and the result is never past the end, which the compare call in the caller
        // relies on.
        size_t position = text.substr (0, 3) == "\xEF\xBB\xBF" ? 3 : 0;

        while (position < text.size() && juce::CharacterFunctions::isWhitespace (text[position]))
            ++position;

        return position;
    }
}

bool GuardedXml::hasStrayProcessingInstruction (const char* utf8, size_t numBytes)
{
    if (utf8 == nullptr)
        return false;

    const std::string_view text (utf8, numBytes);
    auto position = skipByteOrderMarkAndWhiteSpace (text);

    if (text.compare (position, 5, "<?xml") == 0)
    {
        // A declaration that is never closed counts as damage. Otherwise the search goes on just
        // behind it: in <?xml version="1.0"?><a/> the closing mark is at 19, so position becomes
        // 21.
        const auto endOfDeclaration = text.find ("?>", position);
        if (endOfDeclaration == std::string_view::npos)
            return true;

        position = endOfDeclaration + 2;
    }

    return text.find ("<?", position) != std::string_view::npos;
}

std::unique_ptr<juce::XmlElement> GuardedXml::parseText (const juce::String& text)
{
    if (hasStrayProcessingInstruction (text.toRawUTF8(), text.getNumBytesAsUTF8()))
        return nullptr;

    return juce::parseXML (text);
}

std::unique_ptr<juce::XmlElement> GuardedXml::parseFile (const juce::File& file)
{
    // A file that cannot be read gives empty text, which parses to nothing.
    return parseText (file.loadFileAsString());
}

}
