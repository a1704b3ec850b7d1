/*
 * Splits a table chord name into root, quality and bass, and maps each quality to its intervals,
 * so that tests can hold a name against real notes. parseChordName reads both root and bass
 * through pitchClassAtStartOf. The quality it returns is the key into qualityIntervals; adding
 * those intervals to the root, modulo 12, gives the pitch classes the name spells.
 */
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace chord_velvane::test
{

/** A table chord name ("Cm7/F[2]") taken apart: root and bass as pitch classes, the quality as
    written ("" for the major triad). */
struct ChordNameParts
{
    // Stays -1 when the name starts with no note. Check it before quality, since an empty quality
    // also means a major triad.
    int root = -1;
    std::string quality;
    int bass = -1;
};

// Matches only the start of the text and ignores the rest; the index in noteNames is the pitch
// class.
inline int pitchClassAtStartOf (const std::string& text)
{
    static const std::array<const char*, 12> noteNames { "C", "C#", "D", "D#", "E", "F",
                                                         "F#", "G", "G#", "A", "A#", "B" };
    for (int pc = 11; pc >= 0; --pc) // "C#" before "C"
        if (text.rfind (noteNames[(size_t) pc], 0) == 0)
            return pc;
    return -1;
}

// "C#7/G#[1]" drops "[1]", then gives root 1, quality "7" and bass 8. Without a slash the bass is
// the root.
inline ChordNameParts parseChordName (const std::string& name)
{
    ChordNameParts parts;
    const auto base = name.substr (0, name.find ('['));
    parts.root = pitchClassAtStartOf (base);
    if (parts.root < 0)
        return parts;
    const auto rest = base.substr (base.size() > 1 && base[1] == '#' ? 2 : 1);
    const auto slash = rest.find ('/');
    parts.quality = rest.substr (0, slash);
    parts.bass = slash == std::string::npos ? parts.root : pitchClassAtStartOf (rest.substr (slash + 1));
    return parts;
}

/** Intervals above the root of the qualities a table name may carry. */
inline const std::map<std::string, std::vector<int>>& qualityIntervals()
{
    // Ninths and above stay unreduced (14, not 2), so take them modulo 12 before comparing pitch
    // classes.
    static const std::map<std::string, std::vector<int>> intervals {
        { "", { 0, 4, 7 } }, { "M7", { 0, 4, 7, 11 } }, { "add9", { 0, 4, 7, 14 } },
        { "69", { 0, 4, 7, 9, 14 } }, { "7", { 0, 4, 7, 10 } }, { "M9", { 0, 4, 7, 11, 14 } },
        { "add4", { 0, 4, 5, 7 } }, { "6", { 0, 4, 7, 9 } }, { "M9(omit5)", { 0, 4, 11, 14 } },
        { "5", { 0, 7 } }, { "M7(omit3)", { 0, 7, 11 } }, { "7(omit5)", { 0, 4, 10 } },
        { "(-9)", { 0, 4, 7, 13 } }, { "9", { 0, 4, 7, 10, 14 } }, { "M7(+11)", { 0, 4, 7, 11, 18 } },
        { "M9(omit3)", { 0, 7, 11, 14 } },
        { "m", { 0, 3, 7 } }, { "m11", { 0, 3, 7, 10, 14, 17 } }, { "m7", { 0, 3, 7, 10 } },
        { "m6", { 0, 3, 7, 9 } }, { "m9", { 0, 3, 7, 10, 14 } }, { "m7(11)", { 0, 3, 7, 10, 17 } },
        { "m(-9)", { 0, 3, 7, 13 } }, { "m-5", { 0, 3, 6 } }, { "m9(omit5)", { 0, 3, 10, 14 } },
        { "mM7", { 0, 3, 7, 11 } }, { "m(11)", { 0, 3, 7, 17 } }, { "m(add9)", { 0, 3, 7, 14 } },
        { "m7-5", { 0, 3, 6, 10 } },
        { "7sus4", { 0, 5, 7, 10 } }, { "sus4", { 0, 5, 7 } }, { "sus2", { 0, 2, 7 } },
        { "M7sus4", { 0, 5, 7, 11 } }, { "7sus4-5", { 0, 5, 6, 10 } }, { "sus4-5", { 0, 5, 6 } },
        { "9sus4", { 0, 5, 7, 10, 14 } }, { "7sus4(-9)", { 0, 5, 7, 10, 13 } },
        { "dim7", { 0, 3, 6, 9 } },
        { "7+5", { 0, 4, 8, 10 } }, { "9+5", { 0, 4, 8, 10, 14 } }, { "+5", { 0, 4, 8 } },
        { "(-13)", { 0, 4, 7, 8 } }, { "7+5(+9)", { 0, 4, 8, 10, 15 } },
        { "M7-5", { 0, 4, 6, 11 } }, { "-5", { 0, 4, 6 } },
    };
    return intervals;
}

} // namespace chord_velvane::test
