#include "chords/ChordTable.h"

#include "chords/ChordNamer.h"
#include "chords/data/ChordTableData.h"

#include <algorithm>
#include <cstring>

namespace chord_velvane
{

namespace
{

    /** Marks the identifier of a chord of more than six notes. Table identifiers keep their low byte
    zero, so a marked identifier never equals one of them. */
    constexpr ChordIdType overlongChordMarker = 0x01;

    constexpr int maxNotesPerId = 6;
    constexpr int maxScannedRecords = 84;
    constexpr ChordIndexType noGroup = 0xFFFF;

    // Also the starting point for made-up records, which inherit its category, its zero follow-ups
    // and its null pointer.
    constexpr ChordProgressionV4 emptyRecord { 0, 0, { 0, 0, 0, 0, 0, 0 }, "No Chord Name ", eNotTableChord, 0, nullptr };

    // The index must stay within 0 to 5. Index 0 shifts by 48 and index 5 by 8; index 6 would read
    // the low byte that holds the overlong marker.
    int noteAt (ChordIdType id, int i) noexcept
    {
        return (int) ((id >> (48 - 8 * i)) & 0xFF);
    }

    int lowestNote (ChordIdType id) noexcept { return noteAt (id, 0); }
    int secondNote (ChordIdType id) noexcept { return noteAt (id, 1); }

    // A byte of an arbitrary identifier can be as high as 255, while the index is addressed with
    // notes up to 127, so this must hold before gIndexOfChordId is read.
    bool isIndexable (int lowest, int second) noexcept
    {
        return lowest < 128 && second < 128;
    }

    ChordIndexType groupStart (int lowest, int second) noexcept
    {
        return isIndexable (lowest, second) ? gIndexOfChordId[lowest][second] : noGroup;
    }

    bool isMadeUpChordOfThreeOrMore (const ChordProgressionV4& record) noexcept
    {
        return record.category == eNotTableChord && record.noteCount >= 3;
    }

    /** Builds the stand-in record for an identifier that no table record has, in a per-thread ring
    so that no call overwrites a record another caller still holds. */
    const ChordProgressionV4& makeUpRecord (ChordIdType id) noexcept
    {
        thread_local ChordProgressionV4 ring[madeUpRecordsKept];
        thread_local int next = 0;

        auto& record = ring[next];
        next = (next + 1) % madeUpRecordsKept;

        // Resetting the whole slot clears the notes of the chord that used it before; otherwise a
        // three-note chord could keep the fourth note of its predecessor.
        record = emptyRecord;
        record.id = id;

        int count = 0;
        // The first zero byte ends the chord. Testing the count first keeps the marker byte from
        // being taken for a seventh note.
        while (count < maxNotesPerId && noteAt (id, count) != 0)
        {
            record.notes[count] = (std::uint8_t) noteAt (id, count);
            ++count;
        }
        record.noteCount = (std::uint8_t) count;

        const char* name = count == 1 ? "Single Note    " : count == 2 ? "Interval       "
                                                                       : "Original Chord ";
        std::strncpy (record.name, name, sizeof (record.name) - 1);
        record.name[sizeof (record.name) - 1] = 0;
        return record;
    }

    /** Position in row `lowest` of the group that stands in for `second`: the first group at or
    above it, else the highest one below it; noGroup when the row is empty. */
    ChordIndexType nearestGroupInRow (int lowest, int second) noexcept
    {
        // Upward always wins, whatever the distance: with groups at 50 and 70, a second note of 51
        // gets the one at 70. The caller must pass a valid row, because only the column is bounded
        // here.
        for (int column = std::max (0, second); column < 128; ++column)
            if (gIndexOfChordId[lowest][column] != noGroup)
                return gIndexOfChordId[lowest][column];

        for (int column = std::min (127, second - 1); column >= 0; --column)
            if (gIndexOfChordId[lowest][column] != noGroup)
                return gIndexOfChordId[lowest][column];

        return noGroup;
    }

    /** The first record from `start` on with `noteCount` notes, looking no further than the end of
    the group of (lowest, second); nullptr when there is none. */
    const ChordProgressionV4* findInGroupByNoteCount (int start, int lowest, int second, int noteCount) noexcept
    {
        for (int position = start; position < NUM_OF_ELEM_CHORD_PROGRESSION_MAP; ++position)
        {
            const auto& record = gChordProgression[position];
            // The count is tested before the group, so the record at the start can match even when
            // its second note differs, as happens after resolveChord has fallen back to
            // nearestGroupInRow.
            if (record.noteCount == noteCount)
                return &record;
            if (record.notes[0] != lowest || record.notes[1] != second)
                return nullptr;
        }
        return nullptr;
    }

