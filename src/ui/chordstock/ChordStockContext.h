#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane
{
class ChordRecommendModeManager;
class ChordsetDataFocusManager;
class KeyScaleStateManager;
class MidiMessageBridge;
class RecordModeManager;
class StepDataFocusManager;
} // namespace chord_velvane

namespace chord_velvane::ui::simple
{

/** What the chord stock panel works on: the plug-in instance's objects and the editor's key
    and scale state and tooltip window. */
struct ChordStockContext
{
    ChordsetDataFocusManager& chordsetFocus;
    StepDataFocusManager& stepFocus;
    MidiMessageBridge& bridge;
    KeyScaleStateManager& keyScale;
    ChordRecommendModeManager& recommendMode;
    RecordModeManager& recordMode;
    juce::TooltipWindow& tooltips; // the editor's sticky tooltip window
};

} // namespace chord_velvane::ui::simple
