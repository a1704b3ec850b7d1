#pragma once

#include "common/Observable.h"

#include <juce_data_structures/juce_data_structures.h>
#include <juce_events/juce_events.h>

#include <atomic>
#include <cstdint>

namespace chord_velvane
{

/** The sequencer's transport flags and playing position, shared by the two threads.

    The audio thread writes the flags and positions; the message thread writes playRequested
    and recording (from the editor) and reads the rest. Everything is atomic, no lock is taken.
    Listeners are always called on the message thread, from deliverChanges, which compares what
    the atomics hold now with what the listeners last heard: the audio thread only stores
    values, it never posts or calls a listener. */
class SequenceStateManager : public Observable<SequenceStateManager>
{
public:
    struct Listener : ListenerInterface
    {
        virtual void hostPlayingChanged (bool) {}
        virtual void playingChanged (bool) {}
        virtual void recordingChanged (bool) {}
        virtual void stepCounterChanged (int) {}
        virtual void playingStepChanged (int) {}
    };

    SequenceStateManager() = default;

    bool isHostPlaying() const noexcept { return hostPlaying.load(); }
    bool isPlayRequested() const noexcept { return playRequested.load(); }
    bool isPlaying() const noexcept { return playing.load(); }
    bool isRecording() const noexcept { return recording.load(); }
    int getStepCounter() const noexcept { return stepCounter.load(); }
    int getPlayingStep() const noexcept { return playingStep.load(); }
    int getPageOrderPosition() const noexcept { return pageOrderPosition.load(); }
    int getPlayingPage() const noexcept { return playingPage.load(); }

    /** The preview synthesiser sounds only while this holds true; the SOUND button edits it. */
    juce::Value& getSoundOnValue() noexcept { return soundOn; }

    // Either thread; the listeners hear of the change at the next deliverChanges
    void setHostPlaying (bool) noexcept;
    void setPlayRequested (bool) noexcept;
    void start() noexcept;
    void stop() noexcept;
    void resetPositions() noexcept;
    void setPositions (int counter, int step, int orderPosition, int page) noexcept;

    /** Message thread: inverts `recording` and tells the listeners at once. */
    void toggleRecording();

    /** Message thread: tells the listeners what changed since they last heard, in the order of
        the listener's callbacks. Changes that came and went in between are not replayed: the
        listeners show the state, not its history. */
    void deliverChanges();

private:
    struct Heard
    {
        bool hostPlaying = false, playing = false, recording = false;
        int stepCounter = -1, playingStep = -1, playingPage = -1;
    };

    std::atomic<bool> hostPlaying { false };
    std::atomic<bool> playRequested { false };
    std::atomic<bool> playing { false };
    std::atomic<bool> recording { false };
    std::atomic<std::int32_t> stepCounter { -1 };
    std::atomic<std::int32_t> playingStep { -1 };
    std::atomic<std::int32_t> pageOrderPosition { 0 };
    std::atomic<std::int32_t> playingPage { -1 };
    juce::Value soundOn { juce::var (true) };
    Heard heard; // message thread only

    JUCE_DECLARE_NON_COPYABLE (SequenceStateManager)
};

} // namespace chord_velvane
