/*
 * Turns constant note tables into chordset objects. One table shape spells out the notes of each
 * slot, the other gives a single interval pattern that moves up a semitone per slot.
 * buildFactoryChordsets walks the tables in a fixed order and passes each row, with the next
 * creation number, to the builder for its shape. Both builders get a named object from
 * makeChordset and then fill its slots through setNotes. Every call builds new objects, so callers
 * do not share them.
 */
#include "model/FactoryChordsets.h"

#include <initializer_list>

namespace chord_velvane
{
namespace
{
    using Chord = std::initializer_list<int>;

    // The position of a chord in the row is its slot index, so a row may hold at most
    // ChordsetData::numSlots chords. An initializer_list refers to its elements without owning
    // them, so rows belong in namespace-scope constants like those below.
    struct ListedChordset
    {
        const char* name;
        std::initializer_list<Chord> chords;
    };

    // One pattern serves all slots: { 0, 4, 7 } gives 48, 52, 55 in slot 0 and 60, 64, 67 in slot
    // 12.
    struct ChromaticChordset
    {
        const char* name;
        Chord intervals; // above each root 48..60
    };

    // Kept apart from the other listed rows because it has to come before the chromatic ones. It
    // has eleven chords, so slots 11 and 12 are left as the ChordsetData constructor made them.
    const ListedChordset house { "House", { { 42, 53, 58, 61 }, { 41, 48, 51, 56 }, { 43, 50, 53, 58 }, { 42, 56, 58, 61, 65 }, { 41, 56, 61, 63 }, { 36, 51, 56, 58 }, { 42, 58, 61, 65, 68 }, { 46, 56, 61, 63, 68 }, { 43, 53, 58, 61, 65 }, { 51, 54, 58, 61, 65 }, { 49, 56, 59, 63, 66 } } };

    // Row order decides the creation numbers: "minor" gets -999 and "Maj7" gets -995.
    const ChromaticChordset chromaticChordsets[] {
        { "minor", { 0, 3, 7 } },
        { "Major", { 0, 4, 7 } },
        { "7th", { 0, 4, 7, 10 } },
        { "min7", { 0, 3, 7, 10 } },
        { "Maj7", { 0, 4, 7, 11 } },
    };

    // These rows continue the numbering, from -994 for "Pops" to -983 for "Horror". Inserting or
    // moving a row changes the creation time and the position of the rows after it.
    const ListedChordset listedChordsets[] {
        { "Pops", { { 41, 51, 56, 60, 67 }, { 46, 53, 56, 60, 63 }, { 48, 55, 58, 62, 65 }, { 48, 55, 58, 60, 64 }, { 47, 54, 57, 61, 64 }, { 49, 56, 59, 63, 66 }, { 52, 59, 63, 66, 68 }, { 49, 59, 63, 64, 68, 71 }, { 54, 57, 61, 64, 68 }, { 47, 57, 61, 64 }, { 52, 59, 63, 68 } } },
        { "DnB", { { 50, 60, 64, 65, 69 }, { 57, 67, 71, 72, 76 }, { 58, 65, 69, 72, 74 }, { 55, 65, 69, 72 }, { 47, 62, 65, 69 }, { 43, 58, 62, 65, 69 }, { 45, 59, 62, 67, 69 }, { 45, 61, 65, 67, 72 }, { 50, 60, 64, 67 } } },
        { "80's Synth Pop", { { 56, 63, 67, 70, 72 }, { 49, 63, 65, 68, 72 }, { 51, 63, 65, 70 }, { 51, 63, 67, 70 }, { 48, 56, 58, 63 }, { 49, 56, 60, 65 }, { 51, 58, 63, 67 }, { 53, 60, 63, 68 } } },
        { "Future Bass", { { 51, 55, 58, 62, 65 }, { 38, 54, 58, 60, 65 }, { 55, 58, 62, 65, 69 }, { 53, 63, 67, 68, 72 }, { 51, 62, 67, 70 }, { 38, 54, 58, 60, 65 }, { 43, 53, 57, 58, 62 }, { 42, 52, 56, 57, 61 }, { 41, 51, 55, 56, 60 }, { 53, 56, 60, 63, 67 } } },
        { "R&B", { { 43, 53, 57, 58, 62 }, { 50, 53, 57, 60, 65 }, { 39, 50, 53, 55, 62 }, { 34, 50, 53, 57, 60 }, { 39, 50, 58, 62, 67 }, { 34, 53, 57, 62, 65 }, { 39, 50, 55, 58, 67 }, { 38, 48, 50, 54, 60 } } },
        { "Rock", { { 36, 48, 52, 55 }, { 35, 54, 57, 62 }, { 40, 52, 55, 59 }, { 38, 57, 62, 66 }, { 36, 55, 60, 64 }, { 35, 54, 59, 62 }, { 40, 50, 55, 59 }, { 38, 54, 57, 62 }, { 40, 50, 52, 57, 59 } } },
        { "Soft Rock", { { 45, 56, 59, 61, 64, 68 }, { 44, 54, 59, 63, 66 }, { 45, 52, 59, 61, 68 }, { 44, 52, 59, 66, 71 }, { 45, 59, 68, 76 }, { 44, 59, 64, 66, 71 }, { 42, 57, 59, 64 }, { 47, 57, 60, 64, 66 }, { 40, 51, 54, 56, 59 } } },
        { "Future Pop", { { 58, 60, 63, 67 }, { 56, 60, 63, 67 }, { 51, 58, 62, 65, 70 }, { 56, 58, 60, 63, 67 }, { 55, 63, 65, 70 }, { 53, 63, 68, 70, 75 }, { 46, 56, 63, 65, 70 } } },
        { "Piano Rock", { { 56, 60, 63, 67 }, { 55, 62, 65, 70 }, { 60, 63, 67, 70 }, { 53, 63, 68, 72 }, { 53, 63, 67, 68, 72, 75 }, { 55, 65, 70, 72, 74, 77 }, { 48, 65, 70, 74 }, { 56, 70, 72, 75, 79 } } },
        { "Oldschool Rave", { { 43, 58, 62, 65 }, { 51, 61, 66, 70 }, { 41, 60, 63, 68 }, { 48, 63, 67, 70 }, { 43, 62, 65, 70 }, { 51, 54, 58, 61 }, { 53, 56, 60, 63 } } },
        { "Emotional", { { 46, 56, 60, 63 }, { 46, 56, 60, 61, 65, 68 }, { 46, 49, 53, 56, 60, 63 }, { 42, 56, 58, 61, 65 }, { 42, 53, 56, 58, 61 }, { 41, 51, 56, 60, 68 }, { 41, 51, 56, 60, 63 }, { 39, 49, 54, 58, 61 }, { 34, 51, 56, 60 }, { 39, 49, 54, 58, 61 }, { 54, 57, 60, 63 } } },
        { "Horror", { { 67, 70, 73, 76 }, { 68, 71, 74, 77 }, { 62, 65, 69, 73 }, { 71, 74, 77, 80 }, { 74, 77, 80, 83 }, { 74, 76, 77, 81 }, { 70, 72, 73, 77 } } },
    };

