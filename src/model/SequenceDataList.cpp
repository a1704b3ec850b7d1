/*
 * Moves the sequence library in and out of its value tree: loading rebuilds the list child by
 * child, while merging and writing pass the sequence type names to the shared LibraryEntryList
 * code.
 */
#include "model/SequenceDataList.h"

#include "model/ModelIdentifiers.h"

namespace chord_velvane
{

void SequenceDataList::loadFromTree (const juce::ValueTree& stored)
{
    if (!stored.hasType (ids::sequenceDataList))
        return;

    if (stored.getNumChildren() == 0)
    {
        resetToDefault();
        return;
    }

    clearEntries();

    for (const auto& child : stored)
        if (child.hasType (ids::sequenceData))
            appendLoadedEntry (child);

    // A tree with two children of other types passes the count check above yet appends nothing, so
    // the list still needs its one entry.
    if (getNumEntries() == 0)
        addDefaultEntry();

    // Sent last, so that listeners reading the list find the finished entries.
    notifyListChanged();
}

void SequenceDataList::mergeFromTree (const juce::ValueTree& stored)
{
    if (!stored.hasType (ids::sequenceDataList))
        return;

    mergeStoredEntries (stored, ids::sequenceData, [] (const SequenceEntry&)
                        { return false; });
    notifyListChanged();
}

juce::ValueTree SequenceDataList::toTree() const
{
    return entriesToTree (ids::sequenceDataList, [] (const SequenceEntry&)
                          { return true; });
}

void SequenceDataList::notifyListChanged()
{
    notify ([] (Listener& l)
            { l.sequenceListChanged(); });
}

} // namespace chord_velvane
