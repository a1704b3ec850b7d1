/*
 * Tests the binary chunk in which the plugin state is saved, and what the processor does when a
 * host hands back a damaged one. A chunk is a four-byte magic, a little-endian length, the XML as
 * UTF-8 text and a zero byte. The first tests write and read chunks directly, using hand-built
 * ones for cases the writer would not produce. The last test sends thousands of randomly damaged
 * chunks through a real processor and compares both the bytes it returns and its model with what
 * they were before.
 */
#include "plugin/KestrixVelvanePluginAudioProcessor.h"
#include "plugin/PluginState.h"
#include "storage/LibraryFiles.h"

#include <gtest/gtest.h>

using namespace chord_velvane;

namespace
{

// The parsed XML is dereferenced without a check, so the text passed in must be well formed.
juce::MemoryBlock chunkOf (const juce::String& xmlText)
{
    juce::MemoryBlock block;
    PluginStateChunk::write (*juce::parseXML (xmlText), block);
    return block;
}

// Builds a chunk by hand with whatever magic and length are asked for, even if they don't fit the
// text. writeInt stores little-endian, as the format needs.
juce::MemoryBlock rawChunk (juce::uint32 magic, juce::int32 length, const juce::String& text)
{
    juce::MemoryOutputStream out;
    out.writeInt ((int) magic);
    out.writeInt (length);
    out.write (text.toRawUTF8(), text.getNumBytesAsUTF8());
    out.writeByte (0);
    return out.getMemoryBlock();
}

TEST (PluginStateChunk, WritesMagicLengthSingleLineTextAndZero)
{
    const auto block = chunkOf ("<KestrixVelvanePluginState SelectedChordsetName=\"Pop\">\n  <ChordsetData/>\n</KestrixVelvanePluginState>");
    const auto* bytes = static_cast<const char*> (block.getData());

    EXPECT_EQ (juce::String (bytes, 4), "VC2!");
    const auto length = (int) juce::ByteOrder::littleEndianInt (bytes + 4);
    // The length counts the text alone: neither the 8 header bytes nor the closing zero is part of
    // it.
    EXPECT_EQ ((int) block.getSize(), 8 + length + 1);
    EXPECT_EQ (bytes[8 + length], 0);

    const auto text = juce::String::fromUTF8 (bytes + 8, length);
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_FALSE (text.containsChar ('\n'));
    EXPECT_TRUE (text.contains ("<ChordsetData/>"));
}

TEST (PluginStateChunk, RoundTripsNonAsciiNames)
{
    const auto block = chunkOf (juce::String::fromUTF8 ("<KestrixVelvanePluginState SelectedSequenceName=\"Caf\xc3\xa9\"/>"));
    const auto xml = PluginStateChunk::read (block.getData(), (int) block.getSize());
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getStringAttribute ("SelectedSequenceName"), juce::String::fromUTF8 ("Caf\xc3\xa9"));
}

struct DamagedChunk
{
    const char* name;
    juce::MemoryBlock bytes;
    bool readable;
};

