// Entry point of the host-level tests: a JUCE message manager and a scratch home folder, so
// the loaded plug-in reads and writes its library somewhere disposable.

#include <juce_audio_processors/juce_audio_processors.h>
#include <gtest/gtest.h>

#include <cstdlib>

int main (int argc, char** argv)
{
    char pattern[] = "/tmp/cv-host-home-XXXXXX";
    if (const char* folder = ::mkdtemp (pattern))
    {
        ::setenv ("HOME", folder, 1);
        ::setenv ("XDG_CONFIG_HOME", (std::string (folder) + "/.config").c_str(), 1);
    }

    ::testing::InitGoogleTest (&argc, argv);
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;
    return RUN_ALL_TESTS();
}