    // Negative values mean times before 1970, which keeps these sets below chordsets stamped from
    // a normally set clock.
    constexpr juce::int64 firstFactoryCreation = -1000;
    // The root of slot 0. The highest note built from it is 60 + 11 = 71, well inside the MIDI
    // range.
    constexpr int lowestChromaticRoot = 48;

    // Overwrites the default name and the current time set by the ChordsetData constructor, so the
    // result does not depend on when it is built.
    std::shared_ptr<ChordsetData> makeChordset (const char* name, juce::int64 creation)
    {
        auto chordset = std::make_shared<ChordsetData> (nullptr);
        chordset->setName (name);
        chordset->setCreation (creation);
        return chordset;
    }

    std::shared_ptr<ChordsetData> makeListed (const ListedChordset& listed, juce::int64 creation)
    {
        auto chordset = makeChordset (listed.name, creation);
        int slot = 0;

        // The result of getChord is used without a null check, which holds only while the row is
        // no longer than the slot count.
        for (const auto& chord : listed.chords)
            chordset->getChord (slot++)->setNotes (juce::Array<int> (chord));

        return chordset;
    }

    std::shared_ptr<ChordsetData> makeChromatic (const ChromaticChordset& chromatic, juce::int64 creation)
    {
        auto chordset = makeChordset (chromatic.name, creation);

        for (int slot = 0; slot < ChordsetData::numSlots; ++slot)
        {
            juce::Array<int> notes;

            // Slot 2 has root 50, so { 0, 3, 7, 10 } becomes 50, 53, 57, 60.
            for (const auto interval : chromatic.intervals)
                notes.add (lowestChromaticRoot + slot + interval);

            chordset->getChord (slot)->setNotes (notes);
        }

        return chordset;
    }
} // namespace

std::vector<std::shared_ptr<ChordsetData>> buildFactoryChordsets()
{
    std::vector<std::shared_ptr<ChordsetData>> chordsets;
    // A modifiable copy of the constant. The post-increments below hand out the current value
    // first, so "House" gets exactly -1000.
    auto creation = firstFactoryCreation;

    chordsets.push_back (makeListed (house, creation++));

    for (const auto& chromatic : chromaticChordsets)
        chordsets.push_back (makeChromatic (chromatic, creation++));

    for (const auto& listed : listedChordsets)
        chordsets.push_back (makeListed (listed, creation++));

    return chordsets;
}

} // namespace chord_velvane
