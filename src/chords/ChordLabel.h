#pragma once

#include <juce_core/juce_core.h>

namespace chord_velvane
{

/** Where a chord name is shown; the two places break special names differently. */
enum class ChordLabelStyle
{
    recommendationButton,
    chordStock // chord-stock buttons and the current-chord view
};

/** A chord name laid out for a button: the main text (one line, or two separated by '\n') and
    the voicing suffix such as "[1]", drawn on its own line in a smaller font. */
struct ChordLabel
{
    juce::String mainText;
    juce::String voicingSuffix;

    juce::StringArray getLines() const { return juce::StringArray::fromLines (mainText); }
};

/** Splits a chord name ("Cm7/F[1]") into its main text and voicing suffix and breaks long main
    texts before the quality, the bass or the bracketed extension. */
ChordLabel splitChordLabel (const juce::String& chordName, ChordLabelStyle style);

} // namespace chord_velvane
