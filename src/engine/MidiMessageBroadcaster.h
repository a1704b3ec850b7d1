#pragma once

#include "common/Observable.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_events/juce_events.h>

#include <array>
#include <atomic>
#include <optional>

namespace chord_velvane
{

/** Hands host MIDI from the audio thread to listeners on the message thread.

    The audio thread puts each message into a fixed queue (nothing allocates, a full queue
    refuses and counts); the message thread delivers the messages of each block together, in
    order, when it polls (AudioEventPoller). Both sides count the messages, so a caller can tell
    whether the message thread has caught up with everything handed over so far, and wait for it
    (offline rendering only: real time never waits, and never wakes the message thread). */
class MidiMessageBroadcaster : public Observable<MidiMessageBroadcaster>
    , private juce::AsyncUpdater
{
public:
    struct Listener : ListenerInterface
    {
        /** One block's messages in buffer order; timestamps are sample positions. */
        virtual void handleMidiMessages (const juce::Array<juce::MidiMessage>&) {}
    };

    static constexpr int queueCapacity = 1024;

    MidiMessageBroadcaster();
    ~MidiMessageBroadcaster() override;

    //==============================================================================
    // Audio thread

    /** Queues one message of the current block (long ones, such as system exclusive, are
        dropped: no listener acts on them); false (and counted) when the queue is full. */
    bool handOver (const juce::MidiMessageMetadata& message) noexcept;

    /** Wakes the message thread to deliver now. Offline only: it posts a message, which real
        time never does (there the message thread's poll collects the messages). */
    void askForDelivery() { triggerAsyncUpdate(); }

    /** Ends the current block: the messages handed over next belong to a new one. */
    void endBlock() noexcept { ++blockNumber; }

    /** True when the message thread has delivered everything handed over so far. */
    bool hasDeliveredAll() const noexcept;

    /** Waits until hasDeliveredAll, for at most the timeout; once a wait has timed out, it does
        not wait again until the message thread has delivered something. Never call it in real
        time. */
    bool awaitDelivery (int timeoutMilliseconds);

    int getRefusedMessageCount() const noexcept { return refusedMessages.load(); }

    //==============================================================================
    // Message thread

    /** Delivers everything queued so far, block by block, to the listeners (the most recently
        added first). */
    void deliverPending();

private:
    struct QueuedMessage
    {
        juce::uint32 block = 0;
        int samplePosition = 0;
        int numBytes = 0;
        std::array<juce::uint8, 3> bytes {};
    };

    void handleAsyncUpdate() override { deliverPending(); }
    void deliverBatch (const juce::Array<juce::MidiMessage>& messages);

    juce::AbstractFifo fifo { queueCapacity };
    std::array<QueuedMessage, (size_t) queueCapacity> queue {};
    juce::uint32 blockNumber = 0; // audio thread only

    std::atomic<juce::uint32> handedOver { 0 }, delivered { 0 };
    std::atomic<int> refusedMessages { 0 };
    juce::WaitableEvent deliveryDone;
    std::optional<juce::uint32> gaveUpAtDelivered; // the waiting thread's only

    JUCE_DECLARE_NON_COPYABLE (MidiMessageBroadcaster)
};

} // namespace chord_velvane
