#pragma once

#include "model/ChordsetEntry.h"

#include <juce_events/juce_events.h>

#include <memory>
#include <vector>

namespace chord_velvane
{

/** The chordset library: the read-only factory chordsets followed by the user's own. One per
    process, shared by every plug-in instance (obtain it with SharedChordsetArrayData). Library
    chordsets have no undo manager. Always holds at least one entry.

    Message thread only, except that the listener list is guarded by a lock. */
class ChordsetArrayData
{
public:
    enum SaveResult
    {
        savedOverEntry = 0,
        savedAsNewEntry = 1,
        nameTaken = 2,
        factoryReadOnly = 3
    };

    enum RemoveResult
    {
        removed = 0,
        removeRefusedForFactory = 1
    };

    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void chordsetArrayChanged() {}
    };

    /** Starts with one "New Chordset". */
    ChordsetArrayData();

    /** Appends a copy and returns its new id; see SequenceDataList::addEntry. No notification. */
    int addEntry (const ChordsetData& chordset, bool makeUnique, bool stampCreation, bool isFactory);

    /** Printable ASCII only, trimmed, "New Chordset" when nothing is left. */
    static juce::String sanitizeName (const juce::String& name);
    juce::String makeUniqueName (const juce::String& name) const;

    std::shared_ptr<ChordsetEntry> findEntryByName (const juce::String& name) const;
    std::shared_ptr<ChordsetEntry> findEntryById (int id) const;
    int getIdByName (const juce::String& name) const;
    bool containsName (const juce::String& name) const;
    bool containsId (int id) const;

    /** The entry's chordset; the first entry's for an unknown id. */
    std::shared_ptr<ChordsetData> getChordsetById (int id) const;
    juce::String getNameById (int id) const;
    int getFirstId() const;

    /** Replaces every entry by the given chordsets as factory entries, and notifies. */
    void setFactoryChordsets (const std::vector<std::shared_ptr<ChordsetData>>& factoryChordsets);

    /** False only for factory entries (unknown ids count as editable). */
    bool isEditable (int id) const;

    /** Returns a RemoveResult; a factory entry is never removed. */
    int removeEntry (int id);

    /** Replaces everything by one "New Chordset". No notification. */
    void resetToDefault();

    /** As SequenceDataList::saveAs; new entries are user entries. */
    bool saveAs (const ChordsetData& working, int selectedId, int& newId);

    /** As SequenceDataList::save, but factoryReadOnly when the selected entry is a factory set. */
    int save (const ChordsetData& working, int selectedId, int& newId);

    /** Appends the chordsets of a stored "ChordsetArrayData" tree as user entries (numbered when
        their name is taken). A child that does not load still yields a default entry. */
    void loadFromTree (const juce::ValueTree& stored);

    /** A "ChordsetArrayData" tree with copies of the user entries' trees, in entry order. */
    juce::ValueTree toTree() const;

    const std::vector<std::shared_ptr<ChordsetEntry>>& getEntries() const noexcept { return entries; }
    int getNumEntries() const noexcept { return static_cast<int> (entries.size()); }

    /** Factory chordsets first, then user chordsets, each group in natural name order. */
    std::vector<std::shared_ptr<ChordsetEntry>> sortedEntries() const;

    void setLastId (int newLastId) noexcept { lastId = newLastId; }
    int getLastId() const noexcept { return lastId; }

    void addListener (Listener* listener);
    void removeListener (Listener* listener);

private:
    int takeNextId();
    int appendEntry (std::shared_ptr<ChordsetData> chordset, bool isFactory);
    void notifyListChanged();
    void renameEntry (int id, const juce::String& name);

    std::vector<std::shared_ptr<ChordsetEntry>> entries;
    int lastId = 0;
    ListenerArray<Listener, juce::CriticalSection> listeners;

    JUCE_DECLARE_NON_COPYABLE (ChordsetArrayData)
};

/** The process-wide chordset library, created on first use and destroyed with its last holder. */
using SharedChordsetArrayData = juce::SharedResourcePointer<ChordsetArrayData>;

} // namespace chord_velvane
