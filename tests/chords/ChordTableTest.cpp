/*
 * Checks the chord table as raw data and through its lookup functions. Notes reach the table by
 * being packed into an identifier, which findChord or resolveChord turns into a record. The
 * invariant tests walk the arrays and hold them to each other: the records, the index by the two
 * lowest notes, the follow-up runs and the voicing lists. The other tests pin a few known rows and
 * cover misses, which findChord answers with a made-up record of category eNotTableChord, while
 * resolveChord can answer with another table chord.
 */
#include "chords/ChordTable.h"
#include "chords/data/ChordTableData.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace chord_velvane;

namespace
{

using Notes = juce::Array<int>;

std::string nameOf (const ChordProgressionV4& record)
{
    return record.name;
}

// A name without a bracket comes back whole, because find then gives npos and substr takes
// everything: "Cm/D#[1]" becomes "Cm/D#", while "Original Chord " is unchanged.
std::string baseName (const std::string& name)
{
    return name.substr (0, name.find ('['));
}

bool isSlashChord (const ChordProgressionV4& record)
{
    return baseName (nameOf (record)).find ('/') != std::string::npos;
}

const ChordProgressionV4& recordFor (const Notes& notes)
{
    return findChord (packChordId (notes));
}

// Looks each follow-up identifier up again to get its name, keeping the stored order; with
// nextCount 0 the null nextIds is not read.
std::vector<std::string> nextNames (const ChordProgressionV4& record)
{
    std::vector<std::string> names;
    for (int i = 0; i < record.nextCount; ++i)
        names.push_back (nameOf (findChord (record.nextIds[i])));
    return names;
}

} // namespace

//==============================================================================
TEST (ChordTablePacking, PacksFromTheHighEndAndStopsAtInvalidNotes)
{
    // The lowest note goes just under the top byte: 27, 48, 51 and 55 are 1B, 30, 33 and 37 in
    // hex, and the unused lower bytes stay 0.
    EXPECT_EQ (packChordId ({ 27, 48, 51, 55 }), 0x001B303337000000ULL);
    EXPECT_EQ (packChordId ({}), 0u);
    // A note 0 ends the packing like an invalid one, so in first place it leaves the identifier 0,
    // the same as no notes at all.
    EXPECT_EQ (packChordId ({ 0, 60, 64 }), 0u);
    EXPECT_EQ (packChordId ({ 60, 64, 128, 67 }), packChordId ({ 60, 64 }));
    EXPECT_EQ (packChordId ({ 60, -3 }), packChordId ({ 60 }));
}

TEST (ChordTablePacking, ChordsOfMoreThanSixNotesNeverMatchTheTable)
{
    // Six notes leave the lowest byte at 0, as 0x001D303234373900 shows. A seventh must still
    // change the identifier, or this chord would be looked up as its first six notes.
    const Notes seven { 48, 52, 55, 59, 62, 65, 69 };
    const auto id = packChordId (seven);
    EXPECT_NE (id, packChordId ({ 48, 52, 55, 59, 62, 65 }));

    for (int i = 0; i < getNumChordProgressions(); ++i)
        ASSERT_NE (getChordProgressionAt (i).id, id);

    const auto& record = findChord (id);
    EXPECT_EQ (record.category, eNotTableChord);
    EXPECT_EQ (record.noteCount, 6);
    EXPECT_EQ (record.notes[5], 65);
    EXPECT_EQ (nameOf (record), "Original Chord ");
    EXPECT_EQ (chordNameForNotes (seven), "Original Chord ");
}

