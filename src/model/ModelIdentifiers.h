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

/** On the root element of the host-saved state and of both library files: the layout the
    element follows, so that a later version can tell older layouts apart and migrate them.
    Elements written before it existed have none and count as layout 1; readers ignore
    attributes they do not know, so raising it only matters where a layout really changes. */
inline const juce::Identifier formatVersion { "FormatVersion" };
inline constexpr int currentFormatVersion = 1;
} // namespace chord_velvane::ids