    void appendNotesOf (juce::Array<juce::Array<int>>& lists, ChordIdType id)
    {
        lists.add (chordNotesOf (findChord (id)));
    }

} // namespace

//==============================================================================
ChordIdType packChordId (const juce::Array<int>& notes)
{
    ChordIdType id = 0;
    int packed = 0;

    for (const auto note : notes)
    {
        // An invalid note ends the packing without failing: { 60, 0, 67 } packs as the single note
        // 60, and an invalid first note gives 0, meaning no chord.
        if (note <= 0 || note >= 128)
            break;

        if (packed == maxNotesPerId)
        {
            id |= overlongChordMarker;
            break;
        }

        // The cast must come before the shift, which is too wide for an int. For { 60, 64, 67 }
        // the notes land at bits 48, 40 and 32.
        id |= (ChordIdType) note << (48 - 8 * packed);
        ++packed;
    }

    return id;
}

const ChordProgressionV4& findChord (ChordIdType id)
{
    // An identifier whose top byte is zero counts as no chord even if lower bytes are set.
    if (id == 0 || lowestNote (id) == 0)
        return emptyRecord;

    const int start = groupStart (lowestNote (id), secondNote (id));
    if (start != noGroup)
    {
        // The scan never needs to leave the group, but a bounded look past it costs nothing.
        const int end = std::min (start + maxScannedRecords, NUM_OF_ELEM_CHORD_PROGRESSION_MAP);
        for (int position = start; position < end; ++position)
            if (gChordProgression[position].id == id)
                return gChordProgression[position];
    }

    // Identifiers carrying the overlong marker end here too, after a scan that cannot match them.
    return makeUpRecord (id);
}

const ChordProgressionV4& resolveChord (ChordIdType id)
{
    if (id == 0)
        return emptyRecord;

    // Single notes and intervals are returned as made up; only chords of three or more notes are
    // worth replacing by a table chord.
    const ChordProgressionV4* resolved = &findChord (id);
    if (!isMadeUpChordOfThreeOrMore (*resolved))
        return *resolved;

    int lowest = lowestNote (id);
    const int second = secondNote (id);
    int start = groupStart (lowest, second);

    if (start == noGroup)
    {
        // The clamp changes only notes outside the limits. A chord whose lowest note was already
        // within them keeps its row and just moves to another column.
        lowest = juce::jlimit (MIN_NN1, MAX_NN1, lowest);
        start = nearestGroupInRow (lowest, second);
        // With an empty row the made-up record is the answer, so the callers below produce empty
        // lists.
        if (start == noGroup)
            return *resolved;
    }

    // Same two lowest notes, nearest note count, fewer notes first; stop at one with follow-ups.
    for (const int offset : { 0, -1, 1, -2, 2, -3, 3 })
    {
        // While nothing matches, a five-note chord tries 5, 4, 6 and 3 notes, and the other
        // offsets fall out of range. A match without follow-ups becomes the base for later
        // offsets, and the last such match is returned if none with follow-ups turns up.
        const int target = resolved->noteCount + offset;
        if (target >= 3 && target <= maxNotesPerId)
            if (const auto* match = findInGroupByNoteCount (start, lowest, second, target))
                resolved = match;

        if (resolved->nextCount > 0)
            return *resolved;
    }

    return *resolved;
}

juce::Array<juce::Array<int>> nextChordNoteLists (const juce::Array<int>& notes)
{
    const auto& chord = resolveChord (packChordId (notes));
    // The loop reads only these two locals, so records that findChord makes up along the way
    // cannot disturb it.
    const ChordIdType* nextIds = chord.nextIds;
    const int count = chord.nextCount;

    juce::Array<juce::Array<int>> lists;
    lists.ensureStorageAllocated (count);
    for (int i = 0; i < count; ++i)
        appendNotesOf (lists, nextIds[i]);
    return lists;
}

juce::Array<juce::Array<int>> voicingChordNoteLists (const juce::Array<int>& notes)
{
    const auto& chord = resolveChord (packChordId (notes));
    const int category = chord.category;
    juce::Array<juce::Array<int>> lists;

    // Rejects eNotTableChord before the category is used as an array index; made-up chords
    // therefore have no voicings.
    if (category < 0 || category >= eNumChordCategories || chord.noteCount == 0)
        return lists;

    // Octaves fold together: bass notes 48, 60 and 72 all give pitch class 0.
    const int pitchClass = chord.notes[0] % 12;
    const ChordIdType* ids = gChordVoicingMap[pitchClass][category];
    const int count = gChordVoicingSize[pitchClass][category];

    lists.ensureStorageAllocated (count);
    for (int i = 0; i < count; ++i)
        appendNotesOf (lists, ids[i]);
    return lists;
}

juce::String chordNameForNotes (const juce::Array<int>& notes)
{
    switch (notes.size())
    {
        case 0: return {};
        case 1: return "Single Note";
        case 2: return "Interval";
        default: break;
    }

    for (const auto note : notes)
        if (note <= 0 || note >= 128)
            return "Original Chord";

    const auto& record = findChord (packChordId (notes));
    if (record.category != eNotTableChord)
        return juce::String (record.name);

    // A chord outside the table is named by the table's rule when its notes spell a quality.
    char name[chordNameCapacity];
    if (nameChordByVocabulary (notes.begin(), notes.size(), name))
        return juce::String (name);

    return juce::String (record.name);
}

//==============================================================================
int getNumChordProgressions() noexcept
{
    return NUM_OF_ELEM_CHORD_PROGRESSION_MAP;
}

const ChordProgressionV4& getChordProgressionAt (int position) noexcept
{
    if (position < 0 || position >= NUM_OF_ELEM_CHORD_PROGRESSION_MAP)
        return emptyRecord;
    return gChordProgression[position];
}

ChordIdType getNextChordId (const ChordProgressionV4& record, int index) noexcept
{
    // Made-up records and the empty record have a count of 0, so every index gives 0 for them.
    if (index < 0 || index >= record.nextCount || record.nextIds == nullptr)
        return 0;
    return record.nextIds[index];
}

juce::Array<int> chordNotesOf (const ChordProgressionV4& record)
{
    juce::Array<int> notes;
    const int count = std::min ((int) record.noteCount, maxNotesPerId);
    notes.ensureStorageAllocated (count);
    for (int i = 0; i < count; ++i)
        notes.add (record.notes[i]);
    return notes;
}

const ChordProgressionV4& getEmptyChordProgression() noexcept
{
    return emptyRecord;
}

} // namespace chord_velvane
