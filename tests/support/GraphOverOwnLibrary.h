#pragma once

#include "plugin/InstanceGraph.h"

namespace chord_velvane::test
{

/** One plug-in instance's object graph over its own small library (not the process-wide one),
    with short names for the editing objects most tests use. */
struct GraphOverOwnLibrary
{
    SequenceDataList sequenceList;
    ChordsetArrayData chordsetArray;
    InstanceGraph graph { sequenceList, chordsetArray };

    std::shared_ptr<juce::UndoManager>& undoManager = graph.undoManager;
    SequenceDataFocusManager& sequenceFocus = graph.sequenceDataFocusManager;
    ChordsetDataFocusManager& chordsetFocus = graph.chordsetDataFocusManager;
    StepDataFocusManager& stepFocus = graph.stepDataFocusManager;
};

} // namespace chord_velvane::test