//==============================================================================
TEST (ChordTableInvariants, RecordsAreOrderedUniqueAndWithinTheirRanges)
{
    ASSERT_EQ (getNumChordProgressions(), NUM_OF_ELEM_CHORD_PROGRESSION_MAP);

    std::set<std::string> names;
    for (int i = 0; i < NUM_OF_ELEM_CHORD_PROGRESSION_MAP; ++i)
    {
        const auto& record = gChordProgression[i];
        SCOPED_TRACE (nameOf (record));

        // Strictly rising identifiers rule out duplicates. As the lowest note has the highest
        // place in the identifier, they also put records with the same two lowest notes next to
        // each other, so one index entry per group is enough to tell where it starts.
        if (i > 0)
        {
            ASSERT_LT (gChordProgression[i - 1].id, record.id);
        }

        ASSERT_GE (record.noteCount, 3);
        ASSERT_LE (record.noteCount, 6);
        Notes notes;
        for (int n = 0; n < record.noteCount; ++n)
            notes.add (record.notes[n]);
        // Unused note places hold 0, which packing takes as the end, so the count and the note
        // array agree on where the chord stops.
        for (int n = record.noteCount; n < 6; ++n)
            ASSERT_EQ (record.notes[n], 0);
        ASSERT_EQ (packChordId (notes), record.id);

        ASSERT_GE (record.notes[0], MIN_NN1);
        ASSERT_LE (record.notes[0], MAX_NN1);
        ASSERT_GE (record.notes[1], MIN_NN2);
        ASSERT_LE (record.notes[1], MAX_NN2);
        ASSERT_LE (record.notes[record.noteCount - 1], 94);

        ASSERT_GE (record.category, eMaj);
        ASSERT_LE (record.category, eF05);
        // Flat-fifth chords occur only over another bass. The voicing lists leave slash chords
        // out, which is why their lists for eF05 are empty.
        if (record.category == eF05)
        {
            ASSERT_TRUE (isSlashChord (record));
        }

        ASSERT_LE (std::strlen (record.name), 16u);
        ASSERT_TRUE (names.insert (nameOf (record)).second);
    }
}

