#pragma once

#include "chords/ChordLabel.h"

namespace chord_velvane
{

class BaseStepData;

/** What the current-chord view shows for the item that has the edit focus: its place ("3" and
    "/ 13" for stock slot index 2, "5" and "/ 16" for step index 4, "1" and "/ 0" for a
    recommended chord) and its name laid out as on the chord-stock buttons. */
struct CurrentChordViewContent
{
    juce::String number;
    juce::String total;
    ChordLabel label;

    /** The content for an item (or for none: "1", "/ 0" and "-"). */
    static CurrentChordViewContent forItem (const BaseStepData* item);
};

} // namespace chord_velvane
