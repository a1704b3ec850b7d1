// Prints the chord table for review: one tab-separated line per record with the position, the
// identifier as 16 hex digits, the notes, the name, the category number and the follow-up
// identifiers (hex, comma-separated).
//
// With --names it reads chords from standard input instead, one a line as note numbers
// separated by blanks, and prints for each the name the editor shows for those notes.

#include "chords/ChordTable.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

namespace
{
using namespace chord_velvane;

void printTable()
{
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
}

/** The notes of one input line as a chord holds them: ascending, each once. */
juce::Array<int> chordNotesOfLine (const std::string& line)
{
    juce::Array<int> notes;
    std::istringstream fields (line);
    for (std::string field; fields >> field;)
        notes.addIfNotAlreadyThere (std::atoi (field.c_str()));
    notes.sort();
    return notes;
}

void printNames()
{
    for (std::string line; std::getline (std::cin, line);)
        std::printf ("%s\n", chordNameForNotes (chordNotesOfLine (line)).toRawUTF8());
}
} // namespace

int main (int argc, char** argv)
{
    if (argc > 1 && std::strcmp (argv[1], "--names") == 0)
        printNames();
    else if (argc > 1)
    {
        std::fprintf (stderr, "usage: chord_table_dump [--names]\n");
        return 2;
    }
    else
        printTable();
    return 0;
}
