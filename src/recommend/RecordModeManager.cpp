#include "recommend/RecordModeManager.h"

namespace chord_velvane
{

RecordModeManager::RecordModeManager (ChordRecommendModeManager& modeManagerToUse)
    : modeManager (modeManagerToUse)
{
    modeManager.addListener (this);
}

RecordModeManager::~RecordModeManager()
{
    modeManager.removeListener (this);
}

void RecordModeManager::setRecording (bool shouldRecord)
{
    if (shouldRecord != recording.load())
        storeAndNotify (shouldRecord);
}

void RecordModeManager::recommendModeChanged (int)
{
    // Always announced, so that the record button shows "off" after every mode switch.
    storeAndNotify (false);
}

void RecordModeManager::storeAndNotify (bool isOn)
{
    recording.store (isOn);
    notify ([isOn] (Listener& l)
            { l.recordModeChanged (isOn); });
}

} // namespace chord_velvane
