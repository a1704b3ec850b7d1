// Entry point of the hosted audio-thread tests, and of the measuring tool:
//   cv_realtime_host_tests             the tests
//   cv_realtime_host_tests --measure   the figures, for the built bundles or, with CV_VST3_BUNDLE
//                                      and CV_LV2_FOLDER set, for another build's
// Both run with a scratch home folder, so the plug-in never touches the user's library.

#include "RealtimeSessions.h"
#include "support/ScratchHome.h"

#include <gtest/gtest.h>

#include <string>

int main (int argc, char** argv)
{
    const chord_velvane::test::ScratchHome home ("cv-realtime-home");
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;

    int result = 0;
    if (argc > 1 && std::string (argv[1]) == "--measure")
    {
        result = chord_velvane::host_test::realtime::printMeasurements();
    }
    else
    {
        ::testing::InitGoogleTest (&argc, argv);
        result = RUN_ALL_TESTS();
    }

    home.remove();
    return result;
}
