/*
 * Screens XML by scanning its raw UTF-8 bytes, and gives JUCE's parser only text that passes.
 * parseFile compares the file's size with the limit and hands the loaded text to parseText, which
 * measures the text again and runs two independent scans, one for "<?" and one for tag depth. The
 * scans share no state, so either one alone can refuse the text.
 */
#include "storage/GuardedXml.h"

#include <string_view>

namespace chord_velvane
{

namespace
{
    size_t skipByteOrderMarkAndWhiteSpace (std::string_view text)
    {
        size_t position = text.substr (0, 3) == "\xEF\xBB\xBF" ? 3 : 0;

        while (position < text.size() && juce::CharacterFunctions::isWhitespace (text[position]))
            ++position;

        return position;
    }

    bool startsWith (std::string_view text, size_t position, std::string_view prefix)
    {
        return text.compare (position, prefix.size(), prefix) == 0;
    }

    /** The position after `terminator`, searched from `from`; the end of the text when it is
        missing (the parser then refuses the unfinished text itself). */
    size_t skipPast (std::string_view text, size_t from, std::string_view terminator)
    {
        const auto found = text.find (terminator, from);
        return found == std::string_view::npos ? text.size() : found + terminator.size();
    }

    /** The position of the '>' that closes the tag opened at `from`, stepping over quoted
        attribute values (which may hold '>'); the end of the text when there is none. */
    size_t findEndOfTag (std::string_view text, size_t from)
    {
        // Zero means outside quotes; otherwise this holds the quote character that opened the
        // value, so an apostrophe inside double quotes does not end it.
        char quote = 0;

        for (auto position = from; position < text.size(); ++position)
        {
            const auto c = text[position];

            if (quote != 0)
            {
                if (c == quote)
                    quote = 0;
            }
            else if (c == '"' || c == '\'')
            {
                quote = c;
            }
            else if (c == '>')
            {
                return position;
            }
        }

        return text.size();
    }
} // namespace

bool GuardedXml::hasStrayProcessingInstruction (const char* utf8, size_t numBytes)
{
    if (utf8 == nullptr)
        return false;

    const std::string_view text (utf8, numBytes);
    auto position = skipByteOrderMarkAndWhiteSpace (text);

    if (text.compare (position, 5, "<?xml") == 0)
    {
        const auto endOfDeclaration = text.find ("?>", position);
        // A declaration that never closes is refused as well.
        if (endOfDeclaration == std::string_view::npos)
            return true;

        position = endOfDeclaration + 2;
    }

    // This is a plain search, so "<?" inside a comment, a CDATA section or an attribute value
    // counts too.
    return text.find ("<?", position) != std::string_view::npos;
}

bool GuardedXml::nestsTooDeep (const char* utf8, size_t numBytes, int maxDepth)
{
    if (utf8 == nullptr)
        return false;

    const std::string_view text (utf8, numBytes);
    int depth = 0;

    // Each branch leaves position past the '<' it handled, so the scan always advances and ends.
    // The longer "<!--" and "<![CDATA[" must be tested before the bare "<!", which would otherwise
    // refuse them.
    for (auto position = text.find ('<'); position != std::string_view::npos; position = text.find ('<', position))
    {
        if (startsWith (text, position, "<!--"))
        {
            position = skipPast (text, position + 4, "-->");
        }
        else if (startsWith (text, position, "<![CDATA["))
        {
            position = skipPast (text, position + 9, "]]>");
        }
        else if (startsWith (text, position, "<!"))
        {
            return true; // a document type: its entities are a parser's business we never need
        }
        else if (startsWith (text, position, "<?"))
        {
            position = skipPast (text, position + 2, "?>");
        }
        else if (startsWith (text, position, "</"))
        {
            // Surplus closing tags stop at zero, so they cannot offset the depth of elements
            // opened later.
            depth = juce::jmax (0, depth - 1);
            position = skipPast (text, position + 2, ">");
        }
        else
        {
            const auto end = findEndOfTag (text, position + 1);
            // The bounds test comes first because an unfinished tag gives the text's size as its
            // end.
            const bool selfClosing = end < text.size() && text[end - 1] == '/';

            // Only tags that stay open add depth: with maxDepth 2, "<a><b/><c>" reaches 2 and
            // passes, and one more open tag makes 3 and is refused.
            if (!selfClosing && ++depth > maxDepth)
                return true;

            position = end;
        }
    }

    return false;
}

bool GuardedXml::isSafeToParse (const char* utf8, size_t numBytes, size_t maxBytes)
{
    // The size test comes first, so oversized text is refused without being scanned.
    return numBytes <= maxBytes
        && !hasStrayProcessingInstruction (utf8, numBytes)
        && !nestsTooDeep (utf8, numBytes);
}

std::unique_ptr<juce::XmlElement> GuardedXml::parseText (const juce::String& text, size_t maxBytes)
{
    if (!isSafeToParse (text.toRawUTF8(), text.getNumBytesAsUTF8(), maxBytes))
        return nullptr;

    return juce::parseXML (text);
}

std::unique_ptr<juce::XmlElement> GuardedXml::parseFile (const juce::File& file, size_t maxBytes)
{
    if (file.getSize() > (juce::int64) maxBytes)
        return nullptr;

    // A file that cannot be read gives empty text, which parses to nothing.
    return parseText (file.loadFileAsString(), maxBytes);
}

}
