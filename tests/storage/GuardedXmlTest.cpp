#include "storage/GuardedXml.h"

#include <gtest/gtest.h>

#include <cstring>

namespace chord_velvane::test
{

// Each of these, handed to JUCE 7's XmlDocument, never returns: a processing instruction followed
// by text inside an element. The first is cut down from what the fuzzers found.
const char* const textsTheParserNeverReturnsFrom[] {
    "<a><?x?>b</a>",
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SequenceDataList><SequenceData Name=\"A\"/>"
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>><NoteData/></SequenceDataList>",
    "<ChordsetArrayData>  <?pi  ?>  text</ChordsetArrayData>",
};

TEST (GuardedXml, ProcessingInstructionsOtherThanTheLeadingDeclarationAreRefused)
{
    struct Case
    {
        const char* text;
        bool stray;
    };
    const Case cases[] {
        { "<a/>", false },
        { "<?xml version=\"1.0\"?><a/>", false },
        { "\xEF\xBB\xBF  \r\n<?xml version=\"1.0\"?>\r\n<a b=\"&lt;?\"/>", false },
        { "", false },
        { "<?xml version=\"1.0\"", true },
        { "<?xml?><?xml?><a/>", true },
        { "<a/><?x?>", true },
        { "<?other?><a/>", true },
    };

    for (const auto& c : cases)
        EXPECT_EQ (GuardedXml::hasStrayProcessingInstruction (c.text, std::strlen (c.text)), c.stray) << c.text;

    for (const auto* text : textsTheParserNeverReturnsFrom)
        EXPECT_EQ (GuardedXml::parseText (text, GuardedXml::maxLibraryBytes), nullptr) << text;

    EXPECT_FALSE (GuardedXml::hasStrayProcessingInstruction (nullptr, 10));
}

TEST (GuardedXml, ParsesWhatOurWritersWrite)
{
    juce::XmlElement element ("SequenceDataList");
    element.createNewChildElement ("SequenceData")->setAttribute ("Name", "<?odd?> & \"quoted\"");
    element.createNewChildElement ("Text")->addTextElement ("<?also?>");

    const auto parsed = GuardedXml::parseText (element.toString(), GuardedXml::maxLibraryBytes);
    ASSERT_NE (parsed, nullptr);
    EXPECT_TRUE (parsed->isEquivalentTo (&element, false));
}


juce::String nestedElements (int depth, const juce::String& tag = "a")
{
    return juce::String::repeatedString ("<" + tag + ">", depth) + juce::String::repeatedString ("</" + tag + ">", depth);
}

TEST (GuardedXml, NestingDeeperThanTheLimitIsRefusedWithoutParsing)
{
    struct Case
    {
        juce::String text;
        bool tooDeep;
    };
    const Case cases[] {
        { nestedElements (GuardedXml::maxNestingDepth), false },
        { nestedElements (GuardedXml::maxNestingDepth + 1), true },
        // What reached the parser and overflowed its stack.
        { nestedElements (40000, "SequenceData"), true },
        // Empty elements, closing tags and siblings do not nest.
        { "<a>" + juce::String::repeatedString ("<b/><c x=\"1\"/>", 100) + "</a>", false },
        { juce::String::repeatedString ("<a></a>", 1000), false },
        // Look-alikes inside attribute values, comments and CDATA are not elements.
        { "<a v=\"" + juce::String::repeatedString ("<b>", 100) + "\"/>", false },
        { "<a v='>" + juce::String::repeatedString ("<b>", 100) + "'/>", false },
        { "<a><!--" + juce::String::repeatedString ("<b>", 100) + "--></a>", false },
        { "<a><![CDATA[" + juce::String::repeatedString ("<b>", 100) + "]]></a>", false },
        // A document type may define entities; our writers never write one.
        { "<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>", true },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (GuardedXml::nestsTooDeep (c.text.toRawUTF8(), c.text.getNumBytesAsUTF8()), c.tooDeep) << c.text.substring (0, 80);
        if (c.tooDeep)
        {
            EXPECT_EQ (GuardedXml::parseText (c.text, GuardedXml::maxLibraryBytes), nullptr);
        }
    }
}

TEST (GuardedXml, TextAndFilesAboveTheSizeLimitAreRefused)
{
    const juce::String text ("<a>" + juce::String::repeatedString ("x", 1000) + "</a>");
    EXPECT_NE (GuardedXml::parseText (text, 1003 + 4), nullptr);
    EXPECT_EQ (GuardedXml::parseText (text, 1003 + 3), nullptr);

    // Refused by its size before a byte of it is read: a sparse file far above the limit.
    const auto file = juce::File::createTempFile (".xml");
    {
        juce::FileOutputStream out (file);
        ASSERT_TRUE (out.openedOk());
        out.write ("<a/>", 4);
        ASSERT_TRUE (out.setPosition ((juce::int64) GuardedXml::maxLibraryBytes + 1));
        out.writeByte (' ');
    }
    EXPECT_EQ (GuardedXml::parseFile (file, GuardedXml::maxLibraryBytes), nullptr);
    file.deleteFile();
}

}
