#pragma once

#include "model/ChordsetData.h"

#include <juce_core/juce_core.h>

#include <memory>

namespace chord_velvane
{

class ChordsetDataFocusManager;

/** A new chordset ("New Chordset", created now, no undo manager) holding a random walk through
    the chord table: a uniformly drawn first chord, then for each following slot one of the
    chords that may follow the previous one. A chord without follow-ups ends the walk and leaves
    the later slots empty. Uses a freshly, randomly seeded generator. */
std::shared_ptr<ChordsetData> randomizeChordset();

/** The same walk drawn from the given generator: one draw for the first chord and one per
    following chord. */
std::shared_ptr<ChordsetData> randomizeChordset (juce::Random& random);

/** The chord stock's randomize action: replaces the focused chordset (name, creation time and
    all 13 chords) with a random one in a single undoable step. Stopping a running chordset
    preview is the caller's business and comes first. */
void randomizeFocusedChordset (ChordsetDataFocusManager& chordsetFocus);

} // namespace chord_velvane
