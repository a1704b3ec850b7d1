#pragma once

#include "controller/MainController.h"
#include "model/focus/ChordsetDataFocusManager.h"
#include "model/focus/SequenceDataFocusManager.h"
#include "model/focus/StepClipboard.h"
#include "model/focus/StepDataFocusManager.h"
#include "recommend/ChordRecommendFilterManager.h"
#include "recommend/ChordRecommendModeManager.h"
#include "recommend/PageStateManager.h"
#include "recommend/PerformanceModeRecommendManager.h"
#include "storage/UserSettingsFile.h"

#include <array>
#include <memory>

namespace chord_velvane
{
class KestrixVelvanePluginAudioProcessor;
}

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

    // The recommendation panels and the top bar
    MainController& mainController;
    ChordRecommendFilterManager& chordRecommendFilterManager;
    PerformanceModeRecommendManager& performanceModeRecommendManager;
    PageStateManager& pageStateManager;
    std::array<PageStateManager*, 2> pmPageStateManagers;
    ChordsetArrayData& chordsetArrayData;
    ChordsetDataSelector& chordsetDataSelector;
    ChordsetDataFocusManager& chordsetDataFocusManager;
    SequenceDataFocusManager& sequenceDataFocusManager;
    juce::Value& previewSoundOn;

    /** The context of a plug-in instance, with the window size stored in `userSettings`. */
    static EditorContext forInstance (KestrixVelvanePluginAudioProcessor&, UserSettingsFile userSettings);
};

} // namespace chord_velvane::ui::simple
