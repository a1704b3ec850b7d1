/*
 * Measures how often the chord table's follow-up lists contain the next chord of a known
 * progression. Each family is a list of steps relative to a key; the test moves it through all
 * twelve keys and hands each pair of neighbouring steps to tallyTransition. That function scans
 * the whole table for voicings of the first chord and counts those whose list offers the second.
 * The counts are summed per key and per family, then held against a minimum for both.
 */
#include "ChordNameParts.h"
#include "chords/ChordTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>
#include <string>
#include <vector>

using namespace chord_velvane;

// Well-known progressions must come out of the follow-up lists: with a chord of a progression
// selected in a typical voicing, the next chord of the progression (root and quality, in root
// position or an inversion) should be among its follow-ups, in every key.

namespace
{

using ChordName = test::ChordNameParts;

/** Root position, or a third, fifth or seventh in the bass. */
bool isChord (const ChordName& name, int root, const std::set<std::string>& qualities)
{
    // The quality must match exactly: "m7" does not pass for "m", and "" accepts only the plain
    // major triad.
    if (name.root != root || qualities.count (name.quality) == 0)
        return false;
    // Adding 12 keeps the remainder from going negative: root 11 with bass 2 gives (2 - 11 + 12) %
    // 12 = 3, a minor third.
    const auto bassInterval = (name.bass - name.root + 12) % 12;
    return std::set<int> { 0, 3, 4, 7, 10, 11 }.count (bassInterval) > 0;
}

struct Step
{
    int offset; // semitones above the key's tonic
    std::set<std::string> qualities;
};

struct Family
{
    const char* name;
    std::vector<Step> steps;
    bool loops; // the last chord leads back to the first
};

// A voicing adds at most one hit, so share() stays between 0 and 1; it is 0 when nothing was
// tried.
struct Tally
{
    int hits = 0;
    int voicings = 0;
    double share() const { return voicings > 0 ? (double) hits / voicings : 0.0; }
};

/** Typical voicings: root-position table chords with the bass in the middle of the keyboard. */
bool isTypicalVoicing (const ChordProgressionV4& record)
{
    // The range spans 24 semitones, so each root can occur at two heights. That the bass is the
    // root is checked by tallyTransition, not here.
    return record.noteCount >= 3 && record.notes[0] >= 36 && record.notes[0] <= 59;
}

Tally tallyTransition (int key, const Step& from, const Step& to)
{
    Tally tally;
    // Wraps to a pitch class: key 10 with offset 7 gives 17 % 12 = 5, which is F.
    const auto root = (key + from.offset) % 12;
    const auto nextRoot = (key + to.offset) % 12;
    for (int i = 0; i < getNumChordProgressions(); ++i)
    {
        const auto& record = getChordProgressionAt (i);
        const auto name = test::parseChordName (record.name);
        // isChord also accepts inversions, so the bass is compared with the root separately to
        // keep only root-position starting chords.
        if (!isTypicalVoicing (record) || name.bass != name.root || !isChord (name, root, from.qualities))
            continue;

        ++tally.voicings;
        for (int n = 0; n < record.nextCount; ++n)
        {
            // The follow-up may be an inversion and lie at any height; only the starting chord is
            // limited to typical voicings.
            if (isChord (test::parseChordName (findChord (record.nextIds[n]).name), nextRoot, to.qualities))
            {
                ++tally.hits;
                // One match is enough. Without the break, a list holding three voicings of the
                // next chord would count three hits for one voicing.
                break;
            }
        }
    }
    return tally;
}

const std::vector<Family>& families()
{
    // Several minor progressions are written from the relative major, so their i chord has offset
    // 9. A step with more than one quality accepts any of them.
    static const std::vector<Family> list {
        { "pop I-V-vi-IV", { { 0, { "" } }, { 7, { "" } }, { 9, { "m" } }, { 5, { "" } } }, true },
        { "IV-V-iii-vi", { { 5, { "" } }, { 7, { "" } }, { 4, { "m" } }, { 9, { "m" } } }, true },
        { "minor i-VI-III-VII", { { 9, { "m" } }, { 5, { "" } }, { 0, { "" } }, { 7, { "" } } }, true },
        { "I-IV-V", { { 0, { "" } }, { 5, { "" } }, { 7, { "" } } }, true },
        { "50s I-vi-IV-V", { { 0, { "" } }, { 9, { "m" } }, { 5, { "" } }, { 7, { "" } } }, true },
        { "I-iii-IV-V", { { 0, { "" } }, { 4, { "m" } }, { 5, { "" } }, { 7, { "" } } }, true },
        { "I-bVII-IV", { { 0, { "" } }, { 10, { "" } }, { 5, { "" } } }, true },
        { "canon", { { 0, { "" } }, { 7, { "" } }, { 9, { "m" } }, { 4, { "m" } }, { 5, { "" } }, { 0, { "" } }, { 5, { "" } }, { 7, { "" } } }, true },
        { "minor i-iv-V", { { 9, { "m" } }, { 2, { "m" } }, { 4, { "", "7" } } }, true },
        { "12-bar blues sevenths", { { 0, { "7" } }, { 5, { "7" } }, { 0, { "7" } }, { 7, { "7" } }, { 5, { "7" } } }, true },
        { "ii-V-I sevenths", { { 2, { "m7" } }, { 7, { "7" } }, { 0, { "M7" } } }, false },
        { "ii-V-I ninths", { { 2, { "m9" } }, { 7, { "9" } }, { 0, { "M9" } } }, false },
        { "I-vi-ii-V sevenths", { { 0, { "M7" } }, { 9, { "m7" } }, { 2, { "m7" } }, { 7, { "7" } } }, true },
        { "IVM7-V7-iiim7-vim7", { { 5, { "M7" } }, { 7, { "7" } }, { 4, { "m7" } }, { 9, { "m7" } } }, true },
        { "minor ii-V-i", { { 2, { "m-5" } }, { 7, { "7" } }, { 0, { "m", "m7", "m9" } } }, false },
        { "house m7 up a fourth", { { 0, { "m7" } }, { 5, { "m7" } } }, false },
        { "house m7 up a minor third", { { 0, { "m7" } }, { 3, { "m7" } } }, false },
        { "ii7-iii7", { { 2, { "m7" } }, { 4, { "m7" } } }, false },
        { "Andalusian i-VII-VI-V", { { 9, { "m" } }, { 7, { "" } }, { 5, { "" } }, { 4, { "", "7" } } }, true },
        { "house maj7 down a tone", { { 0, { "M7" } }, { 10, { "M7" } } }, false },
        { "house m9 down a tone", { { 0, { "m9" } }, { 10, { "m9" } } }, false },
        { "house m11 up a fifth", { { 0, { "m11" } }, { 7, { "m11" } } }, false },
        { "IM7-VI7-iim7-V7 turnaround", { { 0, { "M7" } }, { 9, { "7" } }, { 2, { "m7" } }, { 7, { "7" } } }, true },
        { "backdoor iv7-bVII7-I", { { 5, { "m7" } }, { 10, { "7" } }, { 0, { "", "M7" } } }, false },
    };
    return list;
}

} // namespace

