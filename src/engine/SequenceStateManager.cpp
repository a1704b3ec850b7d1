/*
 * Keeps the transport state in separate atomics that the setters overwrite without calling a
 * listener. deliverChanges later compares them with the values last heard and notifies about the
 * differences. Toggling recording delivers at once, which also passes on other changes still
 * waiting.
 */
#include "engine/SequenceStateManager.h"

namespace chord_velvane
{

void SequenceStateManager::setHostPlaying (bool shouldBePlaying) noexcept
{
    hostPlaying = shouldBePlaying;
}

void SequenceStateManager::setPlayRequested (bool shouldPlay) noexcept
{
    playRequested = shouldPlay;
}

void SequenceStateManager::start() noexcept
{
    playing = true;
}

void SequenceStateManager::stop() noexcept
{
    playRequested = false;
    playing = false;
    resetPositions();
}

void SequenceStateManager::resetPositions() noexcept
{
    stepCounter = -1;
    playingStep = -1;
    pageOrderPosition = -1;
    // No page order contains -1, so PageOrder::next restarts from its first entry.
    playingPage = -1;
}

void SequenceStateManager::setPositions (int counter, int step, int orderPosition, int page) noexcept
{
    stepCounter = counter;
    playingStep = step;
    pageOrderPosition = orderPosition;
    playingPage = page;
}

void SequenceStateManager::toggleRecording()
{
    recording = !recording.load();
    deliverChanges();
}

//==============================================================================
void SequenceStateManager::deliverChanges()
{
    const Heard now { hostPlaying.load(), playing.load(), recording.load(),
                      stepCounter.load(), playingStep.load(), playingPage.load() };
    // Updated before any listener runs, so a listener that calls deliverChanges again does not
    // hear the same change twice.
    const auto before = std::exchange (heard, now);

    if (now.hostPlaying != before.hostPlaying)
        notify ([&] (Listener& l) { l.hostPlayingChanged (now.hostPlaying); });
    if (now.playing != before.playing)
        notify ([&] (Listener& l) { l.playingChanged (now.playing); });
    if (now.recording != before.recording)
        notify ([&] (Listener& l) { l.recordingChanged (now.recording); });
    if (now.stepCounter != before.stepCounter)
        notify ([&] (Listener& l) { l.stepCounterChanged (now.stepCounter); });
    // A page change alone counts too: moving from step 0 of page 0 to step 0 of page 1 notifies,
    // though only the step is passed.
    if (now.playingStep != before.playingStep || now.playingPage != before.playingPage)
        notify ([&] (Listener& l) { l.playingStepChanged (now.playingStep); });
}

} // namespace chord_velvane
