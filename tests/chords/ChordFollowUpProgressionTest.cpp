#include "ChordNameParts.h"
#include "chords/ChordTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <vector>

using namespace chord_velvane;

// Well-known progressions must come out of the follow-up lists: with a chord of a progression
// selected in a typical voicing, the next chord of the progression (root and quality, in root
// position or an inversion) should be among its follow-ups, in every key, in a voicing the hands
// reach without jumping.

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

struct Tally
{
    int hits = 0;
    int voicings = 0;
    double movement = 0.0; // summed over the hits: semitones to the nearest offered voicing
    double share() const { return voicings > 0 ? (double) hits / voicings : 0.0; }
};

/** How far the hands move from one voicing to another as a player counts it: the bass's move
    plus the upper voices matched in order, the shorter list padded with its top note. */
int voiceMovement (const ChordProgressionV4& from, const ChordProgressionV4& to)
{
    int moved = std::abs (from.notes[0] - to.notes[0]);
    const int voices = std::max (from.noteCount, to.noteCount) - 1;
    for (int i = 1; i <= voices; ++i)
        moved += std::abs (from.notes[std::min (i, from.noteCount - 1)] - to.notes[std::min (i, to.noteCount - 1)]);
    return moved;
}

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
    const auto root = (key + from.offset) % 12;
    const auto nextRoot = (key + to.offset) % 12;
    for (int i = 0; i < getNumChordProgressions(); ++i)
    {
        const auto& record = getChordProgressionAt (i);
        const auto name = test::parseChordName (record.name);
        if (!isTypicalVoicing (record) || name.bass != name.root || !isChord (name, root, from.qualities))
            continue;

        ++tally.voicings;
        int nearest = -1;
        for (int n = 0; n < record.nextCount; ++n)
        {
            const auto& next = findChord (record.nextIds[n]);
            if (isChord (test::parseChordName (next.name), nextRoot, to.qualities))
                if (const auto moved = voiceMovement (record, next); nearest < 0 || moved < nearest)
                    nearest = moved;
        }
        if (nearest >= 0)
        {
            ++tally.hits;
            tally.movement += nearest;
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
    Tally all;
    for (const auto& family : families())
    {
        Tally total;
        double worstKey = 1.0;
        for (int key = 0; key < 12; ++key)
        {
            Tally inKey;
            const auto count = family.steps.size();
            const auto transitions = family.loops ? count : count - 1;
            for (size_t i = 0; i < transitions; ++i)
            {
                const auto t = tallyTransition (key, family.steps[i], family.steps[(i + 1) % count]);
                inKey.hits += t.hits;
                inKey.voicings += t.voicings;
                inKey.movement += t.movement;
            }
            total.hits += inKey.hits;
            total.voicings += inKey.voicings;
            total.movement += inKey.movement;
            if (inKey.voicings > 0)
                worstKey = std::min (worstKey, inKey.share());
        }

        ASSERT_GT (total.voicings, 0) << family.name;
        EXPECT_GE (total.share(), 0.97) << family.name;
        EXPECT_GE (worstKey, 0.9) << family.name;
        std::cout << "    " << family.name << ": " << (int) (100.0 * total.share() + 0.5)
                  << "% of " << total.voicings << " voicings, worst key "
                  << (int) (100.0 * worstKey + 0.5) << "%, hands move " << total.movement / total.hits << " semitones\n";
        all.hits += total.hits;
        all.movement += total.movement;
    }

    // Each list offers a voicing of the next chord that moves little: common tones kept, the
    // other voices moving by steps.
    const auto meanMovement = all.movement / all.hits;
    std::cout << "    mean movement to the nearest offered voicing: " << meanMovement << " semitones\n";
    EXPECT_LE (meanMovement, 8.0);
}
