#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane
{
class MidiMessageBridge;
class RunningDirectionModeManager;
class SequenceDataFocusManager;
class SequenceDataList;
class SequenceDataSelector;
class SequenceStateManager;
class StepDataFocusManager;
} // namespace chord_velvane

namespace chord_velvane::ui::simple
{

/** What the sequence panel works on: the plug-in instance's objects and the editor's tooltip
    window. */
struct SequenceContext
{
    SequenceDataList& library;
    SequenceDataSelector& selector;
    SequenceDataFocusManager& sequenceFocus;
    StepDataFocusManager& stepFocus;
    SequenceStateManager& state;
    RunningDirectionModeManager& direction;
    MidiMessageBridge& bridge;
    juce::TooltipWindow& tooltips; // the editor's sticky tooltip window
};

} // namespace chord_velvane::ui::simple
