#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace chord_velvane::ui::simple
{

/** The note names of a chord as its tooltips show them: sharps, middle C (60) as "C3",
    separated by single spaces ("C3 E3 G3"). */
inline juce::String noteNamesText (const juce::Array<int>& noteNumbers)
{
    constexpr int octaveForMiddleC = 3;
    juce::StringArray names;

    for (const auto note : noteNumbers)
        names.add (juce::MidiMessage::getMidiNoteName (note, true, true, octaveForMiddleC));

    return names.joinIntoString (" ");
}

} // namespace chord_velvane::ui::simple
