/*
 * Converts a held length into a gate length on the calling thread, then queues a message that
 * gives the note to the writer. The queued call holds only plain values and a weak reference, so
 * it can outlive the poster.
 */
#include "engine/RecordedNotePoster.h"

#include <cmath>

namespace chord_velvane
{

RecordedNotePoster::RecordedNotePoster()
{
    // Creates the weak-reference master now, so posting from the audio thread never allocates it.
    juce::WeakReference<RecordedNotePoster> warmUp (this);
}

RecordedNotePoster::~RecordedNotePoster()
{
    masterReference.clear();
}

int RecordedNotePoster::gateLengthFor (double lengthSteps) noexcept
{
    // NaN and infinities become 1, as converting them to int would be undefined.
    if (!std::isfinite (lengthSteps))
        return shortestGateLength;

    // Limiting first keeps the value within int range: 0.2 gives 1, 2.5 gives 3, 40 gives 32.
    const auto rounded = std::round (juce::jlimit ((double) shortestGateLength, (double) longestGateLength, lengthSteps));
    return juce::jlimit (shortestGateLength, longestGateLength, (int) rounded);
}

void RecordedNotePoster::post (int page, int step, int noteNumber, int velocity, double lengthSteps)
{
    const auto gateLength = gateLengthFor (lengthSteps);
    juce::WeakReference<RecordedNotePoster> target (this);

    juce::MessageManager::callAsync ([target, page, step, noteNumber, velocity, gateLength]
                                     {
        // The writer is looked up on delivery, so a note already queued goes to whichever writer
        // is set by then.
        if (auto* poster = target.get())
            if (poster->writer != nullptr)
                poster->writer->writeRecordedNote (page, step, noteNumber, velocity, gateLength); });
}

} // namespace chord_velvane
