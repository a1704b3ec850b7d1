/*
 * Runs a table of chords against a key and scale plus replayed root and note-count clicks, and
 * checks the verdict of chordFitsFilters. Each case asks both overloads, the plain note array and
 * the chord object holding the same notes, so the two cannot drift apart.
 */
#include "recommend/ChordFitsFilters.h"
#include "RecommendTestSupport.h"

#include <gtest/gtest.h>

using namespace chord_velvane;

struct FitCase
{
    const char* name;
    std::vector<int> notes;
    int key;
    int scale;
    std::vector<int> rootClicks; // toggles from "all on"
    // Index i stands for chords of i + 3 notes: 0 is three notes, 3 is six.
    std::vector<int> polyClicks;
    bool fits;
};

class ChordFitsFiltersCases : public ::testing::TestWithParam<FitCase>
{
};

TEST_P (ChordFitsFiltersCases, DecidesFitting)
{
    const auto& c = GetParam();
    KeyScaleStateManager keyScale;
    keyScale.getKeyStateManager().setKey (c.key);
    keyScale.getScaleStateManager().setScale (c.scale);

    RootPolyStateManager rootPoly;
    for (auto pc : c.rootClicks)
        rootPoly.getRootStateManager().toggle (pc);
    for (auto i : c.polyClicks)
        rootPoly.getPolyStateManager().toggle (i);

    juce::Array<int> notes;
    for (auto n : c.notes)
        notes.add (n);

    EXPECT_EQ (chordFitsFilters (notes, keyScale, rootPoly), c.fits);

    BaseStepData chord { nullptr };
    chord.setNotes (notes);
    EXPECT_EQ (chordFitsFilters (chord, keyScale, rootPoly), c.fits) << "the chord overload agrees";
}

constexpr int keyC = 0, keyD = 2, chroma = 0, ionian = 1;

// The root filter looks at the lowest note, not the chord's name: with only pitch class 4 on, {
// 52, 60, 67 } passes because 52 mod 12 = 4, while { 48, 52, 55 } fails because 48 mod 12 = 0.
// Chords of two or seven notes fail even with all flags on.
INSTANTIATE_TEST_SUITE_P (ChordFitsFilters, ChordFitsFiltersCases, ::testing::Values (FitCase { "cMajorTriadRootCThreeNotes", { 48, 52, 55 }, keyC, ionian, { 0 }, { 0 }, true }, FitCase { "cMajorTriadWithOnlyFourNotesAllowed", { 48, 52, 55 }, keyC, ionian, { 0 }, { 1 }, false }, FitCase { "rootFilterExcludesLowestPitchClass", { 48, 52, 55 }, keyC, ionian, { 4 }, {}, false }, FitCase { "slashChordJudgedByBassNotRoot", { 52, 60, 67 }, keyC, ionian, { 4 }, {}, true }, FitCase { "noteOutsideKeyScale", { 48, 51, 55 }, keyC, ionian, {}, {}, false }, FitCase { "otherKeyAcceptsItsScale", { 50, 54, 57 }, keyD, ionian, {}, {}, true }, FitCase { "chromaticAcceptsAnything", { 49, 51, 54, 58 }, keyD, chroma, {}, {}, true }, FitCase { "emptyChordNeverFits", {}, keyC, chroma, {}, {}, false }, FitCase { "twoNotesHaveNoCountFlag", { 48, 55 }, keyC, chroma, {}, {}, false }, FitCase { "sixNotesPass", { 48, 52, 55, 59, 62, 64 }, keyC, ionian, {}, { 3 }, true }, FitCase { "sevenNotesHaveNoCountFlag", { 48, 50, 52, 53, 55, 57, 59 }, keyC, ionian, {}, {}, false }),
                          chord_velvane::test::CaseName {});
