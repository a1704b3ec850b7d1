/*
 * Runs a generator script into a scratch folder, then compares its output with the committed files
 * by count, by name and byte by byte.
 */
#include "support/GeneratorCheck.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace chord_velvane::test
{

void expectGeneratorReproduces (const juce::String& interpreter, const juce::File& script,
                                const juce::File& committed, const juce::String& pattern)
{
    ASSERT_TRUE (script.existsAsFile()) << script.getFullPathName();

    ScratchFolder scratch;
    juce::ChildProcess process;
    // The skip returns from this function only, so a caller's later statements still run.
    if (!process.start (juce::StringArray { interpreter, script.getFullPathName(), "--out",
                                            scratch.getFolder().getFullPathName() }))
        GTEST_SKIP() << interpreter << " is not available";

    // Reads to the end before waiting: a child blocked on a full output pipe would never finish.
    const auto output = process.readAllProcessOutput();
    ASSERT_TRUE (process.waitForProcessToFinish (600000));
    ASSERT_EQ (process.getExitCode(), 0u) << output;

    const auto generated = scratch.getFolder().findChildFiles (juce::File::findFiles, false, pattern);
    ASSERT_FALSE (generated.isEmpty());
    // Catches a committed file that the generator no longer writes, which the loop over the
    // generated files cannot notice.
    EXPECT_EQ (generated.size(), committed.findChildFiles (juce::File::findFiles, false, pattern).size());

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

} // namespace chord_velvane::test
