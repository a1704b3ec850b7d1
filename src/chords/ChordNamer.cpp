#include "chords/ChordNamer.h"

#include "chords/data/ChordTableData.h"

#include <cstring>

namespace chord_velvane
{

namespace
{
    const char* const pitchNames[12] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };

    int pitchClassOf (int note) noexcept { return note % 12; }

    int bitCount (unsigned mask) noexcept
    {
        int count = 0;
        for (; mask != 0; mask &= mask - 1)
            ++count;
        return count;
    }

    unsigned rotatedUp (unsigned mask, int semitones) noexcept
    {
        return ((mask << semitones) | (mask >> (12 - semitones))) & 0xFFFu;
    }

    /** The score of a reading before its quality's popularity and bass: how well the hand lies
        over the bass. Mirrors the generator's voicing score term by term, in its order, so that
        equal readings tie exactly as they do there. */
    double scoreReading (double logPopularity, const int* notes, int count, bool fromBass) noexcept
    {
        double score = logPopularity;
        const int bass = notes[0];
        const int* upper = notes + 1;
        const int upperCount = count - 1;

        for (int i = 0; i + 1 < upperCount; ++i)
        {
            const int low = upper[i];
            const int gap = upper[i + 1] - low;
            if (gap == 1)
                score -= low >= 60 ? 0.9 : 1.6;
            else if (gap == 2 && low < 55)
                score -= 0.4;
            else if (gap <= 4 && low < 50)
                score -= 0.5;
        }

        if (bass >= 48 && upper[0] - bass <= 2)
            score -= 0.8;
        if (bass >= 48 && upper[0] - bass > 12)
            score -= 0.1 * (upper[0] - bass - 12);
        if (bass < 48 && upper[0] > 60)
            score -= 0.05 * (upper[0] - 60);

        const int span = upper[upperCount - 1] - upper[0];
        if (span > 19)
            score -= 0.15 * (span - 19);
        if (upper[upperCount - 1] > 88)
            score -= 0.1 * (upper[upperCount - 1] - 88);

        if (!fromBass)
            score -= 0.4; // a reading from the bass counts about 1.5 times (e^0.4) another
        return score;
    }

    /** Whether the upper voices spell the quality on this root over this bass. */
    bool spells (const ChordQuality& quality, int root, int bassPitchClass, unsigned upperMask) noexcept
    {
        const unsigned tones = rotatedUp (quality.tones, root);
        if (upperMask == tones)
            return true;

        const unsigned bassBit = 1u << bassPitchClass;
        return (tones & bassBit) != 0 && bitCount (tones) >= 3 && upperMask == (tones & ~bassBit);
    }

    void writeName (int root, const ChordQuality& quality, int bassPitchClass, char (&name)[chordNameCapacity]) noexcept
    {
        name[0] = 0;
        std::strncat (name, pitchNames[root], chordNameCapacity - 1);
        std::strncat (name, quality.name, chordNameCapacity - 1 - std::strlen (name));
        if (bassPitchClass != root)
        {
            std::strncat (name, "/", chordNameCapacity - 1 - std::strlen (name));
            std::strncat (name, pitchNames[bassPitchClass], chordNameCapacity - 1 - std::strlen (name));
        }
    }
} // namespace

bool nameChordByVocabulary (const int* notes, int count, char (&name)[chordNameCapacity]) noexcept
{
    name[0] = 0;
    if (notes == nullptr || count < 3)
        return false;

    const int bassPitchClass = pitchClassOf (notes[0]);
    unsigned upperMask = 0;
    for (int i = 1; i < count; ++i)
        upperMask |= 1u << pitchClassOf (notes[i]);

    const int upperCount = bitCount (upperMask);
    const ChordQuality* best = nullptr;
    int bestRoot = 0;
    double bestScore = 0.0;

    // In the vocabulary's order (quality, then root), so the first of equal readings wins.
    for (int q = 0; q < NUM_OF_CHORD_QUALITIES; ++q)
    {
        const auto& quality = gChordQualities[q];
        const int toneCount = bitCount (quality.tones);
        if (upperCount != toneCount && upperCount != toneCount - 1)
            continue; // the upper voices hold all the tones, or all but the bass's

        for (int root = 0; root < 12; ++root)
        {
            const int bassAboveRoot = (bassPitchClass - root + 12) % 12;
            if ((quality.basses >> bassAboveRoot & 1u) == 0 || !spells (quality, root, bassPitchClass, upperMask))
                continue;

            double score = scoreReading (quality.logPopularity, notes, count, root == bassPitchClass);
            if (quality.category == eAug && pitchClassOf (notes[1]) == root)
                score += 0.2; // the augmented triad is named after its hand

            if (best == nullptr || score > bestScore)
            {
                best = &quality;
                bestRoot = root;
                bestScore = score;
            }
        }
    }

    if (best == nullptr)
        return false;

    writeName (bestRoot, *best, bassPitchClass, name);
    return true;
}

std::vector<juce::Array<int>> voicingsOfEveryVocabularyChord()
{
    constexpr int lowBass = MIN_NN1 - 12; // a bass no table row starts on
    constexpr int hand = 60;

    std::vector<juce::Array<int>> voicings;
    for (const auto& quality : gChordQualities)
        for (int root = 0; root < 12; ++root)
            for (int bassAboveRoot = 0; bassAboveRoot < 12; ++bassAboveRoot)
            {
                if ((quality.basses >> bassAboveRoot & 1u) == 0)
                    continue;
                juce::Array<int> notes { lowBass + (root + bassAboveRoot) % 12 };
                for (int interval = 0; interval < 12; ++interval)
                    if ((quality.tones >> interval & 1u) != 0)
                        notes.add (hand + root + interval);
                voicings.push_back (notes);
            }
    return voicings;
}

} // namespace chord_velvane
