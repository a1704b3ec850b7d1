#pragma once

#include "model/LibraryNames.h"

#include <juce_data_structures/juce_data_structures.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace chord_velvane
{

/** What the sequence and chordset libraries share: a list of entries, each holding a library
    object (in the entry's member entryData) and an id, with sanitised unique names, lookups by
    name and id, and saving a working copy over an entry or as a new one. Library objects have no
    undo manager. The list always holds at least one entry.

    DataType provides getDefaultName(), a constructor taking an undo manager, copyFrom, loadFrom,
    getTree, getName, setName and setCreation. The derived list announces changes in
    notifyListChanged. Message thread only. */
template <typename EntryType, typename DataType, std::shared_ptr<DataType> EntryType::*entryData>
class LibraryEntryList
{
public:
    enum SaveResult
    {
        savedOverEntry = 0,
        savedAsNewEntry = 1,
        nameTaken = 2
    };

    virtual ~LibraryEntryList() = default;

    /** Appends a copy of the object and returns its new id. With makeUnique the copy's name is
        sanitised and numbered if taken; with stampCreation it gets the current time. No
        notification: callers announce the change. */
    int addEntry (const DataType& data, bool makeUnique, bool stampCreation)
    {
        return appendEntry (copyForLibrary (data, makeUnique, stampCreation))->id;
    }

    /** Printable ASCII only, trimmed, the default name when nothing is left. */
    static juce::String sanitizeName (const juce::String& name)
    {
        return library_names::sanitize (name, DataType::getDefaultName());
    }

    /** The name itself when no entry has it, else the first free base_1, base_2, ... where base
        drops a numeric "_n" suffix. */
    juce::String makeUniqueName (const juce::String& name) const
    {
        return library_names::makeUnique (name, [this] (const juce::String& candidate)
                                          { return containsName (candidate); });
    }

    std::shared_ptr<EntryType> findEntryByName (const juce::String& name) const
    {
        for (const auto& entry : entries)
            if (dataOf (*entry).getName() == name)
                return entry;

        return nullptr;
    }

    std::shared_ptr<EntryType> findEntryById (int id) const
    {
        for (const auto& entry : entries)
            if (entry->id == id)
                return entry;

        return nullptr;
    }

    int getIdByName (const juce::String& name) const
    {
        const auto entry = findEntryByName (name);
        return entry != nullptr ? entry->id : -1;
    }

    bool containsName (const juce::String& name) const { return findEntryByName (name) != nullptr; }
    bool containsId (int id) const { return findEntryById (id) != nullptr; }

    /** The entry's name; empty for an unknown id. */
    juce::String getNameById (int id) const
    {
        const auto entry = findEntryById (id);
        return entry != nullptr ? dataOf (*entry).getName() : juce::String();
    }

    int getFirstId() const { return entries.front()->id; }

    /** Removes the entry (an unknown id changes nothing); an emptied list gets the default entry. */
    void removeEntry (int id)
    {
        const auto found = std::find_if (entries.begin(), entries.end(), [id] (const auto& e)
                                         { return e->id == id; });

        if (found == entries.end())
            return;

        entries.erase (found);

        if (entries.empty())
            addDefaultEntry();

        notifyListChanged();
    }

    /** Replaces everything by one default entry. No notification. */
    void resetToDefault()
    {
        entries.clear();
        addDefaultEntry();
    }

    /** Saves the working copy as a new entry (numbered when it has the selected entry's name).
        Returns true, changing nothing, when another entry has the name. */
    bool saveAs (const DataType& working, int selectedId, int& newId)
    {
        const auto name = sanitizeName (working.getName());

        if (const auto existing = findEntryByName (name))
        {
            if (existing->id != selectedId)
                return true;

            newId = addEntry (working, true, true);
            notifyListChanged();
            return false;
        }

        newId = addEntry (working, false, true);
        renameEntry (newId, name);
        notifyListChanged();
        return false;
    }

    /** Saves over the selected entry (renaming it) or, when that is gone, as a new entry.
        Returns a SaveResult. */
    int save (const DataType& working, int selectedId, int& newId)
    {
        const auto name = sanitizeName (working.getName());

        if (const auto existing = findEntryByName (name))
        {
            if (existing->id != selectedId)
                return nameTaken;

            dataOf (*existing).copyFrom (working);
            renameEntry (selectedId, name);
            return savedOverEntry;
        }

        if (const auto selected = findEntryById (selectedId))
        {
            dataOf (*selected).copyFrom (working);
            renameEntry (selectedId, name);
            notifyListChanged();
            return savedOverEntry;
        }

        saveAs (working, selectedId, newId);
        return savedAsNewEntry;
    }

    const std::vector<std::shared_ptr<EntryType>>& getEntries() const noexcept { return entries; }
    int getNumEntries() const noexcept { return static_cast<int> (entries.size()); }

    /** The entries in natural name order (case-insensitive, digit runs by value). */
    std::vector<std::shared_ptr<EntryType>> sortedEntries() const
    {
        auto sorted = entries;
        std::stable_sort (sorted.begin(), sorted.end(), [] (const auto& a, const auto& b)
                          { return dataOf (*a).getName().compareNatural (dataOf (*b).getName()) < 0; });
        return sorted;
    }

    /** The entries and their content as they are now, to go back to when a change cannot be
        stored. */
    struct Snapshot
    {
        std::vector<std::pair<std::shared_ptr<EntryType>, juce::ValueTree>> entries;
        int lastId = 0;
    };

    Snapshot takeSnapshot() const
    {
        Snapshot snapshot;
        snapshot.lastId = lastId;

        for (const auto& entry : entries)
            snapshot.entries.emplace_back (entry, dataOf (*entry).getTree().createCopy());

        return snapshot;
    }

    /** Puts back the entries, their ids and their content as the snapshot holds them. */
    void restoreSnapshot (const Snapshot& snapshot)
    {
        entries.clear();

        for (const auto& [entry, content] : snapshot.entries)
        {
            if (!dataOf (*entry).getTree().isEquivalentTo (content))
                dataOf (*entry).loadFrom (content);

            entries.push_back (entry);
        }

        lastId = snapshot.lastId;
        notifyListChanged();
    }

    /** Sets the counter from which the next id is taken (ids continue at lastId + 1). */
    void setLastId (int newLastId) noexcept { lastId = newLastId; }
    int getLastId() const noexcept { return lastId; }

protected:
    /** Starts with the default entry. */
    LibraryEntryList() { resetToDefault(); }

    virtual void notifyListChanged() = 0;

    /** The entry's object; the first entry's for an unknown id. */
    std::shared_ptr<DataType> getDataById (int id) const
    {
        if (const auto entry = findEntryById (id))
            return (*entry).*entryData;

        return (*entries.front()).*entryData;
    }

    /** A library copy of the object (no undo manager), optionally renamed unique and stamped. */
    std::shared_ptr<DataType> copyForLibrary (const DataType& data, bool makeUnique, bool stampCreation) const
    {
        auto copy = std::make_shared<DataType> (nullptr);
        copy->copyFrom (data);

        if (makeUnique)
            copy->setName (makeUniqueName (sanitizeName (copy->getName())));

        if (stampCreation)
            copy->setCreation (juce::Time::currentTimeMillis());

        return copy;
    }

    std::shared_ptr<EntryType> appendEntry (std::shared_ptr<DataType> data)
    {
        auto entry = std::make_shared<EntryType>();
        (*entry).*entryData = std::move (data);
        entry->id = takeNextId();
        entries.push_back (entry);
        return entry;
    }

    /** Appends an entry loaded from a stored tree, numbering its name when taken. Loaded straight
        into the entry's own object: the same as adding a loaded copy without a new creation
        time, minus copying its contents a second time. */
    std::shared_ptr<EntryType> appendLoadedEntry (const juce::ValueTree& stored)
    {
        auto data = std::make_shared<DataType> (nullptr);
        data->loadFrom (stored);

        if (containsName (data->getName()))
            data->setName (makeUniqueName (sanitizeName (data->getName())));

        return appendEntry (std::move (data));
    }

    /** Takes the stored entries (children of `childType`) in place of the list's own, after
        the entries `isKept` accepts (which stay as they are). An own entry that has a stored
        entry's name, or else its creation time, keeps its id and object and takes the stored
        content; stored entries without one are appended with new ids; own entries the store
        no longer holds go. Names are numbered when taken, as when the store is first read; a
        list left without entries gets the default one. */
    template <typename Predicate>
    void mergeStoredEntries (const juce::ValueTree& stored, const juce::Identifier& childType, Predicate&& isKept)
    {
        std::vector<std::shared_ptr<EntryType>> unmatched;
        std::vector<std::shared_ptr<EntryType>> kept;

        for (const auto& entry : entries)
            (isKept (*entry) ? kept : unmatched).push_back (entry);

        entries = kept;

        for (const auto& child : stored)
        {
            if (!child.hasType (childType))
                continue;

            auto data = std::make_shared<DataType> (nullptr);
            data->loadFrom (child);

            if (containsName (data->getName()))
                data->setName (makeUniqueName (sanitizeName (data->getName())));

            if (auto match = takeMatch (unmatched, *data))
            {
                dataOf (*match).loadFrom (data->getTree());
                entries.push_back (std::move (match));
            }
            else
            {
                appendEntry (std::move (data));
            }
        }

        if (entries.empty())
            addDefaultEntry();
    }

    void addDefaultEntry() { addEntry (DataType (nullptr), true, true); }
    void clearEntries() { entries.clear(); }

    /** A tree of the given type with copies of the trees of the entries that shouldStore accepts,
        in entry order. */
    template <typename Predicate>
    juce::ValueTree entriesToTree (const juce::Identifier& treeType, Predicate&& shouldStore) const
    {
        juce::ValueTree tree (treeType);

        for (const auto& entry : entries)
            if (shouldStore (*entry))
                tree.appendChild (dataOf (*entry).getTree().createCopy(), nullptr);

        return tree;
    }

private:
    static DataType& dataOf (const EntryType& entry) { return *(entry.*entryData); }

    /** Removes and returns the entry with the data's name, or else with its creation time. */
    static std::shared_ptr<EntryType> takeMatch (std::vector<std::shared_ptr<EntryType>>& candidates, const DataType& data)
    {
        auto found = std::find_if (candidates.begin(), candidates.end(), [&data] (const auto& e)
                                   { return dataOf (*e).getName() == data.getName(); });

        if (found == candidates.end())
            found = std::find_if (candidates.begin(), candidates.end(), [&data] (const auto& e)
                                  { return dataOf (*e).getCreation() == data.getCreation(); });

        if (found == candidates.end())
            return nullptr;

        auto match = *found;
        candidates.erase (found);
        return match;
    }

    int takeNextId()
    {
        do
            lastId = (lastId == std::numeric_limits<int>::max()) ? 1 : lastId + 1;
        while (containsId (lastId));

        return lastId;
    }

    void renameEntry (int id, const juce::String& name)
    {
        // Stored names are always the sanitised form: a name with control characters or only
        // blanks would otherwise reach the library (an empty name is not even listed).
        if (const auto entry = findEntryById (id))
            dataOf (*entry).setName (name);
    }

    std::vector<std::shared_ptr<EntryType>> entries;
    int lastId = 0;
};

} // namespace chord_velvane
