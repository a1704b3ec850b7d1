/*
 * Works out the step's name from its note numbers when the cache is empty, then reuses it.
 */
#include "model/BaseStepData.h"

namespace chord_velvane
{
// Declared by chords/ChordTable.h.
juce::String chordNameForNotes (const juce::Array<int>& notes);

juce::String BaseStepData::getName() const
{
    if (cachedName.isEmpty())
        cachedName = chordNameForNotes (getNoteNumbers());

    return cachedName;
}

} // namespace chord_velvane
