/*
 * Fixes the gate length before queueing, so the message thread pops finished values and passes
 * each to the writer, or drops them while none is set.
 */
#include "engine/RecordedNotePoster.h"

#include <cmath>

namespace chord_velvane
{

int RecordedNotePoster::gateLengthFor (double lengthSteps) noexcept
{
    if (!std::isfinite (lengthSteps))
        return shortestGateLength;

    // Limiting before the cast keeps huge lengths within int range: 1e12 gives 32, 0.2 gives 1 and
    // 2.5 gives 3.
    const auto rounded = std::round (juce::jlimit ((double) shortestGateLength, (double) longestGateLength, lengthSteps));
    return juce::jlimit (shortestGateLength, longestGateLength, (int) rounded);
}

void RecordedNotePoster::post (int page, int step, int noteNumber, int velocity, double lengthSteps) noexcept
{
    queue.push ({ page, step, noteNumber, velocity, gateLengthFor (lengthSteps) });
}

void RecordedNotePoster::deliverPending()
{
    queue.popAll ([this] (const RecordedNote& note)
                  {
        if (writer != nullptr)
            writer->writeRecordedNote (note.page, note.step, note.noteNumber, note.velocity, note.gateLength); });
}

} // namespace chord_velvane
