/*
 * Stores transport flags and positions in atomics first, then posts the matching listener calls to
 * the message thread. Readers of the getters can therefore see a new state before listeners hear
 * of it. Each change posts one message, which may carry several callbacks in a fixed order.
 */
#include "engine/SequenceStateManager.h"

namespace chord_velvane
{

SequenceStateManager::SequenceStateManager()
{
    // Creates the weak-reference master now, so posting from the audio thread never allocates it.
    juce::WeakReference<SequenceStateManager> warmUp (this);
}

SequenceStateManager::~SequenceStateManager()
{
    masterReference.clear();
}

// Callbacks capture their values when posted, so listeners receive the state of that moment even
// if the atomics have moved on. A message delivered after the manager is gone does nothing.
template <typename Callback>
void SequenceStateManager::post (Callback&& callback)
{
    juce::WeakReference<SequenceStateManager> target (this);
    juce::MessageManager::callAsync ([target, callback = std::forward<Callback> (callback)]
                                     {
        if (auto* manager = target.get())
            manager->notify ([&] (Listener& l) { callback (l); }); });
}

//==============================================================================
void SequenceStateManager::setHostPlaying (bool shouldBePlaying)
{
    // The exchange stores the value and returns the old one in a single step, so repeating the
    // same state posts nothing.
    if (hostPlaying.exchange (shouldBePlaying) == shouldBePlaying)
        return;

    post ([shouldBePlaying] (Listener& l)
          { l.hostPlayingChanged (shouldBePlaying); });
}

void SequenceStateManager::setPlayRequested (bool shouldPlay) noexcept
{
    playRequested = shouldPlay;
}

void SequenceStateManager::toggleRecording()
{
    const auto nowRecording = !recording.load();
    recording = nowRecording;
    post ([nowRecording] (Listener& l)
          { l.recordingChanged (nowRecording); });
}

void SequenceStateManager::start()
{
    // Only the call that turns playing on notifies; further calls while playing return here.
    if (playing.exchange (true))
        return;

    post ([] (Listener& l)
          { l.playingChanged (true); });
}

// Also withdraws the play request. Unlike start, it posts even when playback had already stopped.
void SequenceStateManager::stop()
{
    playRequested = false;
    playing = false;
    stepCounter = -1;
    playingStep = -1;
    pageOrderPosition = -1;
    playingPage = -1;

    post ([] (Listener& l)
          {
        l.playingChanged (false);
        l.stepCounterChanged (-1);
        l.playingStepChanged (-1); });
}

// Clears the positions as stop does but leaves playing and playRequested untouched.
void SequenceStateManager::resetPositions()
{
    stepCounter = -1;
    playingStep = -1;
    pageOrderPosition = -1;
    playingPage = -1;

    post ([] (Listener& l)
          {
        l.stepCounterChanged (-1);
        l.playingStepChanged (-1); });
}

// The four values are separate atomics, so another thread may read a mix of old and new ones.
// Order position and page have no callback; they are available through the getters only.
void SequenceStateManager::setPositions (int counter, int step, int orderPosition, int page)
{
    stepCounter = counter;
    playingStep = step;
    pageOrderPosition = orderPosition;
    playingPage = page;

    post ([counter, step] (Listener& l)
          {
        l.stepCounterChanged (counter);
        l.playingStepChanged (step); });
}

} // namespace chord_velvane