TEST (ChordFollowUpProgressions, ClassicProgressionsComeOutInEveryKey)
{
    for (const auto& family : families())
    {
        Tally total;
        double worstKey = 1.0;
        for (int key = 0; key < 12; ++key)
        {
            Tally inKey;
            const auto count = family.steps.size();
            // A looping family of three chords has three transitions, the last wrapping from index
            // 2 to 0; one that does not loop has two.
            const auto transitions = family.loops ? count : count - 1;
            for (size_t i = 0; i < transitions; ++i)
            {
                const auto t = tallyTransition (key, family.steps[i], family.steps[(i + 1) % count]);
                inKey.hits += t.hits;
                inKey.voicings += t.voicings;
            }
            total.hits += inKey.hits;
            total.voicings += inKey.voicings;
            // A key without matching voicings is left out, as its share of 0 would otherwise
            // become the worst key.
            if (inKey.voicings > 0)
                worstKey = std::min (worstKey, inKey.share());
        }

        // Stops the whole test, since shares mean nothing when no voicing was tried; the two
        // expectations below let the remaining families run.
        ASSERT_GT (total.voicings, 0) << family.name;
        EXPECT_GE (total.share(), 0.97) << family.name;
        // Catches one weak key that the total hides: with equal voicing counts, eleven keys at
        // 100% and one at 70% still give 97.5% overall.
        EXPECT_GE (worstKey, 0.9) << family.name;
        std::cout << "    " << family.name << ": " << (int) (100.0 * total.share() + 0.5)
                  << "% of " << total.voicings << " voicings, worst key "
                  << (int) (100.0 * worstKey + 0.5) << "%\n";
    }
}
