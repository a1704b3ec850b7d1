#include "engine/StepSequencer.h"

#include "engine/PageOrder.h"

#include <cmath>

namespace chord_velvane
{

namespace
{
    constexpr int stepsPerBar = 16;
    constexpr int lastNoteNumber = 127;

    // How far the host's position may stray from where the last block ended and still count as
    // playing on (hosts round their positions); further is a jump: a loop, a relocation.
    constexpr double continuityToleranceSamples = 64.0;
    constexpr double largestContinuityToleranceSteps = 0.25;

    int barCounterOf (juce::int64 stepIndex) noexcept
    {
        return (int) (stepIndex % stepsPerBar);
    }
} // namespace

StepSequencer::StepSequencer (const Parts& partsToUse)
    : parts (partsToUse)
{
    parts.bridge.setRecordingHooks (this);
}

//==============================================================================
void StepSequencer::restartFromTop() noexcept
{
    parts.timing.positionSteps = 0.0;
    parts.timing.barStartSteps = 0.0;
    parts.timing.pingPongBackward = false;
    lastStepIndex.reset();
    expectedNextPosition.reset();
}

void StepSequencer::forgetPosition() noexcept
{
    parts.timing.positionSteps = -1.0;
    parts.timing.barStartSteps = -1.0;
    parts.timing.pingPongBackward = false;
    lastStepIndex.reset();
    expectedNextPosition.reset();
}

void StepSequencer::followTransport (const juce::Optional<juce::AudioPlayHead::PositionInfo>& position)
{
    auto& state = parts.state;
    // Kept for hostPositionSteps, which advanceStep asks later for the position.
    hostPosition = position;

    if (position.hasValue())
    {
        const auto hostIsPlaying = position->getIsPlaying();

        // Only a change of the host's play state starts or stops the sequencer here; while the
        // state stays the same, the position is left to advanceStep.
        if (!state.isHostPlaying() && hostIsPlaying)
        {
            state.setPlayRequested (true);
            state.start();
            state.resetPositions();
            restartFromTop();
        }
        else if (state.isHostPlaying() && !hostIsPlaying)
        {
            state.stop();
            forgetPosition();
        }

        // Must follow the two tests above, which compare the new value with the previous one.
        state.setHostPlaying (hostIsPlaying);

        // A tempo that is not a number or negative would leave the clock unusable for good.
        if (const auto bpm = position->getBpm(); bpm.hasValue() && std::isfinite (*bpm) && *bpm >= 0.0)
            parts.timing.tempoBpm = *bpm;
    }
    else if (state.isHostPlaying())
    {
        // A host that stops reporting a position counts as stopped, but the sequencer is not
        // stopped here: if play is still requested it carries on, counting its own blocks.
        state.setHostPlaying (false);
    }

    if (state.isHostPlaying())
        return;

    if (state.isPlayRequested() && !state.isPlaying())
    {
        state.start();
        state.resetPositions();
        restartFromTop();
    }
    else if (!state.isPlayRequested() && state.isPlaying())
    {
        state.stop();
        forgetPosition();
    }
}

//==============================================================================
std::optional<double> StepSequencer::hostPositionSteps() const noexcept
{
    if (!parts.state.isHostPlaying() || !hostPosition.hasValue())
        return {};

    const auto quarterNotes = hostPosition->getPpqPosition();
    // An empty result makes advanceStep fall back on its own clock. The bar start only has to be
    // reported; its value is not used.
    if (!quarterNotes.hasValue() || !hostPosition->getPpqPositionOfLastBarStart().hasValue() || !std::isfinite (*quarterNotes))
        return {};

    // Four steps to a quarter note: quarter-note position 2.5 is step position 10.
    return *quarterNotes * 4.0;
}

void StepSequencer::beginBlock (const BlockClock& clock)
{
    blockStartElapsed = parts.timing.elapsedSteps;
    pendingStepSample = BlockClock::never;

    if (!parts.state.isPlaying())
        return;

    // The host's position when it reports one; else the sequencer's own clock runs on.
    const auto hostSteps = hostPositionSteps();
    const auto position = hostSteps.has_value() ? *hostSteps : parts.timing.positionSteps;
    const auto tolerance = juce::jmin (largestContinuityToleranceSteps, continuityToleranceSamples * clock.stepsPerSample);
    const auto continues = expectedNextPosition.has_value() && std::abs (position - *expectedNextPosition) <= tolerance;

    blockStartPosition = position;
    parts.timing.positionSteps = position;
    findFirstStep (position, continues, clock);
}

void StepSequencer::findFirstStep (double position, bool continuesLastBlock, const BlockClock& clock) noexcept
{
    if (!std::isfinite (position))
        return;

    // After a start or a jump the step under the play head sounds at once, unless it is the
    // step already sounding (a jump within the step).
    const auto underPlayHead = (juce::int64) std::floor (position + 1.0e-9);
    if (!continuesLastBlock && underPlayHead != lastStepIndex)
    {
        pendingStepIndex = underPlayHead;
        pendingStepSample = 0;
        return;
    }

    pendingStepIndex = lastStepIndex.has_value() && continuesLastBlock ? *lastStepIndex + 1 : underPlayHead + 1;
    pendingStepSample = clock.sampleAt ((double) pendingStepIndex - position);
}

void StepSequencer::moveClockTo (int sample, const BlockClock& clock) noexcept
{
    const auto stepsIn = clock.stepsAt (sample);
    parts.timing.elapsedSteps = blockStartElapsed + stepsIn;

    if (parts.state.isPlaying() && blockStartPosition >= 0.0)
        parts.timing.positionSteps = blockStartPosition + stepsIn;
}

void StepSequencer::startStepsDueBy (int sample, juce::MidiBuffer& midi, const BlockClock& clock)
{
    while (pendingStepSample <= sample && parts.state.isPlaying())
    {
        const auto stepSample = pendingStepSample;
        const auto stepIndex = pendingStepIndex;

        // Before the song's start (a host's count-in) no step plays.
        if (stepIndex >= 0)
            startStep (stepIndex, stepSample, midi, clock);

        lastStepIndex = stepIndex;
        pendingStepIndex = stepIndex + 1;
        pendingStepSample = clock.sampleAt ((double) pendingStepIndex - blockStartPosition);
        if (pendingStepSample <= stepSample)
            pendingStepSample = stepSample + 1; // never two steps on one sample
    }
}

void StepSequencer::endBlock (const BlockClock& clock) noexcept
{
    moveClockTo (clock.numSamples, clock);

    if (parts.state.isPlaying() && blockStartPosition >= 0.0)
        expectedNextPosition = parts.timing.positionSteps;
    else
        expectedNextPosition.reset();
}

//==============================================================================
int StepSequencer::stepIndexFor (int counter, const RunningDirectionModeManager::Setting& direction) const noexcept
{
    // With switchBack on, the ping-pong flag flips the chosen direction, so reverse together with
    // a backward pass runs forwards again.
    const auto backwards = direction.switchBack ? (direction.reverse != parts.timing.pingPongBackward)
                                                : direction.reverse;
    const auto& order = RunningDirectionModeManager::getOrder (direction.direction);
    // Backwards mirrors the index into the same order table: counter 3 reads entry 12.
    return order[(std::size_t) (backwards ? stepsPerBar - 1 - counter : counter)];
}

void StepSequencer::startStep (juce::int64 stepIndex, int sample, juce::MidiBuffer& midi, const BlockClock& clock)
{
    auto& state = parts.state;
    auto& timing = parts.timing;

    const auto counter = barCounterOf (stepIndex);
    const auto position = (double) stepIndex;

    // A host that jumps back (a loop, a relocation) starts a new bar as well, or the pages
    // would stop advancing until the position caught up with the old bar again.
    const auto newBar = position - timing.barStartSteps >= stepsPerBar || position < timing.barStartSteps;
    if (newBar)
        timing.barStartSteps = position - counter;

    const auto& sequence = parts.sequence.acquireLatest();
    const auto pageCount = juce::jlimit (1, PlaybackSequenceSnapshot::maxPages, (int) sequence.pageCount);
    const auto previousPage = state.getPlayingPage();

    // Read once, so that a button pressed meanwhile cannot give this step a page order and a
    // step order that disagree.
    const auto direction = parts.direction.getSetting();

    // Right after a start (no page played yet) the order begins at its first entry.
    const auto advance = newBar && previousPage >= 0 ? 1 : 0;
    const auto order = PageOrder::next (state.getPageOrderPosition(), previousPage, pageCount,
                                        direction.reverse, direction.switchBack, advance, timing.pingPongBackward);
    timing.pingPongBackward = order.backward;

    const auto step = stepIndexFor (counter, direction);
    state.setPositions (counter, step, order.position, order.page);

    if (PlaybackSequenceSnapshot::isValidPosition (order.page, step))
        startStepNotes (sequence.getStep (order.page, step), sample, midi, clock);

    bindPendingRecordings (order.page, step);
}

void StepSequencer::startStepNotes (const PlaybackSequenceSnapshot::Step& step, int sample, juce::MidiBuffer& midi,
                                    const BlockClock& clock)
{
    const auto noteCount = juce::jlimit (0, PlaybackSequenceSnapshot::maxNotesPerStep, (int) step.noteCount);

    for (int i = 0; i < noteCount; ++i)
    {
        const auto& note = step.notes[(std::size_t) i];
        parts.bridge.startNote (sample, midi, clock,
                                { parts.sequenceSource, plainNoteKind, note.noteNumber, note.velocity,
                                  (double) juce::jmax (0, (int) note.gateLength), 0.0 });
    }
}

//==============================================================================
void StepSequencer::bindPendingRecordings (int page, int step)
{
    for (int noteNumber = 0; noteNumber <= lastNoteNumber; ++noteNumber)
    {
        auto& slot = parts.recordSlots[(std::size_t) noteNumber];
        // A bound slot keeps its step, so a note held over several steps is recorded where it
        // began.
        if (!slot.active || slot.isBound())
            continue;

        slot.page = page;
        slot.step = step;

        // The key was released before any step came. Start 10.7 and end 10.9 give a length of 0.2,
        // and the slot is free again.
        if (slot.end >= 0.0)
            finishRecording (slot, noteNumber, slot.end - slot.start);
    }
}

void StepSequencer::chordTriggerStarted (const ScheduledNote& note)
{
    auto& state = parts.state;
    auto& timing = parts.timing;

    if (!state.isRecording() || note.noteNumber < 0 || note.noteNumber > lastNoteNumber)
        return;

    auto& slot = parts.recordSlots[(std::size_t) note.noteNumber];
    const auto velocity = juce::jmin (note.velocity & 0xff, 127);
    const auto unboundSlot = RecordSlot { true, velocity, -1, -1, timing.elapsedSteps, -1.0 };

    if (!state.isPlaying())
    {
        // The sequencer starts in the next block; the note goes into the first step played.
        state.setPlayRequested (true);
        slot = unboundSlot;
    }

    if (state.isPlaying() && timing.positionSteps >= 0.0)
    {
        // Played in the first half of a step it belongs to that step, later to the next one.
        const auto fraction = timing.positionSteps - std::floor (timing.positionSteps);
        if (fraction <= 0.5 && state.getPlayingStep() >= 0)
            slot = { true, velocity, state.getPlayingStep(), state.getPlayingPage(), timing.elapsedSteps, -1.0 };
        else
            slot = unboundSlot;
    }
}

void StepSequencer::soundingNoteEnded (int noteNumber)
{
    if (noteNumber < 0 || noteNumber > lastNoteNumber)
        return;

    auto& slot = parts.recordSlots[(std::size_t) noteNumber];
    if (!slot.active)
        return;

    // Both ends are read from elapsedSteps rather than positionSteps, so a jump of the host does
    // not enter the length. An unbound slot stays active with its end noted, and
    // bindPendingRecordings finishes it.
    if (slot.isBound())
        finishRecording (slot, noteNumber, parts.timing.elapsedSteps - slot.start);
    else
        slot.end = parts.timing.elapsedSteps;
}

void StepSequencer::finishRecording (RecordSlot& slot, int noteNumber, double lengthSteps) noexcept
{
    parts.recordedNotes.post (slot.page, slot.step, noteNumber, slot.velocity, lengthSteps);
    slot.clear();
}

//==============================================================================
void StepSequencer::cleanUpAfterStop (juce::MidiBuffer& midi, bool wasPlaying)
{
    if (!wasPlaying || parts.state.isPlaying())
        return;

    parts.bridge.endNotesOf (parts.sequenceSource, 0, midi);

    for (auto& slot : parts.recordSlots)
        if (slot.active && !slot.isBound())
            slot.clear();
}

} // namespace chord_velvane
