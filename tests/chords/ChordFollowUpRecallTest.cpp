#include "ChordNameParts.h"
#include "chords/ChordTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace chord_velvane;

// The follow-up lists should hold the chord that real songs play next. The generator's copy of
// the McGill Billboard chord-change counts is tried on the built table as the generator's
// recall measure does: for every key and every voicing of the from-chord, a change is recalled
// when the list holds the next chord's root and quality in any voicing; each change weighs by
// how often songs make it.

namespace
{

struct ChordChange
{
    std::string fromQuality;
    int interval = 0;
    std::string toQuality;
    int count = 0;
};

std::vector<ChordChange> readChanges (const std::string& path)
{
    std::vector<ChordChange> changes;
    std::ifstream file (path);
    std::string line;
    bool header = true;
    while (std::getline (file, line))
    {
        if (line.empty() || line[0] == '#')
            continue;
        if (std::exchange (header, false))
            continue;
        std::istringstream fields (line);
        ChordChange change;
        std::string interval, count;
        std::getline (fields, change.fromQuality, '\t');
        std::getline (fields, interval, '\t');
        std::getline (fields, change.toQuality, '\t');
        std::getline (fields, count, '\t');
        change.interval = std::stoi (interval);
        change.count = std::stoi (count);
        changes.push_back (change);
    }
    return changes;
}

using Chord = std::pair<int, std::string>; // root pitch class, quality

Chord chordOf (const ChordProgressionV4& record)
{
    const auto parts = test::parseChordName (record.name);
    return { parts.root, parts.quality };
}

} // namespace

TEST (ChordFollowUpRecall, ListsHoldTheNextChordOfRealSongs)
{
    const auto changes = readChanges (CV_SOURCE_DIR "/tools/chordgen/data/chord-changes-billboard.tsv");
    ASSERT_GT (changes.size(), 700u);

    std::map<Chord, std::vector<std::set<Chord>>> offeredByVoicing; // per chord, each voicing's next chords
    for (int i = 0; i < getNumChordProgressions(); ++i)
    {
        const auto& record = getChordProgressionAt (i);
        std::set<Chord> offered;
        for (int n = 0; n < record.nextCount; ++n)
            offered.insert (chordOf (findChord (record.nextIds[n])));
        offeredByVoicing[chordOf (record)].push_back (std::move (offered));
    }

    double recalled = 0.0, total = 0.0;
    for (const auto& change : changes)
    {
        int hits = 0, tried = 0;
        for (int root = 0; root < 12; ++root)
        {
            const Chord next { (root + change.interval) % 12, change.toQuality };
            for (const auto& offered : offeredByVoicing[{ root, change.fromQuality }])
            {
                ++tried;
                hits += offered.count (next) > 0 ? 1 : 0;
            }
        }
        total += change.count;
        if (tried > 0)
            recalled += change.count * (double) hits / tried;
    }

    const auto recall = recalled / total;
    std::cout << "    recall of real songs' chord changes: " << 100.0 * recall << "%\n";
    EXPECT_GE (recall, 0.75);
}
