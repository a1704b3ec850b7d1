#pragma once

#include "recommend/ChordRecommendModeManager.h"

#include <atomic>

namespace chord_velvane
{

/** Whether chord-stock recording is on: while it is, every chord chosen in a Performance pane is
    also written into the chord stock. Any change of the recommendation mode turns it off. */
class RecordModeManager : public Observable<RecordModeManager>
    , private ChordRecommendModeManager::Listener
{
public:
    struct Listener : ListenerInterface
    {
        virtual void recordModeChanged (bool /*isRecording*/) {}
    };

    explicit RecordModeManager (ChordRecommendModeManager& modeManager);
    ~RecordModeManager() override;

    bool isRecording() const noexcept { return recording.load(); }

    /** Turns recording on or off and tells the listeners; the current state again is ignored. */
    void setRecording (bool shouldRecord);

private:
    void recommendModeChanged (int newMode) override;
    void storeAndNotify (bool isOn);

    ChordRecommendModeManager& modeManager;
    std::atomic<bool> recording { false };

    JUCE_DECLARE_NON_COPYABLE (RecordModeManager)
};

} // namespace chord_velvane
