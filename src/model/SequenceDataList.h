#pragma once

#include "common/Observable.h"
#include "model/LibraryEntryList.h"
#include "model/SequenceEntry.h"

#include <juce_events/juce_events.h>

namespace chord_velvane
{

/** The user's sequence library: one list per process, shared by every plug-in instance
    (obtain it with SharedSequenceDataList). Library sequences have no undo manager; the editor
    edits a working copy and writes it back with save or saveAs. Always holds at least one entry.
    Naming, lookups and saving come from LibraryEntryList.

    Message thread only, except that the listener list is guarded by a lock. */
class SequenceDataList : public Observable<SequenceDataList>
    , public LibraryEntryList<SequenceEntry, SequenceData, &SequenceEntry::sequence>
{
public:
    struct Listener : ListenerInterface
    {
        virtual void sequenceListChanged() {}
    };

    /** Starts with the default sequence. */
    SequenceDataList() = default;

    /** The entry's sequence; the first entry's for an unknown id. */
    std::shared_ptr<SequenceData> getSequenceById (int id) const { return getDataById (id); }

    /** Replaces the entries by the sequences of a stored "SequenceDataList" tree; other tree
        types are ignored. */
    void loadFromTree (const juce::ValueTree& stored);

    /** Brings the list up to a stored "SequenceDataList" tree that another process may have
        written, keeping the ids (and so the selections) of the entries it still holds
        (LibraryEntryList::mergeStoredEntries); other tree types are ignored. */
    void mergeFromTree (const juce::ValueTree& stored);

    /** A "SequenceDataList" tree with copies of every entry's sequence, in entry order. */
    juce::ValueTree toTree() const;

private:
    void notifyListChanged() override;

    JUCE_DECLARE_NON_COPYABLE (SequenceDataList)
};

/** The process-wide sequence library, created on first use and destroyed with its last holder. */
using SharedSequenceDataList = juce::SharedResourcePointer<SequenceDataList>;

} // namespace chord_velvane
