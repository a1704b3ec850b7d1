// A project state the instance cannot read is kept as it came: the host gets the same bytes
// back until the musician changes something, a copy lies beside the library files, and the
// instance carries on from its defaults. A readable state with damaged fields is not this
// case: its fields are repaired one by one (SessionStateTest, PluginStateChunkTest).

#include "plugin/KestrixVelvanePluginAudioProcessor.h"
#include "plugin/PluginState.h"
#include "storage/GuardedXml.h"
#include "storage/LibraryFiles.h"

#include <gtest/gtest.h>

namespace chord_velvane
{
namespace
{
    juce::MemoryBlock stateOf (KestrixVelvanePluginAudioProcessor& processor)
    {
        juce::MemoryBlock block;
        processor.getStateInformation (block);
        return block;
    }

    /** A chunk in the state's layout around any text. */
    juce::MemoryBlock chunkAround (const juce::String& text)
    {
        juce::MemoryOutputStream out;
        out.writeInt ((int) PluginStateChunk::magic);
        out.writeInt ((int) text.getNumBytesAsUTF8());
        out.write (text.toRawUTF8(), text.getNumBytesAsUTF8());
        out.writeByte (0);
        return out.getMemoryBlock();
    }

    juce::String nested (int depth, const juce::String& tag)
    {
        return juce::String::repeatedString ("<" + tag + ">", depth) + juce::String::repeatedString ("</" + tag + ">", depth);
    }

    juce::Array<juce::File> copiesOfUnreadableStates()
    {
        return LibraryFiles::getDefaultLibraryFolder().findChildFiles (juce::File::findFiles, false, "unreadable-state-*.bin");
    }

    class UnreadableStateTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            for (const auto& copy : copiesOfUnreadableStates())
                copy.deleteFile();
        }

        /** What this instance would save as it stands, without what it keeps. */
        std::unique_ptr<juce::XmlElement> modelState()
        {
            auto& state = processor.getInstanceGraph().pluginState;
            state.updateStateXml();
            return std::make_unique<juce::XmlElement> (*state.getStateXml());
        }

        KestrixVelvanePluginAudioProcessor processor;
        UnreadableState& unreadable = processor.getInstanceGraph().pluginState.getUnreadableState();
    };
} // namespace

