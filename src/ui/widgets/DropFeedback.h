#pragma once

#include "model/editing/StepDataDroppableComponent.h"

namespace chord_velvane::ui::simple
{

/** The tooltip shown while chords are dragged over a drop target: what the drop would do
    (queryDrop's answer) and what is dragged ("Paste: Cmaj7", "Move: StepDatas",
    "Paste or Move: Empty ChordData"). itemKind names the dragged class ("ChordData",
    "StepData"). */
juce::String dropFeedbackText (int dropKind, const StepDataList& draggedItems, const juce::String& itemKind);

} // namespace chord_velvane::ui::simple
