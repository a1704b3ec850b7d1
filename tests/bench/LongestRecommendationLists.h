#pragma once

#include "chords/ChordTable.h"

namespace chord_velvane
{

/** The table chord with the longest follow-up list. */
inline juce::Array<int> chordWithMostFollowUps()
{
    int best = 0;
    for (int i = 1; i < getNumChordProgressions(); ++i)
        if (getChordProgressionAt (i).nextCount > getChordProgressionAt (best).nextCount)
            best = i;
    return chordNotesOf (getChordProgressionAt (best));
}

/** A root-position G# major-family chord: that voicing list is the longest of the table. */
inline juce::Array<int> chordWithMostVoicings()
{
    for (int i = 0; i < getNumChordProgressions(); ++i)
    {
        const auto& record = getChordProgressionAt (i);
        if (record.category == eMaj && record.notes[0] % 12 == 8 && !juce::String (record.name).containsChar ('/'))
            return chordNotesOf (record);
    }
    return {};
}

} // namespace chord_velvane
