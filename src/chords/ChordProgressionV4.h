#pragma once

#include <cstdint>

namespace chord_velvane
{

/** A chord of up to six notes packed from the high end: the lowest note in bits 48..55, the
    next in bits 40..47, and so on down to bits 8..15. Numeric order is the order of the note
    lists compared from the lowest note. 0 means no chord. */
using ChordIdType = std::uint64_t;

/** Position of a record in the chord table; 0xFFFF marks an empty index entry. */
using ChordIndexType = std::uint16_t;

/** The chord families of the table, and the marker of records that are not table chords. */
enum ChordCategory : std::int32_t
{
    eMaj = 0,
    eMin = 1,
    eSus = 2,
    eDim = 3,
    eAug = 4,
    eF05 = 5,
    eNumChordCategories = 6,
    eNotTableChord = 7
};

/** One voiced chord of the table with the run of chords that may follow it. Plain data, so the
    generated tables are constant-initialised with no code running at start-up. */
struct ChordProgressionV4
{
    ChordIdType id;
    std::uint8_t noteCount;
    std::uint8_t notes[6];
    char name[17];
    std::int32_t category;
    std::uint16_t nextCount;
    const ChordIdType* nextIds;
};

static_assert (sizeof (ChordProgressionV4) == 48, "records are meant to stay compact");

/** One quality of the chord vocabulary, as the generator names chords: what a name writes after
    its root, the pitch classes above the root and the basses it may stand over (bit i: i
    semitones above the root), its family and the log of its popularity (the score a reading
    starts from). */
struct ChordQuality
{
    const char* name;
    std::uint16_t tones;
    std::uint16_t basses;
    std::int32_t category;
    double logPopularity;
};

} // namespace chord_velvane
