#include "model/ChordsetArrayData.h"

#include "model/LibraryNames.h"
#include "model/ModelIdentifiers.h"

#include <algorithm>

namespace chord_velvane
{

ChordsetArrayData::ChordsetArrayData()
{
    resetToDefault();
}

int ChordsetArrayData::takeNextId()
{
    do
        lastId = (lastId == std::numeric_limits<int>::max()) ? 1 : lastId + 1;
    while (containsId (lastId));

    return lastId;
}

int ChordsetArrayData::addEntry (const ChordsetData& chordset, bool makeUnique, bool stampCreation, bool isFactory)
{
    auto copy = std::make_shared<ChordsetData> (nullptr);
    copy->copyFrom (chordset);

    if (makeUnique)
        copy->setName (makeUniqueName (sanitizeName (copy->getName())));

    if (stampCreation)
        copy->setCreation (juce::Time::currentTimeMillis());

    return appendEntry (std::move (copy), isFactory);
}

int ChordsetArrayData::appendEntry (std::shared_ptr<ChordsetData> chordset, bool isFactory)
{
    auto entry = std::make_shared<ChordsetEntry>();
    entry->chordset = std::move (chordset);
    entry->id = takeNextId();
    entry->isFactory = isFactory;
    entries.push_back (entry);
    return entry->id;
}

juce::String ChordsetArrayData::sanitizeName (const juce::String& name)
{
    return library_names::sanitize (name, ChordsetData::getDefaultName());
}

juce::String ChordsetArrayData::makeUniqueName (const juce::String& name) const
{
    return library_names::makeUnique (name, [this] (const juce::String& candidate) { return containsName (candidate); });
}

std::shared_ptr<ChordsetEntry> ChordsetArrayData::findEntryByName (const juce::String& name) const
{
    for (const auto& entry : entries)
        if (entry->chordset->getName() == name)
            return entry;

    return nullptr;
}

std::shared_ptr<ChordsetEntry> ChordsetArrayData::findEntryById (int id) const
{
    for (const auto& entry : entries)
        if (entry->id == id)
            return entry;

    return nullptr;
}

int ChordsetArrayData::getIdByName (const juce::String& name) const
{
    const auto entry = findEntryByName (name);
    return entry != nullptr ? entry->id : -1;
}

bool ChordsetArrayData::containsName (const juce::String& name) const { return findEntryByName (name) != nullptr; }
bool ChordsetArrayData::containsId (int id) const { return findEntryById (id) != nullptr; }

std::shared_ptr<ChordsetData> ChordsetArrayData::getChordsetById (int id) const
{
    if (const auto entry = findEntryById (id))
        return entry->chordset;

    return entries.front()->chordset;
}

juce::String ChordsetArrayData::getNameById (int id) const
{
    const auto entry = findEntryById (id);
    return entry != nullptr ? entry->chordset->getName() : juce::String();
}

int ChordsetArrayData::getFirstId() const { return entries.front()->id; }

void ChordsetArrayData::setFactoryChordsets (const std::vector<std::shared_ptr<ChordsetData>>& factoryChordsets)
{
    entries.clear();

    for (const auto& chordset : factoryChordsets)
        if (chordset != nullptr)
            addEntry (*chordset, false, false, true);

    if (entries.empty())
        resetToDefault();

    notifyListChanged();
}

bool ChordsetArrayData::isEditable (int id) const
{
    const auto entry = findEntryById (id);
    return entry == nullptr || ! entry->isFactory;
}

int ChordsetArrayData::removeEntry (int id)
{
    const auto found = std::find_if (entries.begin(), entries.end(), [id] (const auto& e) { return e->id == id; });

    if (found == entries.end())
        return removed;

    if ((*found)->isFactory)
        return removeRefusedForFactory;

    entries.erase (found);

    if (entries.empty())
        addEntry (ChordsetData (nullptr), true, true, false);

    notifyListChanged();
    return removed;
}

void ChordsetArrayData::resetToDefault()
{
    entries.clear();
    addEntry (ChordsetData (nullptr), true, true, false);
}

void ChordsetArrayData::renameEntry (int id, const juce::String& name)
{
    // Stored names are always the sanitised form (see SequenceDataList).
    if (const auto entry = findEntryById (id))
        entry->chordset->setName (name);
}

bool ChordsetArrayData::saveAs (const ChordsetData& working, int selectedId, int& newId)
{
    const auto name = sanitizeName (working.getName());

    if (const auto existing = findEntryByName (name))
    {
        if (existing->id != selectedId)
            return true;

        newId = addEntry (working, true, true, false);
        notifyListChanged();
        return false;
    }

    newId = addEntry (working, false, true, false);
    renameEntry (newId, name);
    notifyListChanged();
    return false;
}

int ChordsetArrayData::save (const ChordsetData& working, int selectedId, int& newId)
{
    if (! isEditable (selectedId))
        return factoryReadOnly;

    const auto name = sanitizeName (working.getName());

    if (const auto existing = findEntryByName (name))
    {
        if (existing->id != selectedId)
            return nameTaken;

        existing->chordset->copyFrom (working);
        renameEntry (selectedId, name);
        return savedOverEntry;
    }

    if (const auto selected = findEntryById (selectedId))
    {
        selected->chordset->copyFrom (working);
        renameEntry (selectedId, name);
        notifyListChanged();
        return savedOverEntry;
    }

    saveAs (working, selectedId, newId);
    return savedAsNewEntry;
}

void ChordsetArrayData::loadFromTree (const juce::ValueTree& stored)
{
    if (! stored.hasType (ids::chordsetArrayData) || stored.getNumChildren() == 0)
        return;

    for (const auto& child : stored)
    {
        auto chordset = std::make_shared<ChordsetData> (nullptr);
        chordset->loadFrom (child);

        if (containsName (chordset->getName()))
            chordset->setName (makeUniqueName (sanitizeName (chordset->getName())));

        appendEntry (std::move (chordset), false);
    }

    notifyListChanged();
}

juce::ValueTree ChordsetArrayData::toTree() const
{
    juce::ValueTree tree (ids::chordsetArrayData);

    for (const auto& entry : entries)
        if (! entry->isFactory)
            tree.appendChild (entry->chordset->getTree().createCopy(), nullptr);

    return tree;
}

std::vector<std::shared_ptr<ChordsetEntry>> ChordsetArrayData::sortedEntries() const
{
    auto sorted = entries;
    std::stable_sort (sorted.begin(), sorted.end(), [] (const auto& a, const auto& b)
    {
        if (a->isFactory != b->isFactory)
            return a->isFactory;

        return a->chordset->getName().compareNatural (b->chordset->getName()) < 0;
    });
    return sorted;
}

void ChordsetArrayData::addListener (Listener* listener)
{
    if (listener != nullptr)
        listeners.add (listener);
}

void ChordsetArrayData::removeListener (Listener* listener)
{
    if (listener != nullptr)
        listeners.remove (listener);
}

void ChordsetArrayData::notifyListChanged()
{
    listeners.call ([] (Listener& l) { l.chordsetArrayChanged(); });
}

} // namespace chord_velvane
