/*
 * Adds the factory/user distinction to a library list whose naming, id and save logic sits in the
 * base template. Removing and saving pass an editability check before reaching the base. Factory
 * sets must be installed before stored chordsets are loaded, since installing them empties the
 * list.
 */
#include "model/ChordsetArrayData.h"

#include "model/ModelIdentifiers.h"

#include <algorithm>

namespace chord_velvane
{

int ChordsetArrayData::addEntry (const ChordsetData& chordset, bool makeUnique, bool stampCreation, bool isFactory)
{
    const auto entry = appendEntry (copyForLibrary (chordset, makeUnique, stampCreation));
    entry->isFactory = isFactory;
    return entry->id;
}

void ChordsetArrayData::setFactoryChordsets (const std::vector<std::shared_ptr<ChordsetData>>& factoryChordsets)
{
    // The id counter is not reset: the initial default entry has id 1, so eighteen sets get 2..19
    // and old ids stay unresolved.
    clearEntries();

    for (const auto& chordset : factoryChordsets)
        if (chordset != nullptr)
            addEntry (*chordset, false, false, true);

    // With no usable set, one default entry without the factory flag keeps first-entry lookups
    // valid.
    if (getNumEntries() == 0)
        resetToDefault();

    notifyListChanged();
}

bool ChordsetArrayData::isEditable (int id) const
{
    const auto entry = findEntryById (id);
    return entry == nullptr || !entry->isFactory;
}

int ChordsetArrayData::removeEntry (int id)
{
    if (!isEditable (id))
        return removeRefusedForFactory;

    LibraryEntryList::removeEntry (id);
    return removed;
}

int ChordsetArrayData::save (const ChordsetData& working, int selectedId, int& newId)
{
    // An unknown id passes, letting the base save the working copy as a new entry.
    if (!isEditable (selectedId))
        return factoryReadOnly;

    return LibraryEntryList::save (working, selectedId, newId);
}

void ChordsetArrayData::loadFromTree (const juce::ValueTree& stored)
{
    if (!stored.hasType (ids::chordsetArrayData) || stored.getNumChildren() == 0)
        return;

    for (const auto& child : stored)
        appendLoadedEntry (child);

    notifyListChanged();
}

void ChordsetArrayData::mergeFromTree (const juce::ValueTree& stored)
{
    // Unlike in loadFromTree, a childless tree is accepted here and drops every user entry.
    if (!stored.hasType (ids::chordsetArrayData))
        return;

    mergeStoredEntries (stored, ids::chordsetData, [] (const ChordsetEntry& entry)
                        { return entry.isFactory; });
    notifyListChanged();
}

juce::ValueTree ChordsetArrayData::toTree() const
{
    // Factory entries are left out, otherwise reloading would append them again as numbered user
    // copies.
    return entriesToTree (ids::chordsetArrayData, [] (const ChordsetEntry& entry)
                          { return !entry.isFactory; });
}

std::vector<std::shared_ptr<ChordsetEntry>> ChordsetArrayData::sortedEntries() const
{
    // Partitioning the natural order keeps that order (and ties) within each group.
    auto sorted = LibraryEntryList::sortedEntries();
    std::stable_partition (sorted.begin(), sorted.end(), [] (const auto& entry)
                           { return entry->isFactory; });
    return sorted;
}

void ChordsetArrayData::notifyListChanged()
{
    notify ([] (Listener& l)
            { l.chordsetArrayChanged(); });
}

} // namespace chord_velvane
