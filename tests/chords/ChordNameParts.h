#pragma once

#include <array>
#include <string>

namespace chord_velvane::test
{

/** A table chord name ("Cm7/F[2]") taken apart: root and bass as pitch classes, the quality as
    written ("" for the major triad). */
struct ChordNameParts
{
    int root = -1;
    std::string quality;
    int bass = -1;
};

inline int pitchClassAtStartOf (const std::string& text)
{
    static const std::array<const char*, 12> noteNames { "C", "C#", "D", "D#", "E", "F",
                                                         "F#", "G", "G#", "A", "A#", "B" };
    for (int pc = 11; pc >= 0; --pc) // "C#" before "C"
        if (text.rfind (noteNames[(size_t) pc], 0) == 0)
            return pc;
    return -1;
}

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

} // namespace chord_velvane::test
