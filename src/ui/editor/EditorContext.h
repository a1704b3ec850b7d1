#pragma once

#include "model/focus/StepClipboard.h"
#include "model/focus/StepDataFocusManager.h"
#include "recommend/ChordRecommendModeManager.h"
#include "storage/UserSettingsFile.h"

#include <memory>

namespace chord_velvane::ui::simple
{

/** What the editor and its areas use of the plug-in instance, as references into the
    instance's objects (which outlive the editor), plus where the window size is stored. */
struct EditorContext
{
    std::shared_ptr<juce::UndoManager> undoManager;
    StepClipboard& stepClipboard;
    StepDataFocusManager& stepDataFocusManager;
    ChordRecommendModeManager& chordRecommendModeManager;
    UserSettingsFile userSettings;
};

} // namespace chord_velvane::ui::simple
