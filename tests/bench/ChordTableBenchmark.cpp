#include "chords/ChordTable.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace chord_velvane;

namespace
{

std::vector<ChordIdType> tableIds()
{
    // Copying the ids out first keeps the reading of table records out of the timed loops.
    std::vector<ChordIdType> ids;
    for (int i = 0; i < getNumChordProgressions(); ++i)
        ids.push_back (getChordProgressionAt (i).id);
    return ids;
}

} // namespace

// Every table chord in turn: one index read and a short scan of its group.
static void BM_FindChord (benchmark::State& state)
{
    const auto ids = tableIds();
    size_t i = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize (&findChord (ids[i]));
        // Wraps to the first id after the last; the table must not be empty, as the remainder by
        // zero is undefined.
        i = (i + 1) % ids.size();
    }
}
BENCHMARK (BM_FindChord);

// Chords outside the table: the scan runs to its end, then a made-up record is built.
static void BM_FindChordMissing (benchmark::State& state)
{
    const auto ids = tableIds();
    size_t i = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize (&findChord (ids[i] | 0x0000000000000100ULL));
        i = (i + 1) % ids.size();
    }
}
BENCHMARK (BM_FindChordMissing);

static void BM_ResolveChordOutsideTable (benchmark::State& state)
{
    // Four different shapes: six notes stacked in thirds, a chord with one very low note, a high
    // one, and one with two notes a semitone apart. The wrap below uses their count, 4.
    const ChordIdType ids[] { packChordId ({ 60, 64, 67, 71, 74, 77 }), packChordId ({ 20, 60, 64 }),
                              packChordId ({ 100, 104, 107 }), packChordId ({ 61, 62, 66 }) };
    size_t i = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize (&resolveChord (ids[i]));
        i = (i + 1) % 4;
    }
}
BENCHMARK (BM_ResolveChordOutsideTable);

static void BM_NextChordNoteLists (benchmark::State& state)
{
    const juce::Array<int> notes { 48, 52, 55 };
    for (auto _ : state)
        benchmark::DoNotOptimize (nextChordNoteLists (notes));
}
BENCHMARK (BM_NextChordNoteLists);

static void BM_VoicingChordNoteLists (benchmark::State& state)
{
    // G#, B and D#, a minor triad in a high register.
    const juce::Array<int> notes { 80, 83, 87 };
    for (auto _ : state)
        benchmark::DoNotOptimize (voicingChordNoteLists (notes));
}
BENCHMARK (BM_VoicingChordNoteLists);

// The names painted for chords outside the table (a transposed factory chord, a low bass, a
// cluster that spells nothing): the lookup misses, then the vocabulary is read.
static void BM_ChordNameOutsideTable (benchmark::State& state)
{
    const juce::Array<int> chords[] { { 49, 56, 59, 61, 65 }, { 20, 60, 63, 67 }, { 61, 62, 63 },
                                      { 17, 48, 51, 55, 58 } };
    size_t i = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize (chordNameForNotes (chords[i]));
        i = (i + 1) % 4;
    }
}
BENCHMARK (BM_ChordNameOutsideTable);

static void BM_ChordNameOfTableChord (benchmark::State& state)
{
    const juce::Array<int> notes { 48, 52, 55 };
    for (auto _ : state)
        benchmark::DoNotOptimize (chordNameForNotes (notes));
}
BENCHMARK (BM_ChordNameOfTableChord);
