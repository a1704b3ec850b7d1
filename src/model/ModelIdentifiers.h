#pragma once

#include <juce_data_structures/juce_data_structures.h>

/** Tree types and property names of the model's value trees. They are also the element and
    attribute names of the library files and of the host-saved state, so they never change. */
namespace chord_velvane::ids
{
inline const juce::Identifier noteData { "NoteData" };
inline const juce::Identifier baseStepData { "BaseStepData" };
inline const juce::Identifier pageData { "PageData" };
inline const juce::Identifier sequenceData { "SequenceData" };
inline const juce::Identifier sequenceDataList { "SequenceDataList" };
inline const juce::Identifier chordsetData { "ChordsetData" };
inline const juce::Identifier chordsetArrayData { "ChordsetArrayData" };

inline const juce::Identifier noteNumber { "NoteNumber" };
inline const juce::Identifier velocity { "Velocity" };
inline const juce::Identifier gateLength { "GateLength" };
inline const juce::Identifier name { "Name" };
inline const juce::Identifier creation { "Creation" };
inline const juce::Identifier pageSize { "PageSize" };
} // namespace chord_velvane::ids
