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
    Listeners are always called on the message thread: every notification is posted, whichever
    thread caused it, so the audio thread never calls a listener. */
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

    SequenceStateManager();
    ~SequenceStateManager();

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

    void setHostPlaying (bool);
    void setPlayRequested (bool) noexcept;
    void toggleRecording();
    void start();
    void stop();
    void resetPositions();
    void setPositions (int counter, int step, int orderPosition, int page);

private:
    template <typename Callback>
    void post (Callback&& callback);

    std::atomic<bool> hostPlaying { false };
    std::atomic<bool> playRequested { false };
    std::atomic<bool> playing { false };
    std::atomic<bool> recording { false };
    std::atomic<std::int32_t> stepCounter { -1 };
    std::atomic<std::int32_t> playingStep { -1 };
    std::atomic<std::int32_t> pageOrderPosition { 0 };
    std::atomic<std::int32_t> playingPage { -1 };
    juce::Value soundOn { juce::var (true) };

    JUCE_DECLARE_WEAK_REFERENCEABLE (SequenceStateManager)
    JUCE_DECLARE_NON_COPYABLE (SequenceStateManager)
};

} // namespace chord_velvane
