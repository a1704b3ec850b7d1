#pragma once

#include "common/Observable.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_events/juce_events.h>

namespace chord_velvane
{

/** Hands each block's host MIDI from the audio thread to listeners on the message thread. */
class MidiMessageBroadcaster : public Observable<MidiMessageBroadcaster>
{
public:
    struct Listener : ListenerInterface
    {
        /** One block's messages in buffer order; timestamps are sample positions. */
        virtual void handleMidiMessages (const juce::Array<juce::MidiMessage>&) {}
    };

    MidiMessageBroadcaster();
    ~MidiMessageBroadcaster();

    /** Audio thread: queues a copy of the block's MIDI for delivery on the message thread. */
    void post (const juce::MidiBuffer& blockMidi);

    /** Message thread: turns a block's MIDI into messages and calls the listeners, the most
        recently added first. */
    void deliver (const juce::MidiBuffer& blockMidi);

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (MidiMessageBroadcaster)
    JUCE_DECLARE_NON_COPYABLE (MidiMessageBroadcaster)
};

} // namespace chord_velvane
