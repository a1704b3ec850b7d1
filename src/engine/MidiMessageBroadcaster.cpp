#include "engine/MidiMessageBroadcaster.h"

namespace chord_velvane
{

MidiMessageBroadcaster::MidiMessageBroadcaster() = default;

MidiMessageBroadcaster::~MidiMessageBroadcaster()
{
    cancelPendingUpdate();
}

//==============================================================================
bool MidiMessageBroadcaster::handOver (const juce::MidiMessageMetadata& message) noexcept
{
    if (message.numBytes > 3 || message.numBytes <= 0)
        return true;

    {
        const auto scope = fifo.write (1);
        if (scope.blockSize1 + scope.blockSize2 == 0)
        {
            refusedMessages.fetch_add (1, std::memory_order_relaxed);
            return false;
        }

        auto& entry = queue[(size_t) (scope.blockSize1 > 0 ? scope.startIndex1 : scope.startIndex2)];
        entry.block = blockNumber;
        entry.samplePosition = message.samplePosition;
        entry.numBytes = message.numBytes;
        std::copy (message.data, message.data + message.numBytes, entry.bytes.begin());
    } // the message is readable from here on

    handedOver.fetch_add (1, std::memory_order_release);
    return true;
}

bool MidiMessageBroadcaster::hasDeliveredAll() const noexcept
{
    return delivered.load (std::memory_order_acquire) == handedOver.load (std::memory_order_acquire);
}

bool MidiMessageBroadcaster::awaitDelivery (int timeoutMilliseconds)
{
    // After one wait in vain, a message thread that has delivered nothing since is taken to be
    // held up (a host may block it for the whole render): no more waiting until it moves again.
    if (gaveUpAtDelivered.has_value() && *gaveUpAtDelivered == delivered.load (std::memory_order_acquire))
        return hasDeliveredAll();

    gaveUpAtDelivered.reset();
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMilliseconds;

    while (!hasDeliveredAll())
    {
        const auto now = juce::Time::getMillisecondCounter();
        if (now >= deadline)
        {
            gaveUpAtDelivered = delivered.load (std::memory_order_acquire);
            return false;
        }

        deliveryDone.wait ((double) (deadline - now));
    }
    return true;
}

//==============================================================================
void MidiMessageBroadcaster::deliverPending()
{
    juce::Array<juce::MidiMessage> batch;
    juce::uint32 batchBlock = 0;

    for (;;)
    {
        const auto scope = fifo.read (1);
        if (scope.blockSize1 + scope.blockSize2 == 0)
            break;

        // Copied out before the slot is handed back to the audio thread (when scope ends).
        const auto entry = queue[(size_t) (scope.blockSize1 > 0 ? scope.startIndex1 : scope.startIndex2)];
        if (!batch.isEmpty() && entry.block != batchBlock)
        {
            deliverBatch (batch);
            batch.clearQuick();
        }

        batchBlock = entry.block;
        juce::MidiMessage message (entry.bytes.data(), entry.numBytes, (double) entry.samplePosition);
        batch.add (message);
    }

    deliverBatch (batch);
}

void MidiMessageBroadcaster::deliverBatch (const juce::Array<juce::MidiMessage>& messages)
{
    if (messages.isEmpty())
        return;

    notify ([&messages] (Listener& l)
            { l.handleMidiMessages (messages); });

    // Counted only once the listeners have acted, so whoever waits sees their effects.
    delivered.fetch_add ((juce::uint32) messages.size(), std::memory_order_release);
    deliveryDone.signal();
}

} // namespace chord_velvane
