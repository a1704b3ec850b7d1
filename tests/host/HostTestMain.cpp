// Entry point of the host-level tests: a JUCE message manager and a scratch home folder, so
// the loaded plug-in reads and writes its library somewhere disposable. The library files are
// written before any test creates a plug-in instance, because the plug-in reads them only when
// its first instance is created.

#include "LibraryFixture.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

int main (int argc, char** argv)
{
    char pattern[] = "/tmp/cv-host-home-XXXXXX";
    const char* folder = ::mkdtemp (pattern);
    if (folder != nullptr)
    {
        ::setenv ("HOME", folder, 1);
        ::setenv ("XDG_CONFIG_HOME", (std::string (folder) + "/.config").c_str(), 1);
    }

    ::testing::InitGoogleTest (&argc, argv);
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;

    if (folder == nullptr || !chord_velvane::host_test::library_fixture::write())
    {
        std::cerr << "could not write the fixture library in "
                  << chord_velvane::host_test::library_fixture::libraryFolder().getFullPathName() << std::endl;
        return 1;
    }

    const auto result = RUN_ALL_TESTS();

    juce::File (folder).deleteRecursively();

    return result;
}
