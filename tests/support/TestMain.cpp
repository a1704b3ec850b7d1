// GoogleTest entry point shared by every test executable: gives the tests a scratch home
// folder (so nothing touches the real user's library) and a JUCE message manager.

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

int main (int argc, char** argv)
{
    chord_velvane::test::useScratchHomeFolder();
    ::testing::InitGoogleTest (&argc, argv);
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;
    return RUN_ALL_TESTS();
}
