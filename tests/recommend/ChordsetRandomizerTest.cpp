/*
 * Checks the random chordset generator, which starts at a random table chord and fills each next
 * slot with a follow-up of the one before, until the slots run out or a chord has no follow-up.
 * Draw consumption is measured against a second generator with the same seed, and seedForFirstDraw
 * picks seeds that force a chosen first chord. The last test covers the button action and its undo
 * step.
 */
#include "chords/ChordTable.h"
#include "model/editing/ChordsetDataFocusManager.h"
#include "model/editing/UndoConvention.h"
#include "recommend/ChordsetRandomizer.h"

#include <gtest/gtest.h>

using namespace chord_velvane;

namespace
{

constexpr std::uint64_t lcgMultiplier = 0x5DEECE66Dull;
constexpr std::uint64_t lcgMask = (1ull << 48) - 1;

/** A seed for juce::Random whose next bounded draw below `bound` yields `value`: the generator
    is seed' = seed * 0x5DEECE66D + 11 (mod 2^48) with the draw seed' >> 16, so the wanted draw
    is placed in seed' and the step is inverted. */
juce::int64 seedForFirstDraw (int value, int bound)
{
    // A bounded draw is (draw * bound) >> 32, so this takes the smallest draw that gives value,
    // rounding up. For value 1 and bound 3 it is 1431655766, and three times that just passes
    // 2^32; rounded down, 1431655765 would yield 0.
    const auto draw = (((std::uint64_t) value << 32) + (std::uint64_t) bound - 1) / (std::uint64_t) bound;
    const auto wantedState = (draw << 16) & lcgMask;

    // An odd number is its own inverse modulo 8, so the start has 3 correct bits. Each round
    // doubles them, 6, 12, 24, 48, 96, so six rounds more than cover 64 bits.
    auto inverse = lcgMultiplier; // Newton's iteration for the inverse modulo 2^64
    for (int i = 0; i < 6; ++i)
        inverse *= 2 - lcgMultiplier * inverse;

    // For value 0 the wanted state is 0 and the subtraction wraps. That is harmless: unsigned
    // arithmetic is modulo 2^64, and the mask keeps the result correct modulo 2^48.
    return (juce::int64) (((wantedState - 11) * inverse) & lcgMask);
}

juce::Array<int> notesOfName (const char* name)
{
    for (int i = 0; i < getNumChordProgressions(); ++i)
        if (juce::String (getChordProgressionAt (i).name) == name)
            return chordNotesOf (getChordProgressionAt (i));
    return {};
}

} // namespace

TEST (ChordsetRandomizer, WalksFromChordToFollowUpWithOneDrawPerChord)
{
    for (juce::int64 seed : { (juce::int64) 1, (juce::int64) 42, (juce::int64) 123456789, (juce::int64) 987654321987 })
    {
        juce::Random random (seed);
        const auto chordset = randomizeChordset (random);

        EXPECT_EQ (chordset->getName(), "New Chordset");
        EXPECT_FALSE (chordset->getChord (0)->isEmpty());

        int filled = 1;
        // The bound is on k + 1 because each pass looks at a slot and its successor.
        for (int k = 0; k + 1 < ChordsetData::numSlots; ++k)
        {
            const auto next = chordset->getChord (k + 1)->getNoteNumbers();
            // The first empty slot marks the end of the walk.
            if (next.isEmpty())
                break;

            ++filled;
            const auto followUps = nextChordNoteLists (chordset->getChord (k)->getNoteNumbers());
            EXPECT_TRUE (followUps.contains (next)) << "seed " << seed << ", slot " << k + 1;
        }

        // Same seed, advanced by one draw per filled slot. If the generator under test had drawn
        // more or fewer times, for example once more on finding no follow-up, the next values
        // would differ.
        juce::Random reference (seed);
        for (int draw = 0; draw < filled; ++draw)
            reference.nextInt();
        EXPECT_EQ (random.nextInt(), reference.nextInt()) << "one draw per filled slot, seed " << seed;
    }
}

