/*
 * Checks the gate in front of JUCE's XML parser. The raw text is scanned for processing
 * instructions, and just one leading XML declaration is let through; parseText gives a null
 * pointer for refused text, so the parser cannot hang on it.
 */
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
    // The declaration may follow a byte order mark and white space, but it must be closed, must
    // not be repeated and must not have another name. An escaped "&lt;?" in an attribute does not
    // count.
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
        EXPECT_EQ (GuardedXml::parseText (text), nullptr) << text;

    EXPECT_FALSE (GuardedXml::hasStrayProcessingInstruction (nullptr, 10));
}

TEST (GuardedXml, ParsesWhatOurWritersWrite)
{
    juce::XmlElement element ("SequenceDataList");
    // The writer escapes "<" as "&lt;", so names and texts containing "<?" must pass the scan and
    // come back unchanged.
    element.createNewChildElement ("SequenceData")->setAttribute ("Name", "<?odd?> & \"quoted\"");
    element.createNewChildElement ("Text")->addTextElement ("<?also?>");

    const auto parsed = GuardedXml::parseText (element.toString());
    ASSERT_NE (parsed, nullptr);
    EXPECT_TRUE (parsed->isEquivalentTo (&element, false));
}

}
