// Instances destroyed while host MIDI is still on its way: each block's MIDI is handed to the
// plug-in's message thread, and the instance goes before that thread has dealt with it. Run
// under AddressSanitizer and ThreadSanitizer this shows any delivery that reaches a controller
// or note arrays already destroyed.

#include "PluginHost.h"

#include <gtest/gtest.h>

using namespace chord_velvane::host_test;

namespace
{

class HostTeardown : public EachFormat
{
};

TEST_P (HostTeardown, DestroyingAnInstanceRightAfterKeysArriveIsSafe)
{
    // Stock, recommendation and page keys, presses and releases, in several blocks.
    juce::MidiBuffer presses, releases;
    for (const auto key : { 48, 52, 60, 69, 71, 72, 80, 103 })
    {
        presses.addEvent (juce::MidiMessage::noteOn (1, key, (juce::uint8) 100), 2);
        releases.addEvent (juce::MidiMessage::noteOff (1, key), 5);
    }

    for (int round = 0; round < 40; ++round)
    {
        SCOPED_TRACE ("round " + std::to_string (round));
        HostedInstance host { GetParam() };
        ASSERT_TRUE (host.isLoaded()) << host.getLoadError();

        for (int block = 0; block <= round % 4; ++block)
        {
            host.runBlock (presses);
            host.runBlock (releases);
        }
        // The instance goes at once, with the MIDI of the last blocks still queued.
    }
}

INSTANTIATE_FOR_EACH_FORMAT (HostTeardown);

} // namespace
