#pragma once

#include "keys/KeyScaleStateManager.h"
#include "model/BaseStepData.h"
#include "recommend/RootPolyStateManager.h"

namespace chord_velvane
{

/** Whether a recommended chord (its note numbers, ascending) is drawn as fitting: it has notes,
    all of them lie in the selected key and scale, the root filter passes its lowest note's pitch
    class and the note-count filter passes its 3 to 6 notes. Filters never remove a chord from a
    list; they only decide how it is drawn. */
bool chordFitsFilters (const juce::Array<int>& noteNumbers,
                       const KeyScaleStateManager& keyScale,
                       const RootPolyStateManager& rootPoly);

/** The same test for a recommended chord. */
bool chordFitsFilters (const BaseStepData& chord,
                       const KeyScaleStateManager& keyScale,
                       const RootPolyStateManager& rootPoly);

} // namespace chord_velvane
