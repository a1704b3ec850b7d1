#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace chord_velvane
{

/** Room for a vocabulary name and its terminator: the longest is "C#7sus4(-9)/G#". */
constexpr int chordNameCapacity = 17;

/** Names a chord by the table's naming rule, whether or not it is a table chord: root, quality
    and slash bass ("C#7", "Am7/D", "Cm6"), the commoner reading of ambiguous notes first, and no
    voicing number. The upper voices must hold exactly the quality's tones, or those without the
    bass's pitch class when the bass is a chord tone.

    `notes` are ascending note numbers (1..127). Writes the name into `name` and returns true, or
    returns false (leaving `name` empty) when the notes are fewer than three or no quality of the
    vocabulary spells them. Allocation-free and lock-free. */
bool nameChordByVocabulary (const int* notes, int count, char (&name)[chordNameCapacity]) noexcept;

/** A voicing of every root, quality and bass of the vocabulary, below the table's lowest row so
    that none is a table chord: for checks that must see every name a chord can be given. */
std::vector<juce::Array<int>> voicingsOfEveryVocabularyChord();

} // namespace chord_velvane
