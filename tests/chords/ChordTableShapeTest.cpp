#include "chords/ChordTable.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace chord_velvane;

// The generated table keeps the proportions of the table it stands in for: the number of chords
// by note count and category, the names, the two-note groups and the follow-up budget stay
// within a tenth of those figures, however the generator's choices change.

TEST (ChordTableShape, FiguresStayWithinATenthOfTheReferenceTable)
{
    std::map<int, int> byNoteCount, byCategory;
    std::set<std::string> names;
    std::set<std::pair<int, int>> groups;
    int rootPosition = 0, nextIds = 0;
    for (int i = 0; i < getNumChordProgressions(); ++i)
    {
        const auto& record = getChordProgressionAt (i);
        const std::string name (record.name);
        const auto base = name.substr (0, name.find ('['));
        ++byNoteCount[record.noteCount];
        ++byCategory[record.category];
        names.insert (base);
        groups.insert ({ record.notes[0], record.notes[1] });
        rootPosition += base.find ('/') == std::string::npos ? 1 : 0;
        nextIds += record.nextCount;
    }

    struct Figure
    {
        const char* what;
        double actual, reference;
    };
    const std::vector<Figure> figures {
        { "records", (double) getNumChordProgressions(), 9517 },
        { "next ids", (double) nextIds, 115488 },
        { "mean next count", (double) nextIds / getNumChordProgressions(), 115488.0 / 9517 },
        { "names", (double) names.size(), 1020 },
        { "root-position chords", (double) rootPosition, 4773 },
        { "two-note groups", (double) groups.size(), 668 },
        { "3-note chords", (double) byNoteCount[3], 455 },
        { "4-note chords", (double) byNoteCount[4], 3579 },
        { "5-note chords", (double) byNoteCount[5], 4592 },
        { "6-note chords", (double) byNoteCount[6], 891 },
        { "major family", (double) byCategory[eMaj], 4117 },
        { "minor family", (double) byCategory[eMin], 2710 },
        { "suspended family", (double) byCategory[eSus], 1886 },
        { "diminished", (double) byCategory[eDim], 122 },
        { "augmented", (double) byCategory[eAug], 403 },
        { "flat-fifth family", (double) byCategory[eF05], 279 },
    };
    for (const auto& figure : figures)
        EXPECT_NEAR (figure.actual, figure.reference, 0.1 * figure.reference) << figure.what;
}
