/*
 * Runs a 16-step page sequencer one audio block at a time. followTransport decides whether it runs
 * and at what tempo, advanceStep moves positionSteps and acts when that lands on a different step,
 * and cleanUpAfterStop ends its notes once a run is over. A live recording sits in a slot chosen
 * by note number: chordTriggerStarted fills it, bindPendingRecordings gives it a step if it has
 * none, and it is finished as soon as both its step and its end are known. Finished recordings
 * wait in a fixed array until postFinishedRecordings passes them on.
 */
#include "engine/StepSequencer.h"

#include "engine/PageOrder.h"

#include <cmath>

namespace chord_velvane
{

namespace
{
    constexpr int stepsPerBar = 16;
    constexpr int lastNoteNumber = 127;
}

StepSequencer::StepSequencer (const Parts& partsToUse)
    : parts (partsToUse)
{
}

//==============================================================================
void StepSequencer::restartFromTop() noexcept
{
    // With the bar start at 0 as well, the first bar is not taken for a new one until the position
    // reaches 16.
    parts.timing.positionSteps = 0.0;
    parts.timing.barStartSteps = 0.0;
    parts.timing.pingPongBackward = false;
}

void StepSequencer::forgetPosition() noexcept
{
    // A negative position means there is none: chordTriggerStarted then ties a note to no step,
    // instead of using the place where the last run ended.
    parts.timing.positionSteps = -1.0;
    parts.timing.barStartSteps = -1.0;
    parts.timing.pingPongBackward = false;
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

void StepSequencer::advanceStep (juce::MidiBuffer& midi, double blockSteps, NewSoundingNotes& newSoundingNotes)
{
    auto& state = parts.state;
    auto& timing = parts.timing;

    if (!state.isPlaying())
        return;

    const auto hostSteps = hostPositionSteps();
    // The host's position replaces the old one outright, so jumps are followed at once; without it
    // the position grows by the length of the block.
    timing.positionSteps = hostSteps.has_value() ? *hostSteps : timing.positionSteps + blockSteps;

    const auto position = timing.positionSteps;
    // Written as a negation so that NaN is turned away too. Negative positions play nothing and
    // never reach the index arithmetic below.
    if (!(position >= 0.0))
        return;

    // The remainder is taken before the cast, so a very long position cannot overflow the int.
    // Position 37.6 gives floor 37 and counter 5.
    const auto counter = (int) std::fmod (std::floor (position), (double) stepsPerBar);
    // Several blocks usually fall within one step; setPositions below stores the counter, so the
    // step's notes start only in the first of them.
    if (counter == state.getStepCounter())
        return;

    // A host that jumps back (a loop, a relocation) starts a new bar as well, or the pages
    // would stop advancing until the position caught up with the old bar again.
    const auto newBar = position - timing.barStartSteps >= stepsPerBar || position < timing.barStartSteps;
    // Rounds down to a multiple of 16, so position 37.6 gives bar start 32 even when the bar was
    // entered midway.
    if (newBar)
        timing.barStartSteps = juce::jmax (0.0, position - std::fmod (position, (double) stepsPerBar));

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
    // Has to be stored before stepIndexFor reads it, so that the steps turn round in the same bar
    // as the pages.
    timing.pingPongBackward = order.backward;

    const auto step = stepIndexFor (counter, direction);
    state.setPositions (counter, step, order.position, order.page);

    if (PlaybackSequenceSnapshot::isValidPosition (order.page, step))
        startStepNotes (sequence.getStep (order.page, step), midi, newSoundingNotes);

    // Runs for steps without notes as well, since a waiting recording belongs to the next step
    // reached, whatever that step holds.
    bindPendingRecordings (order.page, step);
}

void StepSequencer::startStepNotes (const PlaybackSequenceSnapshot::Step& step, juce::MidiBuffer& midi,
                                    NewSoundingNotes& newSoundingNotes)
{
    // The clamp keeps the loop inside the notes array whatever count the snapshot carries.
    const auto noteCount = juce::jlimit (0, PlaybackSequenceSnapshot::maxNotesPerStep, (int) step.noteCount);
    if (noteCount == 0)
        return;

    const juce::SpinLock::ScopedLockType lock (parts.notes.lock);

    for (int i = 0; i < noteCount; ++i)
    {
        const auto& note = step.notes[(std::size_t) i];
        // The source tag is what lets cleanUpAfterStop tell these notes from those started
        // elsewhere.
        MidiMessageBridge::startNote (parts.notes, midi,
                                      { parts.sequenceSource, plainNoteKind, note.noteNumber, (double) note.gateLength },
                                      note.velocity, newSoundingNotes);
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

    // The note number is used as the slot index below, so the range check has to come first.
    if (!state.isRecording() || note.noteNumber < 0 || note.noteNumber > lastNoteNumber)
        return;

    auto& slot = parts.recordSlots[(std::size_t) note.noteNumber];
    const auto velocity = juce::jmin (note.velocity & 0xff, 127);
    // Step and page -1 mean not bound yet, and end -1.0 means still held.
    const auto unboundSlot = RecordSlot { true, velocity, -1, -1, timing.elapsedSteps, -1.0 };

    if (!state.isPlaying())
    {
        // The sequencer starts in the next block; the note goes into the first step played.
        state.setPlayRequested (true);
        // After a stop the position is -1, so the block below leaves this slot as it is.
        slot = unboundSlot;
    }

    if (timing.positionSteps >= 0.0)
    {
        // Played in the first half of a step it belongs to that step, later to the next one.
        const auto fraction = timing.positionSteps - std::floor (timing.positionSteps);
        // At position 6.3 the note joins the step now playing; at 6.7 it stays unbound until
        // advanceStep reaches another step.
        if (fraction <= 0.5)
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
    // The array has a fixed size, so nothing is allocated here; once it is full a recording is
    // dropped, yet its slot is still freed.
    if (numFinishedRecordings < (int) finishedRecordings.size())
        finishedRecordings[(std::size_t) numFinishedRecordings++] = { slot.page, slot.step, noteNumber, slot.velocity, lengthSteps };

    slot.clear();
}

void StepSequencer::postFinishedRecordings()
{
    for (int i = 0; i < numFinishedRecordings; ++i)
    {
        const auto& r = finishedRecordings[(std::size_t) i];
        parts.recordedNotes.post (r.page, r.step, r.noteNumber, r.velocity, r.lengthSteps);
    }

    numFinishedRecordings = 0;
}

//==============================================================================
void StepSequencer::cleanUpAfterStop (juce::MidiBuffer& midi, bool wasPlaying)
{
    // wasPlaying is the play state from before the change, so the work is done once, on the way
    // from playing to stopped.
    if (!wasPlaying || parts.state.isPlaying())
        return;

    {
        const juce::SpinLock::ScopedLockType lock (parts.notes.lock);
        auto& sounding = parts.notes.sounding;

        // Counts down so that removing an entry does not shift those still to be visited.
        for (int i = sounding.size(); --i >= 0;)
        {
            if (sounding.getReference (i).source != parts.sequenceSource)
                continue;

            midi.addEvent (MidiMessageBridge::makeNoteOff (sounding.getReference (i).noteNumber),
                           MidiMessageBridge::noteOffSamplePosition);
            sounding.remove (i);
        }
    }

    // Left in place, an unbound slot would be bound to the first step of the next run. Bound ones
    // stay, because soundingNoteEnded can still finish them.
    for (auto& slot : parts.recordSlots)
        if (slot.active && !slot.isBound())
            slot.clear();
}

} // namespace chord_velvane
