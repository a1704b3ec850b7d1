#pragma once

#include "chords/ChordLabel.h"

namespace chord_velvane
{

class BaseStepData;

/** What the current-chord view shows for the item that has the edit focus: its place ("3" and
    "/ 13" for stock slot index 2, "5" and "/ 16" for step index 4) and its name laid out as on
    the chord-stock buttons. A recommended chord (a held pad) and no item at all have no place
    in the stock or the sequence: the number reads "-" and the count stays empty, rather than
    a made-up "1 / 0". */
struct CurrentChordViewContent
{
    juce::String number;
    juce::String total;
    ChordLabel label;

    /** The content for an item (or for none: "-", "" and "-"). */
    static CurrentChordViewContent forItem (const BaseStepData* item);
};

} // namespace chord_velvane