TEST (ChordsetRandomizer, DrawsTheFirstChordUniformlyOverTheWholeTable)
{
    // The two ends of the range, last index here and index 0 below, would expose an off-by-one in
    // the bound.
    juce::Random lastRecord (seedForFirstDraw (getNumChordProgressions() - 1, getNumChordProgressions()));
    const auto fromLast = randomizeChordset (lastRecord);
    EXPECT_EQ (fromLast->getChord (0)->getNoteNumbers(), chordNotesOf (getChordProgressionAt (getNumChordProgressions() - 1)));

    juce::Random firstRecord (seedForFirstDraw (0, getNumChordProgressions()));
    EXPECT_EQ (randomizeChordset (firstRecord)->getChord (0)->getNoteNumbers(), chordNotesOf (getChordProgressionAt (0)));
}

TEST (ChordsetRandomizer, AChordWithoutFollowUpsEndsTheWalk)
{
    // The last record of the table, "G#m[16]", has no follow-ups.
    const auto gSharpMinor = notesOfName ("G#m[16]");
    // Also catches a renamed record, since notesOfName returns an empty array when nothing
    // matches.
    ASSERT_EQ (gSharpMinor, juce::Array<int> ({ 80, 83, 87 }));

    juce::Random random (seedForFirstDraw (getNumChordProgressions() - 1, getNumChordProgressions()));
    const auto chordset = randomizeChordset (random);

    EXPECT_EQ (chordset->getChord (0)->getNoteNumbers(), gSharpMinor);
    for (int slot = 1; slot < ChordsetData::numSlots; ++slot)
        EXPECT_TRUE (chordset->getChord (slot)->isEmpty()) << slot;
}

TEST (ChordsetRandomizer, FreshSeedPerCallGivesDifferentProgressions)
{
    const auto first = randomizeChordset();
    const auto second = randomizeChordset();

    // One differing slot is enough; two walks may well share some chords.
    bool anyDifference = false;
    for (int slot = 0; slot < ChordsetData::numSlots; ++slot)
        anyDifference = anyDifference || first->getChord (slot)->getNoteNumbers() != second->getChord (slot)->getNoteNumbers();

    EXPECT_TRUE (anyDifference);
}

TEST (ChordsetRandomizer, ButtonActionReplacesTheFocusedChordsetInOneUndoStep)
{
    auto undoManager = createInstanceUndoManager();
    ChordsetDataFocusManager chordsetFocus { undoManager };
    // Held by reference across the action, so the checks below also require that the existing
    // chordset is changed in place.
    auto& stock = *chordsetFocus.getWorkingChordset();
    stock.setName ("Rock");
    stock.setCreation (1234);
    for (int slot = 0; slot < ChordsetData::numSlots; ++slot)
        stock.getChord (slot)->setNotes ({ 40 + slot, 44 + slot, 47 + slot });
    // Drops the setup edits from the history; otherwise canUndo would stay true after the single
    // undo below.
    undoManager->clearUndoHistory();

    // The creation time comes from the real clock, so it is bracketed between two readings instead
    // of compared with a fixed value.
    const auto before = juce::Time::currentTimeMillis();
    randomizeFocusedChordset (chordsetFocus);
    const auto after = juce::Time::currentTimeMillis();

    EXPECT_EQ (stock.getName(), "New Chordset");
    EXPECT_GE (stock.getCreation(), before);
    EXPECT_LE (stock.getCreation(), after);
    EXPECT_FALSE (stock.getChord (0)->isEmpty());
    EXPECT_EQ (undoManager->getUndoDescription(), "ButtonsGroup: Randomize Chordset");

    undoManager->undo();
    for (int slot = 0; slot < ChordsetData::numSlots; ++slot)
        EXPECT_EQ (stock.getChord (slot)->getNoteNumbers(), juce::Array<int> ({ 40 + slot, 44 + slot, 47 + slot })) << slot;
    EXPECT_FALSE (undoManager->canUndo()) << "the whole press was a single step";
}
