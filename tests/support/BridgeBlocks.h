#pragma once

#include "engine/MidiMessageBridge.h"

namespace chord_velvane::test
{

/** Carries out what the message thread has asked of the audio side, as the start of a block
    does. For tests where no audio thread runs, so the test's own thread stands in for it. */
inline void takeBridgeRequests (MidiMessageBridge& bridge)
{
    juce::MidiBuffer midi;
    bridge.beginBlock (midi, {});
}

/** The bridge's audio side over one block (no sequencer, no host keys): the requests, then the
    notes' starts and ends in time order, into `midi`. */
inline void runBridgeBlock (MidiMessageBridge& bridge, const BlockClock& clock, juce::MidiBuffer& midi)
{
    bridge.beginBlock (midi, clock);

    for (int sample = 0; sample < clock.numSamples;)
    {
        bridge.endNotesDueBy (sample, midi, clock);
        bridge.startScheduledNotesDueBy (sample, midi, clock);
        sample = juce::jmax (sample + 1, bridge.nextEventAfter (sample, clock));
    }

    bridge.endBlock (clock);
}

/** The same, returning the block's events. */
inline juce::MidiBuffer runBridgeBlock (MidiMessageBridge& bridge, const BlockClock& clock)
{
    juce::MidiBuffer midi;
    runBridgeBlock (bridge, clock, midi);
    return midi;
}

} // namespace chord_velvane::test
