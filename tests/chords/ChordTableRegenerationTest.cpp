#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

// The committed tables must be exactly what the generator writes today.
TEST (ChordTableGenerator, CommittedTablesMatchTheGenerator)
{
    const juce::File source (CV_SOURCE_DIR);
    const auto generator = source.getChildFile ("tools/generate_chord_tables.py");
    const auto committed = source.getChildFile ("src/chords/data");
    ASSERT_TRUE (generator.existsAsFile());

    chord_velvane::test::ScratchFolder scratch;
    juce::ChildProcess python;
    if (!python.start (juce::StringArray { "python3", generator.getFullPathName(), "--out",
                                           scratch.getFolder().getFullPathName() }))
        GTEST_SKIP() << "python3 is not available";

    const auto output = python.readAllProcessOutput();
    ASSERT_TRUE (python.waitForProcessToFinish (600000));
    ASSERT_EQ (python.getExitCode(), 0u) << output;

    const auto generated = scratch.getFolder().findChildFiles (juce::File::findFiles, false);
    ASSERT_FALSE (generated.isEmpty());
    EXPECT_EQ (generated.size(), committed.findChildFiles (juce::File::findFiles, false).size());

    for (const auto& file : generated)
    {
        const auto counterpart = committed.getChildFile (file.getFileName());
        ASSERT_TRUE (counterpart.existsAsFile()) << file.getFileName();
        juce::MemoryBlock expected, actual;
        counterpart.loadFileAsData (expected);
        file.loadFileAsData (actual);
        EXPECT_TRUE (expected == actual) << file.getFileName() << " differs from the generator's output";
    }
}
