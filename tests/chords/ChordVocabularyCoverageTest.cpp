#include "ChordNameParts.h"
#include "chords/ChordTable.h"
#include "chords/data/ChordTableData.h"
#include "keys/ChordsetShift.h"
#include "model/ChordsetData.h"
#include "model/FactoryChordsets.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace chord_velvane;

// The chords a musician meets first are named table chords with their own lists: every chord
// of the factory chordsets, and every close-position triad and seventh (root position and each
// inversion) with its lowest note in 48..76, however it is shifted within that range.

namespace
{

std::set<int> pitchClassesOf (const juce::Array<int>& notes)
{
    std::set<int> pitchClasses;
    for (const auto note : notes)
        pitchClasses.insert (note % 12);
    return pitchClasses;
}

/** Fails unless the notes are a table chord whose name spells exactly these notes over this bass,
    with follow-ups, and with voicings unless it is a flat-fifth slash chord. */
void expectNamedTableChord (const juce::Array<int>& notes)
{
    juce::StringArray noteTexts;
    for (const auto note : notes)
        noteTexts.add (juce::String (note));
    SCOPED_TRACE ("notes " + noteTexts.joinIntoString (" "));

    const auto& record = findChord (packChordId (notes));
    const std::string name (record.name);
    ASSERT_NE (record.category, eNotTableChord);
    EXPECT_NE (chordNameForNotes (notes).trim(), "Original Chord");

    const auto parts = test::parseChordName (name);
    const auto quality = test::qualityIntervals().find (parts.quality);
    ASSERT_NE (quality, test::qualityIntervals().end()) << name;
    std::set<int> spelled { parts.bass };
    for (const auto interval : quality->second)
        spelled.insert ((parts.root + interval) % 12);
    EXPECT_EQ (spelled, pitchClassesOf (notes)) << name;
    EXPECT_EQ (parts.bass, notes[0] % 12) << name;

    EXPECT_GT (record.nextCount, 0) << name;
    if (record.category != eF05)
    {
        EXPECT_FALSE (voicingChordNoteLists (notes).isEmpty()) << name;
    }
}

/** Root position and every inversion of a chord as offsets from the lowest note: as the chord is
    spelled (C E G D for Cadd9, each inversion taking the lowest note up by octaves to above the
    highest: E G D C, ...), and with each tone stacked right above the last (C D E G, D E G C, ...). */
std::set<std::vector<int>> closeShapes (const std::vector<int>& intervals)
{
    std::set<std::vector<int>> shapes;
    auto spelled = intervals;
    for (size_t i = 0; i < intervals.size(); ++i)
    {
        std::vector<int> shape;
        for (const auto note : spelled)
            shape.push_back (note - spelled.front());
        shapes.insert (shape);
        spelled.push_back (spelled.front() + 12 * ((spelled.back() - spelled.front()) / 12 + 1));
        spelled.erase (spelled.begin());
    }

    std::set<int> pitchClassSet;
    for (const auto interval : intervals)
        pitchClassSet.insert (interval % 12);
    const std::vector<int> pitchClasses (pitchClassSet.begin(), pitchClassSet.end());
    const auto count = pitchClasses.size();
    for (size_t first = 0; first < count; ++first)
    {
        std::vector<int> shape { 0 };
        for (size_t i = 1; i < count; ++i)
            shape.push_back (shape.back() + (pitchClasses[(first + i) % count] - pitchClasses[(first + i - 1) % count] + 12) % 12);
        shapes.insert (shape);
    }
    return shapes;
}

constexpr int lowestCloseBass = 48;
constexpr int highestCloseBass = 76;
constexpr int highestTableNote = 94;

const std::vector<std::string> closeQualities { "", "m", "m-5", "+5", "sus4", "sus2", "7", "m7", "M7",
                                                "m7-5", "dim7", "6", "m6", "add9" };

} // namespace

TEST (ChordVocabulary, EveryFactoryChordIsANamedTableChord)
{
    for (const auto& chordset : buildFactoryChordsets())
    {
        SCOPED_TRACE (chordset->getName());
        for (int slot = 0; slot < ChordsetData::numSlots; ++slot)
        {
            const auto notes = chordset->getChord (slot)->getNoteNumbers();
            if (notes.isEmpty())
                continue;
            SCOPED_TRACE ("slot " + juce::String (slot + 1));
            EXPECT_NE (chordset->getChord (slot)->getName().trim(), "Original Chord");
            expectNamedTableChord (notes);
        }
    }
}

TEST (ChordVocabulary, EveryCloseVoicingWithItsLowestNoteIn48To76IsANamedTableChord)
{
    for (const auto& quality : closeQualities)
    {
        SCOPED_TRACE ("quality \"" + quality + "\"");
        for (const auto& shape : closeShapes (test::qualityIntervals().at (quality)))
        {
            for (int bass = lowestCloseBass; bass <= highestCloseBass; ++bass)
            {
                if (bass + shape[1] > MAX_NN2 || bass + shape.back() > highestTableNote)
                    continue; // beyond the table's range
                juce::Array<int> notes;
                for (const auto offset : shape)
                    notes.add (bass + offset);
                expectNamedTableChord (notes);
            }
        }
    }
}

TEST (ChordVocabulary, SixthAndMinorSeventhSharingNotesAreReadFromTheBass)
{
    // C E G A over C reads as C6; A C E G over A as Am7; A C D# G over A is the half-diminished
    // Am7-5, C D# G A over C is Cm6; the diminished seventh is named after its bass.
    const std::vector<std::pair<juce::Array<int>, std::string>> cases {
        { { 48, 52, 55, 57 }, "C6" }, { { 57, 60, 64, 67 }, "Am7" }, { { 57, 60, 63, 67 }, "Am7-5" },
        { { 48, 51, 55, 57 }, "Cm6" }, { { 48, 51, 54, 57 }, "Cdim7" }, { { 51, 54, 57, 60 }, "D#dim7" },
        { { 48, 52, 55 }, "C" }, { { 49, 53, 56 }, "C#" }, { { 54, 60, 63 }, "Cm-5/F#" },
    };
    for (const auto& [notes, base] : cases)
    {
        const auto name = chordNameForNotes (notes).toStdString();
        EXPECT_EQ (name.substr (0, name.find ('[')), base);
    }
}

TEST (ChordVocabulary, ShiftingCloseVoicingsKeepsThemNamed)
{
    // OCTAVE and TRANSPOSE move a chordset of close voicings; within 48..76 every slot stays named.
    ChordsetData chordset (nullptr);
    const std::vector<juce::Array<int>> chords { { 48, 52, 55 }, { 50, 53, 57, 60 }, { 52, 55, 60 },
                                                 { 49, 53, 56 }, { 48, 51, 54, 57 }, { 50, 55, 57 } };
    for (size_t slot = 0; slot < chords.size(); ++slot)
        chordset.getChord ((int) slot)->setNotes (chords[slot]);

    for (const int semitones : { 12, 12, -12, -12, 1, 1, 1, -1, 5, -7 })
    {
        ASSERT_TRUE (shiftChordset (chordset, semitones));
        for (size_t slot = 0; slot < chords.size(); ++slot)
        {
            const auto notes = chordset.getChord ((int) slot)->getNoteNumbers();
            if (notes[0] < lowestCloseBass || notes[0] > highestCloseBass)
                continue;
            SCOPED_TRACE ("shift " + juce::String (semitones) + ", slot " + juce::String ((int) slot + 1));
            EXPECT_NE (chordset.getChord ((int) slot)->getName().trim(), "Original Chord");
            expectNamedTableChord (notes);
        }
    }
}