TEST_F (UnreadableStateTest, TheBytesComeBackUnchangedAndACopyIsWritten)
{
    const auto defaults = modelState();
    const auto deep = nested (40000, "KestrixVelvanePluginState");
    const auto huge = "<KestrixVelvanePluginState>" + juce::String::repeatedString ("<SequenceData/>", (int) (GuardedXml::maxStateBytes / 15) + 1) + "</KestrixVelvanePluginState>";

    struct Case
    {
        const char* what;
        juce::MemoryBlock bytes;
    };
    const Case cases[] {
        { "not the state's layout", juce::MemoryBlock ("not a state at all", 18) },
        { "text that is not XML", chunkAround ("<KestrixVelvanePluginState Sel") },
        { "another plug-in's element", chunkAround ("<SomeOtherState Value=\"1\"/>") },
        { "nested 40,000 levels deep", chunkAround (deep) },
        { "far larger than any real state", chunkAround (huge) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto start = juce::Time::getMillisecondCounterHiRes();
        processor.setStateInformation (c.bytes.getData(), (int) c.bytes.getSize());
        EXPECT_LT (juce::Time::getMillisecondCounterHiRes() - start, 5000.0) << "refused before parsing";

        EXPECT_EQ (stateOf (processor), c.bytes);
        EXPECT_EQ (stateOf (processor), c.bytes) << "and again at the next save";
        EXPECT_TRUE (modelState()->isEquivalentTo (defaults.get(), false)) << "the instance carries on from its defaults";

        ASSERT_TRUE (unreadable.getCopy().existsAsFile());
        EXPECT_TRUE (unreadable.getCopy().isAChildOf (LibraryFiles::getDefaultLibraryFolder()));
        EXPECT_TRUE (unreadable.getCopy().getFileName().startsWith ("unreadable-state-"));
        juce::MemoryBlock copied;
        unreadable.getCopy().loadFileAsData (copied);
        EXPECT_EQ (copied, c.bytes);
        EXPECT_TRUE (unreadable.isNoticeShown());
    }

    EXPECT_EQ (copiesOfUnreadableStates().size(), (int) std::size (cases));
}

TEST_F (UnreadableStateTest, TheFirstChangeEndsTheKeepingForGood)
{
    const juce::MemoryBlock damaged ("VC2!garbage", 11);
    processor.setStateInformation (damaged.getData(), (int) damaged.getSize());
    processor.setStateInformation (damaged.getData(), (int) damaged.getSize()); // hosts repeat themselves
    EXPECT_EQ (copiesOfUnreadableStates().size(), 1);

    // The project opened again in another instance (or the app started again) has its copy.
    KestrixVelvanePluginAudioProcessor again;
    again.setStateInformation (damaged.getData(), (int) damaged.getSize());
    EXPECT_EQ (again.getInstanceGraph().pluginState.getUnreadableState().getCopy(), unreadable.getCopy());
    EXPECT_EQ (copiesOfUnreadableStates().size(), 1);
    ASSERT_EQ (stateOf (processor), damaged);

    // The musician puts a chord on a step: from now on the instance's own state is saved.
    auto& graph = processor.getInstanceGraph();
    const auto step = graph.sequenceDataFocusManager.getWorkingSequence()->getPage (0)->getStep (0);
    step->setNotes ({ 60, 64, 67 });

    const auto saved = stateOf (processor);
    const auto xml = PluginStateChunk::read (saved.getData(), (int) saved.getSize());
    ASSERT_NE (xml, nullptr);
    EXPECT_TRUE (xml->hasTagName (PluginState::stateTag));

    // Taking the change back does not bring the kept bytes back.
    step->setNotes ({});
    EXPECT_NE (stateOf (processor), damaged);
    EXPECT_FALSE (unreadable.isKept());

    // The notice stays until the musician dismisses it.
    EXPECT_TRUE (unreadable.isNoticeShown());
    unreadable.dismissNotice();
    EXPECT_FALSE (unreadable.isNoticeShown());
}

TEST_F (UnreadableStateTest, AReadableStateAfterwardsIsTakenAsUsual)
{
    KestrixVelvanePluginAudioProcessor other;
    other.getInstanceGraph().sequenceDataFocusManager.getWorkingSequence()->getPage (1)->getStep (5)->setNotes ({ 50 });
    const auto good = stateOf (other);

    const juce::MemoryBlock damaged ("VC2!garbage", 11);
    processor.setStateInformation (damaged.getData(), (int) damaged.getSize());
    processor.setStateInformation (good.getData(), (int) good.getSize());

    EXPECT_FALSE (unreadable.isKept());
    EXPECT_EQ (stateOf (processor), good);
}

TEST_F (UnreadableStateTest, AStateWithUnknownAttributesAndNoVersionStillReads)
{
    // Written before the format version existed, or by a later version with more to say.
    const auto chunk = chunkAround ("<?xml version=\"1.0\" encoding=\"UTF-8\"?><KestrixVelvanePluginState SelectedSequenceName=\"New Sequence\" "
                                    "FutureField=\"x\"><SequenceData Name=\"Kept\" PageSize=\"2\" Colour=\"red\"/></KestrixVelvanePluginState>");
    processor.setStateInformation (chunk.getData(), (int) chunk.getSize());

    EXPECT_FALSE (unreadable.isKept());
    EXPECT_EQ (processor.getInstanceGraph().sequenceDataFocusManager.getWorkingSequence()->getName(), "Kept");
    EXPECT_EQ (processor.getInstanceGraph().sequenceDataFocusManager.getWorkingSequence()->getPageSize(), 2);
}

} // namespace chord_velvane
