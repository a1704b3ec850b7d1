#pragma once

#include "model/SequenceEntry.h"

#include <juce_events/juce_events.h>

#include <memory>
#include <vector>

namespace chord_velvane
{

/** The user's sequence library: one list per process, shared by every plug-in instance
    (obtain it with SharedSequenceDataList). Library sequences have no undo manager; the editor
    edits a working copy and writes it back with save or saveAs. Always holds at least one entry.

    Message thread only, except that the listener list is guarded by a lock. */
class SequenceDataList
{
public:
    enum SaveResult
    {
        savedOverEntry = 0,
        savedAsNewEntry = 1,
        nameTaken = 2
    };

    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void sequenceListChanged() {}
    };

    /** Starts with the default sequence. */
    SequenceDataList();

    /** Appends a copy of the sequence and returns its new id. With makeUnique the copy's name is
        sanitised and numbered if taken; with stampCreation it gets the current time. No
        notification: callers announce the change. */
    int addEntry (const SequenceData& sequence, bool makeUnique, bool stampCreation);

    /** Printable ASCII only, trimmed, "New Sequence" when nothing is left. */
    static juce::String sanitizeName (const juce::String& name);

    /** The name itself when no entry has it, else the first free base_1, base_2, ... where base
        drops a numeric "_n" suffix. */
    juce::String makeUniqueName (const juce::String& name) const;

    std::shared_ptr<SequenceEntry> findEntryByName (const juce::String& name) const;
    std::shared_ptr<SequenceEntry> findEntryById (int id) const;
    int getIdByName (const juce::String& name) const;
    bool containsName (const juce::String& name) const;
    bool containsId (int id) const;

    /** The entry's sequence; the first entry's for an unknown id. */
    std::shared_ptr<SequenceData> getSequenceById (int id) const;

    /** The entry's name; empty for an unknown id. */
    juce::String getNameById (int id) const;

    int getFirstId() const;

    /** Removes the entry (an unknown id changes nothing); an emptied list gets the default entry. */
    void removeEntry (int id);

    /** Replaces everything by one default sequence. No notification. */
    void resetToDefault();

    /** Saves the working sequence as a new entry (numbered when it has the selected entry's
        name). Returns true, changing nothing, when another entry has the name. */
    bool saveAs (const SequenceData& working, int selectedId, int& newId);

    /** Saves over the selected entry (renaming it) or, when that is gone, as a new entry.
        Returns a SaveResult. */
    int save (const SequenceData& working, int selectedId, int& newId);

    /** Replaces the entries by the sequences of a stored "SequenceDataList" tree; other tree
        types are ignored. */
    void loadFromTree (const juce::ValueTree& stored);

    /** A "SequenceDataList" tree with copies of every entry's sequence, in entry order. */
    juce::ValueTree toTree() const;

    const std::vector<std::shared_ptr<SequenceEntry>>& getEntries() const noexcept { return entries; }
    int getNumEntries() const noexcept { return static_cast<int> (entries.size()); }

    /** The entries in natural name order (case-insensitive, digit runs by value). */
    std::vector<std::shared_ptr<SequenceEntry>> sortedEntries() const;

    /** Sets the counter from which the next id is taken (ids continue at lastId + 1). */
    void setLastId (int newLastId) noexcept { lastId = newLastId; }
    int getLastId() const noexcept { return lastId; }

    void addListener (Listener* listener);
    void removeListener (Listener* listener);

private:
    int takeNextId();
    int appendEntry (std::shared_ptr<SequenceData> sequence);
    void notifyListChanged();
    void renameEntry (int id, const juce::String& name);

    std::vector<std::shared_ptr<SequenceEntry>> entries;
    int lastId = 0;
    ListenerArray<Listener, juce::CriticalSection> listeners;

    JUCE_DECLARE_NON_COPYABLE (SequenceDataList)
};

/** The process-wide sequence library, created on first use and destroyed with its last holder. */
using SharedSequenceDataList = juce::SharedResourcePointer<SequenceDataList>;

} // namespace chord_velvane
