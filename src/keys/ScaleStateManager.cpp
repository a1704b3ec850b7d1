/*
 * Keeps a fixed table of scales and the index of the selected one. Names, offsets and the
 * membership test all read the same table, and setScale is the one place that changes the index.
 */
#include "keys/ScaleStateManager.h"

#include <initializer_list>

namespace chord_velvane
{

namespace
{
    struct Scale
    {
        const char* name;
        // The numbers live as long as the table itself, because the table has static storage.
        std::initializer_list<int> offsets;
    };

    // A row's position is its scale index, so moving a row changes what an index selects. A row
    // missing at the end would compile, but leave a null name and no offsets.
    const Scale scales[ScaleStateManager::numScales] = {
        { "CHROMA", { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 } },
        { "IONIAN", { 0, 2, 4, 5, 7, 9, 11 } },
        { "DORIAN", { 0, 2, 3, 5, 7, 9, 10 } },
        { "PHRYGIAN", { 0, 1, 3, 5, 7, 8, 10 } },
        { "LYDIAN", { 0, 2, 4, 6, 7, 9, 11 } },
        { "MIXOLYDN", { 0, 2, 4, 5, 7, 9, 10 } },
        { "AEOLIAN", { 0, 2, 3, 5, 7, 8, 10 } },
        { "LOCRIAN", { 0, 1, 3, 5, 6, 8, 10 } },
        { "M. PENTA", { 0, 2, 4, 7, 9 } },
        { "m. PENTA", { 0, 3, 5, 7, 10 } },
        { "WHOLE T", { 0, 2, 4, 6, 8, 10 } },
        { "DIMINISH", { 0, 2, 3, 5, 6, 8, 9, 11 } },
        { "COMBO D.", { 0, 1, 3, 4, 6, 7, 9, 10 } },
        { "ALTERED", { 0, 1, 3, 4, 6, 8, 10 } },
        { "M. BLUES", { 0, 2, 3, 4, 7, 9 } },
        { "m. BLUES", { 0, 3, 5, 6, 7, 10 } },
        { "RAGA B", { 0, 1, 4, 5, 7, 8, 11 } },
        { "RAGA G", { 0, 1, 4, 6, 7, 9, 11 } },
        { "RAGA T", { 0, 1, 3, 6, 7, 8, 11 } },
        { "HAWAIIAN", { 0, 2, 3, 7, 9 } },
        { "RYUKYU", { 0, 4, 5, 7, 11 } },
        { "JP MIYAKO", { 0, 1, 5, 7, 8 } },
        { "HARMO m", { 0, 2, 3, 5, 7, 8, 11 } },
    };
}

juce::String ScaleStateManager::getScaleName (int index) const
{
    if (!juce::isPositiveAndBelow (index, numScales))
        return {};

    return scales[index].name;
}

juce::Array<int> ScaleStateManager::getScaleOffsets (int index) const
{
    juce::Array<int> offsets;

    if (juce::isPositiveAndBelow (index, numScales))
        for (auto offset : scales[index].offsets)
            offsets.add (offset);

    return offsets;
}

void ScaleStateManager::setScale (int index)
{
    // isInScale indexes the table without a check of its own and relies on this one.
    if (juce::isPositiveAndBelow (index, numScales))
        changeAndNotify (selectedIndex, index, [] (Listener& l)
                         { l.scaleChanged(); });
}

bool ScaleStateManager::isInScale (int offset) const
{
    // Offsets are compared as they are, without wrapping: 12 is in no scale although 0 is in each,
    // so callers reduce to 0..11 first.
    for (auto scaleOffset : scales[selectedIndex].offsets)
        if (scaleOffset == offset)
            return true;

    return false;
}

} // namespace chord_velvane
