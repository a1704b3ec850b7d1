#pragma once

#include "common/Observable.h"
#include "model/ChordsetEntry.h"
#include "model/LibraryEntryList.h"

#include <juce_events/juce_events.h>

namespace chord_velvane
{

/** The chordset library: the read-only factory chordsets followed by the user's own. One per
    process, shared by every plug-in instance (obtain it with SharedChordsetArrayData). Library
    chordsets have no undo manager. Always holds at least one entry. Naming, lookups and saving
    come from LibraryEntryList; this class adds the factory entries' rules.

    Message thread only, except that the listener list is guarded by a lock. */
class ChordsetArrayData : public Observable<ChordsetArrayData>
    , public LibraryEntryList<ChordsetEntry, ChordsetData, &ChordsetEntry::chordset>
{
public:
    /** The list's save results plus the refusal to save over a factory chordset. */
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

    struct Listener : ListenerInterface
    {
        virtual void chordsetArrayChanged() {}
    };

    /** Starts with one "New Chordset". */
    ChordsetArrayData() = default;

    /** Appends a copy and returns its new id; see LibraryEntryList::addEntry. No notification. */
    int addEntry (const ChordsetData& chordset, bool makeUnique, bool stampCreation, bool isFactory);

    /** The entry's chordset; the first entry's for an unknown id. */
    std::shared_ptr<ChordsetData> getChordsetById (int id) const { return getDataById (id); }

    /** Replaces every entry by the given chordsets as factory entries, and notifies. */
    void setFactoryChordsets (const std::vector<std::shared_ptr<ChordsetData>>& factoryChordsets);

    /** False only for factory entries (unknown ids count as editable). */
    bool isEditable (int id) const;

    /** Returns a RemoveResult; a factory entry is never removed. */
    int removeEntry (int id);

    /** As LibraryEntryList::save, but factoryReadOnly when the selected entry is a factory set.
        (saveAs is the list's own: new entries are user entries.) */
    int save (const ChordsetData& working, int selectedId, int& newId);

    /** Appends the chordsets of a stored "ChordsetArrayData" tree as user entries (numbered when
        their name is taken). A child that does not load still yields a default entry. */
    void loadFromTree (const juce::ValueTree& stored);

    /** Brings the user entries up to a stored "ChordsetArrayData" tree that another process may
        have written, keeping the ids (and so the selections) of the entries it still holds;
        the factory entries stay first. Other tree types are ignored. */
    void mergeFromTree (const juce::ValueTree& stored);

    /** A "ChordsetArrayData" tree with copies of the user entries' trees, in entry order. */
    juce::ValueTree toTree() const;

    /** Factory chordsets first, then user chordsets, each group in natural name order. */
    std::vector<std::shared_ptr<ChordsetEntry>> sortedEntries() const;

private:
    void notifyListChanged() override;

    JUCE_DECLARE_NON_COPYABLE (ChordsetArrayData)
};

/** The process-wide chordset library, created on first use and destroyed with its last holder. */
using SharedChordsetArrayData = juce::SharedResourcePointer<ChordsetArrayData>;

} // namespace chord_velvane
