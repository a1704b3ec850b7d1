// Two real processes saving into one library at the same time: two copies of the saver
// program, both started (and so both holding the library as it was) before either saves.

#include "model/ChordsetArrayData.h"
#include "model/SequenceDataList.h"
#include "storage/LibraryFiles.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace chord_velvane::test
{
namespace
{
    // The build supplies the path through this macro; juce::File expects it to be absolute.
    juce::File saverProgram()
    {
        return juce::File (CV_LIBRARY_SAVER);
    }

    // Polls every 5 ms until both files exist. The files are checked before the deadline, so two
    // that are already there give true even with a timeout of 0.
    bool waitForFiles (const juce::File& first, const juce::File& second, int timeoutMs)
    {
        const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;

        while (!(first.exists() && second.exists()))
        {
            if (juce::Time::getMillisecondCounter() > deadline)
                return false;

            juce::Thread::sleep (5);
        }

        return true;
    }

    // The parameter is the kind of library, sequence or chordset. It is handed to the savers and
    // later decides which file is read back.
    class LibraryProcesses : public ::testing::TestWithParam<const char*>
    {
    };
} // namespace

TEST_P (LibraryProcesses, TwoProcessesSavingAtOnceLoseNoEntry)
{
    // A build without the saver program skips the test instead of failing it.
    if (!saverProgram().existsAsFile())
        GTEST_SKIP() << "no " << saverProgram().getFullPathName();

    const juce::String kind (GetParam());
    constexpr int savesEach = 20;
    const ScratchFolder scratch;
    const auto folder = scratch.getChildFile ("Library");
    // The starting signal: it is created once both savers have reported ready, so neither gets a
    // head start.
    const auto go = scratch.getChildFile ("go");

    std::array<std::unique_ptr<juce::ChildProcess>, 2> savers;
    std::array<juce::File, 2> ready { scratch.getChildFile ("ready-A"), scratch.getChildFile ("ready-B") };
    const std::array<const char*, 2> prefixes { "A", "B" };

    for (size_t i = 0; i < savers.size(); ++i)
    {
        savers[i] = std::make_unique<juce::ChildProcess>();
        const juce::StringArray arguments { saverProgram().getFullPathName(), folder.getFullPathName(), kind, prefixes[i],
                                            juce::String (savesEach), ready[i].getFullPathName(), go.getFullPathName() };
        // Captures the error stream alone, which is what the exit code check prints when a saver
        // fails.
        ASSERT_TRUE (savers[i]->start (arguments, juce::ChildProcess::wantStdErr));
    }

    ASSERT_TRUE (waitForFiles (ready[0], ready[1], 30000)) << "the savers did not start";
    ASSERT_TRUE (go.create());

    for (auto& saver : savers)
    {
        ASSERT_TRUE (saver->waitForProcessToFinish (60000));
        EXPECT_EQ (saver->getExitCode(), 0u) << saver->readAllProcessOutput();
    }

    juce::StringArray stored;
    const LibraryFiles files (folder);

    if (kind == "chordset")
    {
        ChordsetArrayData chordsets;
        ASSERT_TRUE (files.readChordsetLibrary (chordsets));
        for (const auto& entry : chordsets.getEntries())
            stored.add (entry->chordset->getName());
    }
    else
    {
        SequenceDataList sequences;
        ASSERT_TRUE (files.readSequenceLibrary (sequences));
        for (const auto& entry : sequences.getEntries())
            stored.add (entry->sequence->getName());
    }

    // The expected names run from "A 0" to "A 19" and from "B 0" to "B 19".
    for (const auto* prefix : prefixes)
        for (int n = 0; n < savesEach; ++n)
            EXPECT_TRUE (stored.contains (juce::String (prefix) + " " + juce::String (n))) << prefix << " " << n;

    // With 20 saves each this is 41: the 40 saved entries and the default one. The exact count
    // also catches entries stored twice, which the name checks would miss.
    EXPECT_EQ (stored.size(), 1 + 2 * savesEach) << stored.joinIntoString (", ");
}

INSTANTIATE_TEST_SUITE_P (BothLibraryFiles, LibraryProcesses, ::testing::Values ("sequence", "chordset"));

} // namespace chord_velvane::test
