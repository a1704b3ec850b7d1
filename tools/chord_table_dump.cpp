// Prints the chord table for review: one tab-separated line per record with the position, the
// identifier as 16 hex digits, the notes, the name, the category number and the follow-up
// identifiers (hex, comma-separated).

#include "chords/ChordTable.h"

#include <cinttypes>
#include <cstdio>

int main()
{
    using namespace chord_velvane;

    for (int position = 0; position < getNumChordProgressions(); ++position)
    {
        const auto& record = getChordProgressionAt (position);
        std::printf ("%d\t%016" PRIX64 "\t", position, (std::uint64_t) record.id);

        for (int i = 0; i < record.noteCount; ++i)
            std::printf (i == 0 ? "%d" : " %d", (int) record.notes[i]);

        std::printf ("\t%s\t%d\t", record.name, (int) record.category);

        for (int i = 0; i < record.nextCount; ++i)
            std::printf (i == 0 ? "%016" PRIX64 : ",%016" PRIX64, (std::uint64_t) getNextChordId (record, i));

        std::printf ("\n");
    }
    return 0;
}