TEST (ChordTableInvariants, NamesFollowTheFormatAndNumberVoicingsInIdentifierOrder)
{
    static const std::set<std::string> roots { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
    static const std::map<int, std::set<std::string>> qualities {
        { eMaj, { "", "M7", "add9", "69", "7", "M9", "add4", "6", "M9(omit5)", "5", "M7(omit3)", "7(omit5)", "(-9)", "9", "M7(+11)", "M9(omit3)" } },
        { eMin, { "m", "m11", "m7", "m6", "m9", "m7(11)", "m(-9)", "m-5", "m9(omit5)", "mM7", "m(11)", "m(add9)", "m7-5" } },
        { eSus, { "7sus4", "sus4", "sus2", "M7sus4", "7sus4-5", "sus4-5", "9sus4", "7sus4(-9)" } },
        { eDim, { "dim7" } },
        { eAug, { "7+5", "9+5", "+5", "(-13)", "7+5(+9)" } },
        { eF05, { "M7-5", "-5" } }
    };
    static const char* noteNames[] { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };

    // Counts voicings per name without its bracket. The bass is part of that key, so "C[4]" and
    // "C/E[1]" belong to separate series.
    std::map<std::string, int> voicings;
    for (int i = 0; i < NUM_OF_ELEM_CHORD_PROGRESSION_MAP; ++i)
    {
        const auto& record = gChordProgression[i];
        const auto name = nameOf (record);
        SCOPED_TRACE (name);

        const auto bracket = name.find ('[');
        ASSERT_NE (bracket, std::string::npos);
        ASSERT_EQ (name.back(), ']');
        const auto base = name.substr (0, bracket);
        const int number = std::stoi (name.substr (bracket + 1));
        // A new key starts at 0 and is raised before the comparison, so each series must begin at
        // 1 and have no gaps in identifier order.
        ASSERT_EQ (number, ++voicings[base]);
        ASSERT_LE (number, 45);

        const auto rootLength = base.size() > 1 && base[1] == '#' ? 2u : 1u;
        ASSERT_TRUE (roots.count (base.substr (0, rootLength)));
        const auto slash = base.find ('/');
        // Takes what lies between root and slash, or up to the end without a slash. For "Dadd4/E"
        // the root length is 1 and the slash is at 5, so four characters from 1 give "add4".
        const auto quality = base.substr (rootLength, slash == std::string::npos ? std::string::npos : slash - rootLength);
        ASSERT_TRUE (qualities.at (record.category).count (quality)) << quality;

        const std::string bass = noteNames[record.notes[0] % 12];
        if (slash == std::string::npos)
        {
            ASSERT_EQ (base.substr (0, rootLength), bass);
        }
        else
            ASSERT_EQ (base.substr (slash + 1), bass);
        // A slash chord may not repeat its root as the bass. Without a slash the comparison is
        // with an empty string, which a root never equals.
        ASSERT_NE (base.substr (0, rootLength), slash == std::string::npos ? std::string() : base.substr (slash + 1));
    }
}

TEST (ChordTableInvariants, IndexPointsAtTheFirstRecordOfEveryGroup)
{
    std::map<std::pair<int, int>, int> firstOfGroup;
    std::map<std::pair<int, int>, int> groupSize;
    for (int i = 0; i < NUM_OF_ELEM_CHORD_PROGRESSION_MAP; ++i)
    {
        const auto key = std::make_pair ((int) gChordProgression[i].notes[0], (int) gChordProgression[i].notes[1]);
        // emplace leaves an existing entry alone, so the first position of the group stays while
        // the size goes on counting.
        firstOfGroup.emplace (key, i);
        ++groupSize[key];
    }

    for (int lowest = 0; lowest < 128; ++lowest)
        for (int second = 0; second < 128; ++second)
        {
            const auto found = firstOfGroup.find ({ lowest, second });
            const int expected = found == firstOfGroup.end() ? 0xFFFF : found->second;
            ASSERT_EQ (gIndexOfChordId[lowest][second], expected) << lowest << "/" << second;
        }

    for (const auto& [key, size] : groupSize)
        ASSERT_LE (size, 68);

    for (int lowest = MIN_NN1; lowest <= MAX_NN1; ++lowest)
    {
        bool rowHasGroup = false;
        for (int second = 0; second < 128; ++second)
            rowHasGroup = rowHasGroup || gIndexOfChordId[lowest][second] != 0xFFFF;
        EXPECT_TRUE (rowHasGroup) << lowest;
    }
}

TEST (ChordTableInvariants, EveryRecordIsFoundAndEveryFollowUpResolves)
{
    // The follow-up runs lie one after another in mNextIds, in record order. This pointer moves on
    // by each run's length, so a gap, an overlap or a run out of order fails at the first record
    // affected.
    const ChordIdType* expectedRun = mNextIds;
    int total = 0;
    for (int i = 0; i < NUM_OF_ELEM_CHORD_PROGRESSION_MAP; ++i)
    {
        const auto& record = gChordProgression[i];
        SCOPED_TRACE (nameOf (record));
        ASSERT_EQ (&findChord (record.id), &record);
        ASSERT_LE (record.nextCount, 45);

        if (record.nextCount == 0)
        {
            // A record without follow-ups has a null pointer and takes no room, so the expected
            // position stays where it is for the next record.
            ASSERT_EQ (record.nextIds, nullptr);
            continue;
        }

        ASSERT_EQ (record.nextIds, expectedRun);
        expectedRun += record.nextCount;
        total += record.nextCount;

        for (int k = 0; k < record.nextCount; ++k)
        {
            const auto id = record.nextIds[k];
            ASSERT_NE (id, record.id);
            if (k > 0)
            {
                ASSERT_LT (record.nextIds[k - 1], id);
            }
            // findChord answers a miss with a record too, so it is the category that tells whether
            // the follow-up is in the table.
            ASSERT_NE (findChord (id).category, eNotTableChord);
            ASSERT_EQ (findChord (id).id, id);
        }
    }
    EXPECT_EQ (total, NUM_OF_ELEM_IN_NEXT_IDS_ARRAY);
}

TEST (ChordTableInvariants, VoicingListsAreExactlyTheRootPositionChordsByBassAndCategory)
{
    std::map<std::pair<int, int>, std::vector<ChordIdType>> expected;
    int rootPositionChords = 0;
    for (int i = 0; i < NUM_OF_ELEM_CHORD_PROGRESSION_MAP; ++i)
    {
        const auto& record = gChordProgression[i];
        if (isSlashChord (record))
            continue;
        expected[{ record.notes[0] % 12, record.category }].push_back (record.id);
        ++rootPositionChords;
    }

    int listed = 0;
    for (int pc = 0; pc < 12; ++pc)
        for (int category = 0; category < 6; ++category)
        {
            // A pair without records gets an empty list from operator[], so its stored size must
            // be 0.
            const auto& wanted = expected[{ pc, category }];
            const int size = gChordVoicingSize[pc][category];
            ASSERT_EQ (size, (int) wanted.size()) << pc << "/" << category;
            for (int k = 0; k < size; ++k)
                ASSERT_EQ (gChordVoicingMap[pc][category][k], wanted[(size_t) k]);
            listed += size;
        }
    EXPECT_EQ (listed, rootPositionChords);
    for (int pc = 0; pc < 12; ++pc)
        EXPECT_EQ (gChordVoicingSize[pc][eF05], 0);
}

//==============================================================================
struct TellingRow
{
    int position;
    ChordIdType id;
    Notes notes;
    const char* name;
    int category;
    int nextCount;
    // Just the first few names of the follow-up run; nextCount has the full number, such as 10
    // with three names for "F[1]".
    std::vector<std::string> firstNext;
};

TEST (ChordTableExamples, TellingRowsHold)
{
    const TellingRow rows[] {
        { 0, 0x001B303337000000ULL, { 27, 48, 51, 55 }, "Cm/D#[1]", eMin, 5, { "C#m/E[1]", "Dm/F[1]", "D#m/F#[1]" } },
        { 1, 0x001C303437000000ULL, { 28, 48, 52, 55 }, "C/E[1]", eMaj, 6, { "F[1]", "C#/F[1]", "D/F#[1]" } },
        { 3, 0x001D303234373900ULL, { 29, 48, 50, 52, 55, 57 }, "Dm11/F[1]", eMin, 5, { "D#m11/F#[1]", "Em11/G[1]", "Fm11/G#[1]" } },
        { 9, 0x001D303539000000ULL, { 29, 48, 53, 57 }, "F[1]", eMaj, 10, { "C/E[1]", "F#[1]", "Fsus4/G[1]" } },
        { 4000, 0x003437393E420000ULL, { 52, 55, 57, 62, 66 }, "Dadd4/E[4]", eMaj, 12, { "Dadd4/A[1]", "Aadd4/B[2]", "A#add4/C[2]" } },
        { NUM_OF_ELEM_CHORD_PROGRESSION_MAP - 1, 0x0050535700000000ULL, { 80, 83, 87 }, "G#m[16]", eMin, 0, {} },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        const auto& record = getChordProgressionAt (row.position);
        EXPECT_EQ (record.id, row.id);
        EXPECT_EQ (packChordId (row.notes), row.id);
        EXPECT_EQ (nameOf (record), row.name);
        EXPECT_EQ (chordNameForNotes (row.notes), row.name);
        EXPECT_EQ (record.category, row.category);
        EXPECT_EQ (record.nextCount, row.nextCount);
        auto names = nextNames (record);
        // Cuts the run to the names given. A record with fewer follow-ups than the row names keeps
        // its shorter list, and the comparison fails.
        names.resize (std::min (names.size(), row.firstNext.size()));
        EXPECT_EQ (names, row.firstNext);
    }

    const auto& c4 = recordFor ({ 48, 52, 55 });
    EXPECT_EQ (nameOf (c4), "C[4]");
    EXPECT_EQ (c4.nextCount, 21);
}

TEST (ChordTableExamples, NamedChordsExistAndOnlyFourLackFollowUps)
{
    std::set<std::string> names;
    std::set<std::string> withoutFollowUps;
    for (int i = 0; i < getNumChordProgressions(); ++i)
    {
        const auto& record = getChordProgressionAt (i);
        names.insert (nameOf (record));
        if (record.nextCount == 0)
            withoutFollowUps.insert (nameOf (record));
        if (record.category == eF05)
        {
            EXPECT_GT (record.nextCount, 0) << nameOf (record);
        }
    }

    EXPECT_EQ (withoutFollowUps, (std::set<std::string> { "Fm7(11)[20]", "Fsus4[15]", "Gm[16]", "G#m[16]" }));

    for (const char* name : { "CM7(omit3)[2]", "Csus4-5/D[2]", "Fsus4/G[1]", "Cm7/F[1]", "Dm11/C[2]",
                              "F#sus4-5/G#[1]", "G#sus4-5/A#[1]", "C#sus4-5/D#[1]", "A#sus4-5/C[1]",
                              "Bsus4-5/C#[1]", "D#sus4-5/F[1]", "Esus4-5/F#[1]", "Gsus4-5/A[1]",
                              "Asus4-5/B[1]", "Csus4-5/D[1]", "Dsus4-5/E[1]", "Fsus4-5/G[1]" })
        EXPECT_TRUE (names.count (name)) << name;
}

//==============================================================================
TEST (ChordTableLookups, EmptyAndMadeUpRecords)
{
    const auto& empty = findChord (0);
    EXPECT_EQ (nameOf (empty), "No Chord Name ");
    EXPECT_EQ (empty.category, eNotTableChord);
    EXPECT_EQ (empty.nextCount, 0);
    EXPECT_EQ (&resolveChord (0), &empty);

    const auto& interval = findChord (packChordId ({ 60, 64 }));
    EXPECT_EQ (nameOf (interval), "Interval       ");
    EXPECT_EQ (interval.category, eNotTableChord);
    EXPECT_EQ (nameOf (findChord (packChordId ({ 60 }))), "Single Note    ");

    // A made-up record does not disturb one handed out before it.
    const auto& first = findChord (packChordId ({ 61, 62, 63 }));
    // Both references are read after the second call. If the calls shared one buffer,
    // first.notes[0] would read 70.
    const auto& second = findChord (packChordId ({ 70, 71, 72, 73 }));
    EXPECT_EQ (first.notes[0], 61);
    EXPECT_EQ (second.notes[0], 70);
    EXPECT_EQ (nameOf (first), "Original Chord ");

    // Identifiers that packing never makes still find nothing, without reading outside the index.
    EXPECT_EQ (findChord (0x00FF010200000000ULL).category, eNotTableChord);
    // Here the bass 48 is in range, but the second note is 255, beyond the 128 entries of an index
    // row.
    EXPECT_EQ (findChord (0x0030FF0000000000ULL).category, eNotTableChord);
    EXPECT_EQ (resolveChord (0x00FFFFFF00000000ULL).notes[0], MAX_NN1);
}

TEST (ChordTableLookups, ChordNames)
{
    struct Case
    {
        Notes notes;
        const char* name;
    };
    // These names differ from the record names: "Interval" has no padding here. A list that packs
    // short, like 60, 64, 130, is not called an interval but "Original Chord", without the
    // trailing space that the miss 61, 62, 63 has.
    const Case cases[] {
        { {}, "" },
        { { 60 }, "Single Note" },
        { { 60, 64 }, "Interval" },
        { { 0, 60, 64 }, "Original Chord" },
        { { 60, 64, 130 }, "Original Chord" },
        { { 61, 62, 63 }, "Original Chord " },
        { { 27, 48, 51, 55 }, "Cm/D#[1]" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (chordNameForNotes (c.notes), juce::String (c.name)) << c.name;
}

TEST (ChordTableLookups, ResolveWorkedExamples)
{
    const auto& c4 = resolveChord (packChordId ({ 48, 52, 55 }));
    EXPECT_EQ (nameOf (c4), "C[4]");

    // Bass 20 lies below the lowest row, 27, so the first record answers; bass 100 lies above row
    // 80 and ends at the last record.
    EXPECT_EQ (nameOf (resolveChord (packChordId ({ 20, 60, 64 }))), "Cm/D#[1]");
    EXPECT_EQ (nameOf (resolveChord (packChordId ({ 100, 104, 107 }))), "G#m[16]");
    // The answer need not spell the input: the notes include a B (71 % 12 = 11), which a Dm11 over
    // C does not have.
    EXPECT_EQ (nameOf (resolveChord (packChordId ({ 60, 64, 67, 71, 74, 77 }))), "Dm11/C[2]");

    // Two-note and empty chords stay made-up; a chord with a note 0 packs to nothing.
    EXPECT_EQ (nameOf (resolveChord (packChordId ({ 60, 64 }))), "Interval       ");
    EXPECT_TRUE (nextChordNoteLists ({ 0, 60, 64 }).isEmpty());
    EXPECT_TRUE (voicingChordNoteLists ({ 0, 60, 64 }).isEmpty());
}

TEST (ChordTableLookups, OutOfRangeBassesResolveThroughTheEdgeRows)
{
    // Starts at 1 because a bass of 0 would pack to nothing and never reach the rows.
    for (int lowest : { 1, 10, 26 })
        EXPECT_EQ (resolveChord (packChordId ({ lowest, 60, 64 })).notes[0], MIN_NN1) << lowest;
    for (int lowest : { 81, 90, 100 })
        EXPECT_EQ (resolveChord (packChordId ({ lowest, lowest + 4, lowest + 7 })).notes[0], MAX_NN1) << lowest;
}

TEST (ChordTableLookups, CandidateLists)
{
    EXPECT_TRUE (nextChordNoteLists ({}).isEmpty());
    EXPECT_TRUE (voicingChordNoteLists ({}).isEmpty());
    EXPECT_TRUE (nextChordNoteLists ({ 60, 64 }).isEmpty());
    EXPECT_TRUE (voicingChordNoteLists ({ 60, 64 }).isEmpty());

    const auto& c4 = recordFor ({ 48, 52, 55 });
    const auto next = nextChordNoteLists ({ 48, 52, 55 });
    ASSERT_EQ (next.size(), 21);
    for (int i = 0; i < next.size(); ++i)
        EXPECT_EQ (packChordId (next[i]), c4.nextIds[i]);

    // G#m[16]: no follow-ups, and the list of G# minor-family root voicings, itself included.
    EXPECT_TRUE (nextChordNoteLists ({ 80, 83, 87 }).isEmpty());
    const auto gSharpMinor = voicingChordNoteLists ({ 80, 83, 87 });
    EXPECT_EQ (gSharpMinor.size(), 96);
    EXPECT_EQ (gSharpMinor.size(), (int) gChordVoicingSize[8][eMin]);
    EXPECT_TRUE (gSharpMinor.contains (Notes { 80, 83, 87 }));

    // A slash chord lists the root voicings of its bass: C/E lists E major-family chords.
    for (const auto& notes : voicingChordNoteLists ({ 28, 48, 52, 55 }))
    {
        // The bass picks the pitch class and the chord itself the category: 28 % 12 is 4, an E,
        // though the chord is a C major.
        EXPECT_EQ (notes[0] % 12, 4);
        EXPECT_EQ (findChord (packChordId (notes)).category, eMaj);
    }

    // A chord outside the table still gets candidates.
    EXPECT_FALSE (nextChordNoteLists ({ 61, 62, 66 }).isEmpty() && nextChordNoteLists ({ 50, 53, 58 }).isEmpty());
}

TEST (ChordTableLookups, FlatFifthChordsHaveFollowUpsButNoVoicings)
{
    for (int i = 0; i < getNumChordProgressions(); ++i)
    {
        const auto& record = getChordProgressionAt (i);
        if (record.category != eF05)
            continue;
        const auto notes = chordNotesOf (record);
        EXPECT_TRUE (voicingChordNoteLists (notes).isEmpty());
        EXPECT_FALSE (nextChordNoteLists (notes).isEmpty());
        // The first flat-fifth chord is enough. Leaving the loop without one fails, or the test
        // would pass having checked nothing.
        return;
    }
    FAIL() << "the table has no flat-fifth chord";
}

TEST (ChordTableLookups, DirectAccess)
{
    EXPECT_EQ (&getChordProgressionAt (-1), &getEmptyChordProgression());
    EXPECT_EQ (&getChordProgressionAt (getNumChordProgressions()), &getEmptyChordProgression());
    const auto& first = getChordProgressionAt (0);
    EXPECT_EQ (getNextChordId (first, 0), first.nextIds[0]);
    // nextCount is one past the last follow-up. Positions outside the run give 0, the identifier
    // of no chord.
    EXPECT_EQ (getNextChordId (first, first.nextCount), 0u);
    EXPECT_EQ (getNextChordId (first, -1), 0u);
}
