/*
 * Checks the list of saved sequences: how entries get their ids and names, how a working sequence
 * is saved into it, and how it is loaded from and written to a tree. Most tests fill the list
 * through holdNames, attach a counter afterwards so that the filling is not counted, make one call
 * and then compare names, ids and notifications. Two rules recur: the list is never left empty,
 * since a default sequence takes the place of the last one, and a saved entry is a copy that
 * shares nothing with its source.
 */
#include "model/SequenceDataList.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

namespace chord_velvane::test
{
namespace
{
    struct ListChangeCounter : SequenceDataList::Listener
    {
        int count = 0;
        void sequenceListChanged() override { ++count; }
    };

    std::shared_ptr<SequenceData> named (const juce::String& name)
    {
        // Without an undo manager the sequence records no history, so it stands for plain content
        // to be saved or added.
        auto sequence = std::make_shared<SequenceData> (nullptr);
        sequence->setName (name);
        return sequence;
    }

    juce::StringArray namesOf (const std::vector<std::shared_ptr<SequenceEntry>>& entries)
    {
        juce::StringArray names;

        for (const auto& e : entries)
            names.add (e->sequence->getName());

        return names;
    }

    /** A list holding exactly the given names, in order, with ids 1, 2, ... */
    void holdNames (SequenceDataList& list, const juce::StringArray& names)
    {
        // The lambda is called on the spot and its tree is loaded. The names have to be distinct
        // and at least one must be given: loading numbers duplicates, and a tree without children
        // leaves the default entry instead of an empty list.
        list.loadFromTree ([&names]
                           {
        juce::ValueTree tree ("SequenceDataList");

        for (const auto& name : names)
        {
            juce::ValueTree sequence ("SequenceData");
            sequence.setProperty ("Name", name, nullptr);
            tree.appendChild (sequence, nullptr);
        }

        return tree; }());
    }
} // namespace

TEST (SequenceDataList, FreshListHoldsTheDefaultSequence)
{
    SequenceDataList list;
    ASSERT_EQ (list.getNumEntries(), 1);
    EXPECT_EQ (list.getFirstId(), 1);
    EXPECT_EQ (list.getNameById (1), "New Sequence");
    EXPECT_EQ (list.getSequenceById (1)->getPageSize(), 1);
    EXPECT_EQ (list.getNameById (2), "");
    // An unknown id does not give null here: the lookup falls back to a sequence that is in the
    // list. The lookup by name has no such fallback and reports -1.
    EXPECT_EQ (list.getSequenceById (77), list.getSequenceById (1));
    EXPECT_EQ (list.getIdByName ("nope"), -1);
}

TEST (SequenceDataList, SanitizeName)
{
    // The first literal is split after \xa9 because a hex escape takes in every hex digit that
    // follows, and the B would become part of it. Characters outside printable ASCII are dropped
    // and the ends trimmed, while the space inside "Verse 2" stays. If nothing is left, the
    // default name is used.
    const std::pair<juce::String, juce::String> cases[] {
        { juce::CharPointer_UTF8 ("  \tA\xc3\xa9"
                                  "B  "),
          "AB" },
        { "   ", "New Sequence" },
        { "", "New Sequence" },
        { "Verse 2", "Verse 2" },
        { "a\nb\x7f", "ab" },
        { " ~x! ", "~x!" },
    };

    for (const auto& [input, expected] : cases)
        EXPECT_EQ (SequenceDataList::sanitizeName (input), expected) << input;
}

TEST (SequenceDataList, MakeUniqueName)
{
    SequenceDataList list;
    holdNames (list, { "Verse", "Verse_1", "Intro_2", "Take_x", "Mix_", "Big_2147483647" });

    // A free name comes back as it is. For a taken one a numeric suffix is cut off and the lowest
    // free number from 1 is added: "Verse" skips the taken "Verse_1" and gives "Verse_2", while
    // "Intro_2" gives "Intro_1". "_x" and a bare "_" are no numbers, so they stay in the name.
    // Since the old number is not counted up, 2147483647 cannot overflow.
    const std::pair<juce::String, juce::String> cases[] {
        { "Chorus", "Chorus" },
        { "Verse", "Verse_2" },
        { "Verse_1", "Verse_2" },
        { "Intro_2", "Intro_1" },
        { "Take_x", "Take_x_1" },
        { "Mix_", "Mix__1" },
        { "verse", "verse" }, // case-sensitive
        { "Big_2147483647", "Big_1" },
    };

    for (const auto& [input, expected] : cases)
        EXPECT_EQ (list.makeUniqueName (input), expected) << input;
}

TEST (SequenceDataList, SaveAs)
{
    struct Case
    {
        const char* what;
        juce::StringArray names;
        // Position of the selected entry counted from 1. It is turned into an id by adding it to
        // the first id, which relies on holdNames giving consecutive ids.
        int selected;
        juce::String working;
        bool taken;
        juce::String added;
    };
    // The selected entry's own name is no conflict for a save under a new entry; it gets a number,
    // so "Intro" is added as "Intro_1". The name of an entry that is not selected stops the save.
    const Case cases[] {
        { "selected name gets a number", { "Intro", "Outro" }, 1, "Intro", false, "Intro_1" },
        { "numbered selected name counts on", { "Intro_1", "Intro" }, 1, "Intro_1", false, "Intro_2" },
        { "another entry's name is taken", { "Intro", "Outro" }, 1, "Outro", true, {} },
        { "new name", { "Intro" }, 1, "Bridge", false, "Bridge" },
        { "new name is sanitised", { "Intro" }, 1, "  Bridge\t", false, "Bridge" },
        { "blank name becomes the default", { "Intro" }, 1, " ", false, "New Sequence" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        SequenceDataList list;
        holdNames (list, c.names);
        const auto firstId = list.getFirstId();
        ListChangeCounter counter;
        list.addListener (&counter);

        // -99 is no id of this list, so finding it unchanged after a refused save shows that the
        // output argument was left alone.
        int newId = -99;
        EXPECT_EQ (list.saveAs (*named (c.working), firstId + c.selected - 1, newId), c.taken);

        if (c.taken)
        {
            EXPECT_EQ (newId, -99);
            EXPECT_EQ (list.getNumEntries(), c.names.size());
            EXPECT_EQ (counter.count, 0);
        }
        else
        {
            EXPECT_EQ (list.getNumEntries(), c.names.size() + 1);
            EXPECT_EQ (list.getNameById (newId), c.added);
            // The new entry has to go to the end of the list, whichever entry was selected.
            EXPECT_EQ (list.getEntries().back()->id, newId);
            EXPECT_EQ (counter.count, 1);
        }

        // The counter is declared after the list and destroyed before it, so it is taken out while
        // both still exist.
        list.removeListener (&counter);
    }
}

TEST (SequenceDataList, Save)
{
    struct Case
    {
        const char* what;
        int selected;
        juce::String working;
        int result;
        juce::StringArray namesAfter;
        // Only a change to the names or the number of entries is announced. Saving new content
        // under the same name changes the entry's page size and notes and still expects 0.
        int notifications;
    };
    // The list holds "A", "B" (ids 1 and 2 relative to the first id); selected 0 means a removed entry.
    const Case cases[] {
        { "over the selected entry", 1, "A", SequenceDataList::savedOverEntry, { "A", "B" }, 0 },
        { "rename of the selected entry", 1, "C", SequenceDataList::savedOverEntry, { "C", "B" }, 1 },
        { "rename is sanitised", 1, "\tC ", SequenceDataList::savedOverEntry, { "C", "B" }, 1 },
        { "blank name becomes the default", 1, "", SequenceDataList::savedOverEntry, { "New Sequence", "B" }, 1 },
        { "name of another entry", 1, "B", SequenceDataList::nameTaken, { "A", "B" }, 0 },
        { "selected entry gone", 0, "C", SequenceDataList::savedAsNewEntry, { "A", "B", "C" }, 1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        SequenceDataList list;
        holdNames (list, { "A", "B" });
        const auto firstId = list.getFirstId();
        // For a removed entry the id lies 100 past the first one, well beyond the two that are in
        // the list.
        const auto selectedId = c.selected == 0 ? firstId + 100 : firstId + c.selected - 1;
        ListChangeCounter counter;
        list.addListener (&counter);

        auto working = named (c.working);
        // Page size 5 and two notes on the fifth page make the working content easy to tell from
        // an entry loaded with a name only, whose page size is 1.
        working->setPageSize (5);
        working->getPage (4)->getStep (3)->setNotes ({ 61, 65 });
        int newId = -99;

        EXPECT_EQ (list.save (*working, selectedId, newId), c.result);
        EXPECT_EQ (namesOf (list.getEntries()), c.namesAfter);
        EXPECT_EQ (counter.count, c.notifications);

        if (c.result == SequenceDataList::savedOverEntry)
        {
            // Saving over an entry creates no id, so the output argument keeps its start value.
            EXPECT_EQ (newId, -99);
            EXPECT_EQ (list.getSequenceById (selectedId)->getPageSize(), 5);
            EXPECT_EQ (list.getSequenceById (selectedId)->getPage (4)->getStep (3)->getNoteNumbers(), juce::Array<int> ({ 61, 65 }));
        }
        else if (c.result == SequenceDataList::savedAsNewEntry)
        {
            EXPECT_EQ (list.getNameById (newId), "C");
        }
        else
        {
            // A taken name must stop the save before anything is written. Page size 5 here would
            // mean that the content was copied although the call reported a conflict.
            EXPECT_EQ (list.getSequenceById (firstId)->getPageSize(), 1);
        }

        list.removeListener (&counter);
    }
}

TEST (SequenceDataList, SavedEntriesAreDetachedCopies)
{
    SequenceDataList list;
    auto undoManager = std::make_shared<juce::UndoManager>();
    SequenceData working (undoManager);
    working.setName ("Work");
    int newId = 0;
    list.saveAs (working, list.getFirstId(), newId);

    // The edit comes after the save, so a note showing up in the entry would mean that the two
    // still share a tree.
    working.getPage (0)->getStep (0)->setNotes ({ 60 });
    EXPECT_TRUE (list.getSequenceById (newId)->getPage (0)->getStep (0)->isEmpty());

    // The edit of the working sequence went into this history. Clearing it first means that
    // anything undoable afterwards could only come from the edit of the saved entry, which must
    // not use the working sequence's undo manager.
    undoManager->clearUndoHistory();
    list.getSequenceById (newId)->getPage (0)->getStep (0)->setNotes ({ 62 });
    EXPECT_FALSE (undoManager->canUndo());
}

TEST (SequenceDataList, RemovingTheOnlyEntryLeavesTheDefault)
{
    SequenceDataList list;
    holdNames (list, { "Only" });
    ListChangeCounter counter;
    list.addListener (&counter);

    // No entry has this id, so the call changes nothing and stays silent.
    list.removeEntry (list.getFirstId() + 50);
    EXPECT_EQ (counter.count, 0);

    // Removing the last entry and putting the default in its place counts as one change, so
    // listeners hear of it once and not twice.
    list.removeEntry (list.getFirstId());
    ASSERT_EQ (list.getNumEntries(), 1);
    EXPECT_EQ (list.getEntries().front()->sequence->getName(), "New Sequence");
    EXPECT_EQ (counter.count, 1);
}

TEST (SequenceDataList, IdsWrapAroundAndSkipIdsInUse)
{
    SequenceDataList list; // the default entry has id 1
    // The next id is the last id plus one, here the largest int. After that the count starts again
    // at 1, which the default entry holds, so the second entry gets 2 and the third 3.
    list.setLastId (2147483646);

    EXPECT_EQ (list.addEntry (*named ("a"), true, false), 2147483647);
    EXPECT_EQ (list.addEntry (*named ("b"), true, false), 2);
    EXPECT_EQ (list.addEntry (*named ("c"), true, false), 3);
}

TEST (SequenceDataList, AddEntryStampsAndNamesOnRequest)
{
    SequenceDataList list;
    auto source = named ("New Sequence");
    source->setCreation (42);

    // With both flags off the copy keeps its creation time and its name, even though the default
    // entry is already called "New Sequence". Names in the list are therefore unique only where
    // the caller asks for it.
    const auto kept = list.addEntry (*source, false, false);
    EXPECT_EQ (list.getNameById (kept), "New Sequence");
    EXPECT_EQ (list.getSequenceById (kept)->getCreation(), 42);

    // With both flags on the name is made unique, giving "New Sequence_1", and the creation time
    // 42 is replaced by a later one.
    const auto stamped = list.addEntry (*source, true, true);
    EXPECT_EQ (list.getNameById (stamped), "New Sequence_1");
    EXPECT_GT (list.getSequenceById (stamped)->getCreation(), 42);
}

TEST (SequenceDataList, LoadFromTree)
{
    struct Case
    {
        const char* what;
        juce::ValueTree tree;
        juce::StringArray names;
        int notifications;
    };

    juce::ValueTree duplicates ("SequenceDataList");
    for (auto name : { "Song", "Song", "Other", "Song" })
        duplicates.appendChild (juce::ValueTree ("SequenceData").setProperty ("Name", name, nullptr), nullptr);

    juce::ValueTree othersOnly ("SequenceDataList");
    othersOnly.appendChild (juce::ValueTree ("ChordsetData"), nullptr);
    othersOnly.appendChild (juce::ValueTree ("PageData"), nullptr);

    juce::ValueTree mixed ("SequenceDataList");
    mixed.appendChild (juce::ValueTree ("Junk"), nullptr);
    mixed.appendChild (juce::ValueTree ("SequenceData").setProperty ("Name", "Kept", nullptr), nullptr);

    // The first "Song" keeps its name and later ones are numbered in order of appearance. A tree
    // whose children are all of other types and one without children both end with the default
    // entry, but only the first notifies. A wrong root leaves the old entries in place.
    const Case cases[] {
        { "duplicate names are numbered", duplicates, { "Song", "Song_1", "Other", "Song_2" }, 1 },
        { "children of other types only", othersOnly, { "New Sequence" }, 1 },
        { "other children are skipped", mixed, { "Kept" }, 1 },
        { "no children", juce::ValueTree ("SequenceDataList"), { "New Sequence" }, 0 },
        { "wrong root is ignored", juce::ValueTree ("ChordsetArrayData"), { "Before" }, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        SequenceDataList list;
        // Starting from a known entry shows whether a load replaced the list or left it alone.
        holdNames (list, { "Before" });
        ListChangeCounter counter;
        list.addListener (&counter);

        list.loadFromTree (c.tree);

        EXPECT_EQ (namesOf (list.getEntries()), c.names);
        EXPECT_EQ (counter.count, c.notifications);
        list.removeListener (&counter);
    }
}

TEST (SequenceDataList, ToTreeHoldsCopiesInEntryOrder)
{
    SequenceDataList list;
    holdNames (list, { "B", "A" });
    const auto tree = list.toTree();

    ASSERT_EQ (tree.getNumChildren(), 2);
    EXPECT_EQ (tree.getType().toString(), "SequenceDataList");
    EXPECT_EQ (tree.getChild (0)["Name"].toString(), "B");
    // Comparing two ValueTrees with == asks whether they refer to the same data, not whether they
    // look alike. The pair of checks thus proves a separate copy with equal contents.
    EXPECT_NE (tree.getChild (0), list.getEntries().front()->sequence->getTree());
    EXPECT_TRUE (tree.getChild (0).isEquivalentTo (list.getEntries().front()->sequence->getTree()));
}

TEST (SequenceDataList, SortedEntriesUseNaturalOrder)
{
    SequenceDataList list;
    holdNames (list, { "Song 10", "song 2", "Song 1", "B", "a" });
    // Case is ignored and runs of digits compare as numbers, so "song 2" comes before "Song 10"
    // although the character 1 sorts before 2.
    EXPECT_EQ (namesOf (list.sortedEntries()), juce::StringArray ({ "a", "B", "Song 1", "song 2", "Song 10" }));
    // Sorting works on a returned copy; the list itself keeps its order, which toTree also writes.
    EXPECT_EQ (list.getEntries().front()->sequence->getName(), "Song 10");
}

TEST (SequenceDataList, SharedListIsOnePerProcess)
{
    SharedSequenceDataList first;
    SharedSequenceDataList second;
    EXPECT_EQ (&first.get(), &second.get());
    // The list outlives a single test in the process, so its exact size is not known here, only
    // that it is never empty.
    EXPECT_GE (first->getNumEntries(), 1);
}

} // namespace chord_velvane::test
