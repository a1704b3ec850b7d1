#pragma once

#include "recommend/ChordRecommendModeManager.h"

#include <atomic>

namespace chord_velvane
{

/** Whether chord-stock recording is on: while it is, every chord chosen in a Performance pane is
    also written into the chord stock. Any change of the recommendation mode turns it off. */
class RecordModeManager : private ChordRecommendModeManager::Listener
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void recordModeChanged (bool /*isRecording*/) {}
    };

    explicit RecordModeManager (ChordRecommendModeManager& modeManager);
    ~RecordModeManager() override;

    bool isRecording() const noexcept { return recording.load(); }

    /** Turns recording on or off and tells the listeners; the current state again is ignored. */
    void setRecording (bool shouldRecord);

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

private:
    void recommendModeChanged (int newMode) override;
    void storeAndNotify (bool isOn);

    ChordRecommendModeManager& modeManager;
    std::atomic<bool> recording { false };
    ListenerArray<Listener, juce::CriticalSection> listeners;

    JUCE_DECLARE_NON_COPYABLE (RecordModeManager)
};

} // namespace chord_velvane