TEST (PluginStateChunk, ReadsOnlyWellFormedChunks)
{
    const juce::String doc ("<KestrixVelvanePluginState/>");
    const auto good = rawChunk (PluginStateChunk::magic, doc.length(), doc);

    // The document is 28 bytes long, so the good chunk has 8 + 28 + 1 = 37. These copies keep its
    // header, which still announces 28 bytes of text, but hold none of the text, its first 10
    // bytes, or everything except the zero.
    juce::MemoryBlock eightBytes (good.getData(), 8);
    juce::MemoryBlock truncatedText (good.getData(), 8 + 10);
    juce::MemoryBlock cutBeforeZero (good.getData(), good.getSize() - 1);

    // A length that is too large is tolerated and cut to the data present, while zero and negative
    // lengths are refused. The wrong magic is stored as the bytes WC2!, one letter away from the
    // VC2! that a written chunk starts with.
    const DamagedChunk cases[] = {
        { "good", good, true },
        { "exactly eight bytes", eightBytes, false },
        { "empty", {}, false },
        { "wrong magic", rawChunk (0x21324357, doc.length(), doc), false },
        { "zero length", rawChunk (PluginStateChunk::magic, 0, doc), false },
        { "negative length", rawChunk (PluginStateChunk::magic, -5, doc), false },
        { "length beyond the data is read to the end", rawChunk (PluginStateChunk::magic, 1 << 30, doc), true },
        { "cut before the zero byte", cutBeforeZero, true },
        { "not xml", rawChunk (PluginStateChunk::magic, 12, "hello world!"), false },
        { "invalid utf-8", rawChunk (PluginStateChunk::magic, 6, "<a\xff\xfe/>"), false },
        { "a processing instruction before text", rawChunk (PluginStateChunk::magic, 16, "<a><?x?>b</a>   "), false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (PluginStateChunk::read (c.bytes.getData(), (int) c.bytes.getSize()) != nullptr, c.readable) << c.name;

    // A null pointer is refused even though the size claims there are 100 bytes to read.
    EXPECT_EQ (PluginStateChunk::read (nullptr, 100), nullptr);

    // The XML parser is lenient with a cut-off tag; what comes back is at least not our state.
    const auto cut = PluginStateChunk::read (truncatedText.getData(), (int) truncatedText.getSize());
    EXPECT_TRUE (cut == nullptr || !cut->hasTagName ("KestrixVelvanePluginState"));
}

juce::MemoryBlock stateOf (KestrixVelvanePluginAudioProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

// Reads the model itself, which stateOf can't show after an unreadable chunk because the processor
// then returns the kept bytes. The XML is refreshed from the model first and then copied in depth,
// so later refreshes don't change the result.
std::unique_ptr<juce::XmlElement> modelStateOf (KestrixVelvanePluginAudioProcessor& processor)
{
    auto& state = processor.getInstanceGraph().pluginState;
    state.updateStateXml();
    return std::make_unique<juce::XmlElement> (*state.getStateXml());
}

TEST (PluginStateChunk, RandomlyDamagedChunkIsKeptAsItCameAndLeavesTheModelAsItWasUnlessItStillReads)
{
    // The damaged chunks come from another state than the processor's, so one that loaded
    // would show.
    const auto other = chunkOf ("<KestrixVelvanePluginState SelectedChordsetName=\"A\" SelectedSequenceName=\"B\">"
                                "<ChordsetData Name=\"A\"><BaseStepData><NoteData NoteNumber=\"60\" Velocity=\"100\" GateLength=\"4\"/>"
                                "</BaseStepData></ChordsetData><SequenceData Name=\"B\"/></KestrixVelvanePluginState>");
    // Each unreadable chunk would leave its copy beside the library, by the thousand here: a
    // file takes the (scratch) library folder's place, so that every copy fails at once.
    const auto libraryFolder = LibraryFiles::getDefaultLibraryFolder();
    libraryFolder.deleteRecursively();
    ASSERT_TRUE (libraryFolder.create().wasOk());

    KestrixVelvanePluginAudioProcessor processor;
    const auto original = stateOf (processor);
    const auto originalModel = modelStateOf (processor);
    // Holds the bytes the host should get back next: the last unreadable chunk that was not empty,
    // or the original state if none came since the last restore.
    auto expected = original;
    // The fixed seed makes each run damage the chunks in the same way, so a failing round can be
    // repeated.
    juce::Random random (1234);
    int unreadable = 0;

    for (int round = 0; round < 3000; ++round)
    {
        juce::MemoryBlock mutated (other);
        auto* bytes = static_cast<juce::uint8*> (mutated.getData());
        // Overwrites 1 to 8 bytes with random values. A position can come up twice or receive the
        // value it already had, so some chunks stay readable.
        const auto flips = 1 + random.nextInt (8);
        for (int i = 0; i < flips; ++i)
            bytes[random.nextInt ((int) mutated.getSize())] = (juce::uint8) random.nextInt (256);
        // About half the chunks keep their full size and the others are cut. The + 1 is there
        // because nextInt excludes its upper limit, so a cut can leave anything from no bytes to
        // all of them.
        const auto size = random.nextBool() ? (int) mutated.getSize() : random.nextInt ((int) mutated.getSize() + 1);

        // Reading the chunk separately first tells which of the two outcomes the processor has to
        // show.
        const auto document = PluginStateChunk::read (mutated.getData(), size);
        processor.setStateInformation (mutated.getData(), size);

        if (document == nullptr || !document->hasTagName (PluginState::stateTag))
        {
            // The host gets the very bytes back (those kept last, for an empty chunk); the
            // model stays as it was.
            ++unreadable;
            if (size > 0)
                expected = juce::MemoryBlock (mutated.getData(), (size_t) size);
            // With false as second argument the comparison also requires the attributes to be in
            // the same order.
            ASSERT_TRUE (modelStateOf (processor)->isEquivalentTo (originalModel.get(), false)) << "round " << round;
            ASSERT_EQ (stateOf (processor), expected) << "round " << round;
        }
        else
        {
            // Still a document of ours: it may load, and the good state then restores fully.
            processor.setStateInformation (original.getData(), (int) original.getSize());
            ASSERT_EQ (stateOf (processor), original) << "round " << round;
            // Once the good state has loaded, the bytes kept from earlier damage no longer count,
            // so the expectation starts afresh.
            expected = original;
        }
    }

    // Both kinds of damage were met.
    EXPECT_GT (unreadable, 0);
    EXPECT_LT (unreadable, 3000);
    libraryFolder.deleteFile();
}

} // namespace
