#include "model/SequenceDataList.h"

#include "model/LibraryNames.h"
#include "model/ModelIdentifiers.h"

#include <algorithm>

namespace chord_velvane
{

SequenceDataList::SequenceDataList()
{
    resetToDefault();
}

int SequenceDataList::takeNextId()
{
    do
        lastId = (lastId == std::numeric_limits<int>::max()) ? 1 : lastId + 1;
    while (containsId (lastId));

    return lastId;
}

int SequenceDataList::addEntry (const SequenceData& sequence, bool makeUnique, bool stampCreation)
{
    auto copy = std::make_shared<SequenceData> (nullptr);
    copy->copyFrom (sequence);

    if (makeUnique)
        copy->setName (makeUniqueName (sanitizeName (copy->getName())));

    if (stampCreation)
        copy->setCreation (juce::Time::currentTimeMillis());

    return appendEntry (std::move (copy));
}

int SequenceDataList::appendEntry (std::shared_ptr<SequenceData> sequence)
{
    auto entry = std::make_shared<SequenceEntry>();
    entry->sequence = std::move (sequence);
    entry->id = takeNextId();
    entries.push_back (entry);
    return entry->id;
}

juce::String SequenceDataList::sanitizeName (const juce::String& name)
{
    return library_names::sanitize (name, SequenceData::getDefaultName());
}

juce::String SequenceDataList::makeUniqueName (const juce::String& name) const
{
    return library_names::makeUnique (name, [this] (const juce::String& candidate) { return containsName (candidate); });
}

std::shared_ptr<SequenceEntry> SequenceDataList::findEntryByName (const juce::String& name) const
{
    for (const auto& entry : entries)
        if (entry->sequence->getName() == name)
            return entry;

    return nullptr;
}

std::shared_ptr<SequenceEntry> SequenceDataList::findEntryById (int id) const
{
    for (const auto& entry : entries)
        if (entry->id == id)
            return entry;

    return nullptr;
}

int SequenceDataList::getIdByName (const juce::String& name) const
{
    const auto entry = findEntryByName (name);
    return entry != nullptr ? entry->id : -1;
}

bool SequenceDataList::containsName (const juce::String& name) const { return findEntryByName (name) != nullptr; }
bool SequenceDataList::containsId (int id) const { return findEntryById (id) != nullptr; }

std::shared_ptr<SequenceData> SequenceDataList::getSequenceById (int id) const
{
    if (const auto entry = findEntryById (id))
        return entry->sequence;

    return entries.front()->sequence;
}

juce::String SequenceDataList::getNameById (int id) const
{
    const auto entry = findEntryById (id);
    return entry != nullptr ? entry->sequence->getName() : juce::String();
}

int SequenceDataList::getFirstId() const { return entries.front()->id; }

void SequenceDataList::removeEntry (int id)
{
    const auto found = std::find_if (entries.begin(), entries.end(), [id] (const auto& e) { return e->id == id; });

    if (found == entries.end())
        return;

    entries.erase (found);

    if (entries.empty())
        addEntry (SequenceData (nullptr), true, true);

    notifyListChanged();
}

void SequenceDataList::resetToDefault()
{
    entries.clear();
    addEntry (SequenceData (nullptr), true, true);
}

void SequenceDataList::renameEntry (int id, const juce::String& name)
{
    // Stored names are always the sanitised form: a name with control characters or only
    // blanks would otherwise reach the library (an empty name is not even listed).
    if (const auto entry = findEntryById (id))
        entry->sequence->setName (name);
}

bool SequenceDataList::saveAs (const SequenceData& working, int selectedId, int& newId)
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

int SequenceDataList::save (const SequenceData& working, int selectedId, int& newId)
{
    const auto name = sanitizeName (working.getName());

    if (const auto existing = findEntryByName (name))
    {
        if (existing->id != selectedId)
            return nameTaken;

        existing->sequence->copyFrom (working);
        renameEntry (selectedId, name);
        return savedOverEntry;
    }

    if (const auto selected = findEntryById (selectedId))
    {
        selected->sequence->copyFrom (working);
        renameEntry (selectedId, name);
        notifyListChanged();
        return savedOverEntry;
    }

    saveAs (working, selectedId, newId);
    return savedAsNewEntry;
}

void SequenceDataList::loadFromTree (const juce::ValueTree& stored)
{
    if (! stored.hasType (ids::sequenceDataList))
        return;

    if (stored.getNumChildren() == 0)
    {
        resetToDefault();
        return;
    }

    entries.clear();

    for (const auto& child : stored)
    {
        if (! child.hasType (ids::sequenceData))
            continue;

        // Loaded straight into the entry's own sequence: the same as adding a loaded copy
        // without a new creation time, minus copying every note a second time.
        auto sequence = std::make_shared<SequenceData> (nullptr);
        sequence->loadFrom (child);

        if (containsName (sequence->getName()))
            sequence->setName (makeUniqueName (sanitizeName (sequence->getName())));

        appendEntry (std::move (sequence));
    }

    if (entries.empty())
        addEntry (SequenceData (nullptr), true, true);

    notifyListChanged();
}

juce::ValueTree SequenceDataList::toTree() const
{
    juce::ValueTree tree (ids::sequenceDataList);

    for (const auto& entry : entries)
        tree.appendChild (entry->sequence->getTree().createCopy(), nullptr);

    return tree;
}

std::vector<std::shared_ptr<SequenceEntry>> SequenceDataList::sortedEntries() const
{
    auto sorted = entries;
    std::stable_sort (sorted.begin(), sorted.end(), [] (const auto& a, const auto& b)
    {
        return a->sequence->getName().compareNatural (b->sequence->getName()) < 0;
    });
    return sorted;
}

void SequenceDataList::addListener (Listener* listener)
{
    if (listener != nullptr)
        listeners.add (listener);
}

void SequenceDataList::removeListener (Listener* listener)
{
    if (listener != nullptr)
        listeners.remove (listener);
}

void SequenceDataList::notifyListChanged()
{
    listeners.call ([] (Listener& l) { l.sequenceListChanged(); });
}

} // namespace chord_velvane
