#include "engine/MidiMessageBroadcaster.h"

namespace chord_velvane
{

MidiMessageBroadcaster::MidiMessageBroadcaster()
{
    // Creates the weak-reference master now, so the audio thread never allocates it.
    juce::WeakReference<MidiMessageBroadcaster> warmUp (this);
}

MidiMessageBroadcaster::~MidiMessageBroadcaster()
{
    masterReference.clear();
}

void MidiMessageBroadcaster::post (const juce::MidiBuffer& blockMidi)
{
    if (blockMidi.isEmpty())
        return;

    juce::WeakReference<MidiMessageBroadcaster> target (this);
    juce::MessageManager::callAsync ([target, copy = blockMidi]
                                     {
        if (auto* broadcaster = target.get())
            broadcaster->deliver (copy); });
}

void MidiMessageBroadcaster::deliver (const juce::MidiBuffer& blockMidi)
{
    juce::Array<juce::MidiMessage> messages;
    for (const auto metadata : blockMidi)
    {
        auto message = metadata.getMessage();
        message.setTimeStamp (metadata.samplePosition);
        messages.add (message);
    }

    if (messages.isEmpty())
        return;

    notify ([&messages] (Listener& l)
            { l.handleMidiMessages (messages); });
}

} // namespace chord_velvane
