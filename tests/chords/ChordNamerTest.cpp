#include "ChordNameParts.h"
#include "chords/ChordNamer.h"
#include "chords/ChordTable.h"
#include "model/ChordsetData.h"
#include "model/FactoryChordsets.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace chord_velvane;

// Chords outside the table are named by the rule that names the table's chords: root, quality,
// slash bass, the commoner reading first, no voicing number.

namespace
{

std::string vocabularyName (const juce::Array<int>& notes)
{
    char name[chordNameCapacity];
    return nameChordByVocabulary (notes.begin(), notes.size(), name) ? std::string (name) : std::string ("-");
}

std::string withoutVoicingNumber (const std::string& name)
{
    return name.substr (0, name.find ('['));
}

juce::Array<int> shifted (const juce::Array<int>& notes, int semitones)
{
    juce::Array<int> result;
    for (const auto note : notes)
        result.add (note + semitones);
    return result;
}

/** The pitch classes a name such as "C#7/G#" spells: its quality's tones on its root, and its bass. */
std::set<int> pitchClassesSpelledBy (const std::string& name)
{
    const auto parts = test::parseChordName (name);
    const auto quality = test::qualityIntervals().find (parts.quality);
    if (parts.root < 0 || quality == test::qualityIntervals().end())
        return {};
    std::set<int> spelled { parts.bass };
    for (const auto interval : quality->second)
        spelled.insert ((parts.root + interval) % 12);
    return spelled;
}

} // namespace

// The generator names the table; the plug-in names every other chord. Both must read the same
// notes the same way, or a chord would change its name when shifted onto a table chord.
TEST (ChordNamer, NamesEveryTableChordAsTheGeneratorDid)
{
    int differing = 0;
    for (int i = 0; i < getNumChordProgressions(); ++i)
    {
        const auto& record = getChordProgressionAt (i);
        const auto notes = chordNotesOf (record);
        const auto expected = withoutVoicingNumber (record.name);
        const auto actual = vocabularyName (notes);
        if (actual != expected && ++differing <= 10)
            ADD_FAILURE() << "position " << i << ": the table says " << record.name << ", the namer " << actual;
    }
    EXPECT_EQ (differing, 0);
}

TEST (ChordNamer, NamesChordsOutsideTheTableAsAMusicianReadsThem)
{
    struct Case
    {
        juce::Array<int> notes;
        const char* name;
    };
    const Case cases[] {
        { { 49, 56, 59, 61, 65 }, "C#7" },            // Pops slot 4 up a semitone
        { { 84, 88, 91, 93 }, "C6" },                 // C E G A over C: the sixth, not Am7/C
        { { 81, 84, 88, 91 }, "Am7" },                // the same notes over A
        { { 81, 84, 87, 91 }, "Am7-5" },              // A C D# G over A
        { { 84, 87, 91, 93 }, "Cm6" },                // ... and over C
        { { 95, 98, 101, 104 }, "Bdim7" },            // spelled from its bass
        { { 17, 48, 51, 55, 58 }, "Cm7/F" },          // the slash spelling, not F9sus4
        { { 20, 60, 63, 67 }, "G#M7" },               // below the table's lowest row
        { { 100, 104, 107 }, "E" },                   // above it
        { { 85, 89, 92, 97 }, "C#" },                 // a doubled root
        { { 88, 96, 100, 103 }, "C/E" },              // an inversion
        { { 86, 96, 100, 103 }, "C/D" },              // a slash bass that is no chord tone
        { { 86, 96, 98, 100, 103 }, "Cadd9/D" },      // the same bass among the upper voices
        { { 84, 91, 96 }, "C5" },
        { { 84, 88, 92 }, "C+5" },                    // the augmented triad, named after its hand
        { { 84, 86, 91 }, "Csus2" },
        { { 48, 52, 55, 59, 62, 65, 69 }, "-" },      // seven tones spell no quality
        { { 61, 62, 63 }, "-" },                      // a cluster
        { { 60, 64 }, "-" },                          // not a chord
    };
    for (const auto& c : cases)
        EXPECT_EQ (vocabularyName (c.notes), c.name) << juce::String (c.notes.size()) << " notes from " << c.notes[0];
}

// The displayed name: table chords keep their numbered names; others get the vocabulary name;
// only notes that spell no quality are "Original Chord ".
TEST (ChordNamer, DisplayNamesOfChordsOutsideTheTable)
{
    EXPECT_EQ (chordNameForNotes ({ 27, 48, 51, 55 }), "Cm/D#[1]");
    EXPECT_EQ (chordNameForNotes ({ 20, 60, 63, 67 }), "G#M7");
    EXPECT_EQ (chordNameForNotes ({ 61, 62, 63 }), "Original Chord ");
    EXPECT_EQ (chordNameForNotes ({ 0, 48, 52, 55 }), "Original Chord");
    EXPECT_NE (resolveChord (packChordId ({ 20, 60, 63, 67 })).category, eNotTableChord); // lists as before
    EXPECT_FALSE (nextChordNoteLists ({ 20, 60, 63, 67 }).isEmpty());
}

// What TRANSPOSE and OCTAVE do to the factory chordsets: every shift keeps a name that spells
// exactly the shifted notes over their bass.
TEST (ChordNamer, EveryShiftedFactoryChordIsNamed)
{
    std::vector<int> shifts;
    for (int semitones = -12; semitones <= 12; ++semitones)
        shifts.push_back (semitones);
    shifts.push_back (-24);
    shifts.push_back (24);

    int named = 0;
    for (const auto& chordset : buildFactoryChordsets())
    {
        for (int slot = 0; slot < ChordsetData::numSlots; ++slot)
        {
            const auto original = chordset->getChord (slot)->getNoteNumbers();
            if (original.size() < 3)
                continue;
            for (const auto semitones : shifts)
            {
                const auto notes = shifted (original, semitones);
                if (notes.getFirst() < 1 || notes.getLast() > 127)
                    continue;
                const auto name = chordNameForNotes (notes).toStdString();
                std::set<int> pitchClasses;
                for (const auto note : notes)
                    pitchClasses.insert (note % 12);
                const auto parts = test::parseChordName (name);
                EXPECT_TRUE (pitchClassesSpelledBy (name) == pitchClasses && parts.bass == notes[0] % 12)
                    << chordset->getName() << " slot " << slot + 1 << " shifted " << semitones << ": " << name;
                ++named;
            }
        }
    }
    EXPECT_GT (named, 4000);
}
