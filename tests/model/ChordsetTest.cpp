/*
 * Checks chordsets, the factory chordsets and the library that holds both factory and user ones.
 * Helpers build stored trees, named chordsets and a library set up with the factory chordsets, and
 * the tests drive load, save and remove calls on them. The library refers to entries by id, but
 * names also decide how a save ends, so tests look up an id first and then vary the name. Outcomes
 * are read from the returned result, the id handed back, the list of names and the count of
 * announcements.
 */
#include "model/ChordsetArrayData.h"
#include "model/FactoryChordsets.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

namespace chord_velvane::test
{
namespace
{
    struct ArrayChangeCounter : ChordsetArrayData::Listener
    {
        int count = 0;
        void chordsetArrayChanged() override { ++count; }
    };

    std::shared_ptr<ChordsetData> chordsetNamed (const juce::String& name)
    {
        auto chordset = std::make_shared<ChordsetData> (nullptr);
        chordset->setName (name);
        return chordset;
    }

    juce::StringArray namesOf (const std::vector<std::shared_ptr<ChordsetEntry>>& entries)
    {
        juce::StringArray names;

        for (const auto& e : entries)
            names.add (e->chordset->getName());

        return names;
    }

    juce::ValueTree storedChordset (const juce::String& name, int numSlots, const juce::Identifier& slotType = "BaseStepData")
    {
        juce::ValueTree chordset ("ChordsetData");
        chordset.setProperty ("Name", name, nullptr);
        chordset.setProperty ("Creation", 77, nullptr);

        for (int i = 0; i < numSlots; ++i)
        {
            juce::ValueTree slot (slotType);
            // Slot i holds the single note 40 + i, so slot 12 can be recognised by note 52.
            slot.appendChild (makeNoteTree (40 + i, 100, 4), nullptr);
            chordset.appendChild (slot, nullptr);
        }

        return chordset;
    }

    /** The library after set-up without a chordset file: the factory chordsets only. */
    struct FactoryLibrary
    {
        // setFactoryChordsets also gets rid of the entry a fresh array starts with, so the library
        // begins with the factory names alone.
        FactoryLibrary() { chordsets.setFactoryChordsets (buildFactoryChordsets()); }
        int idOf (const juce::String& name) const { return chordsets.getIdByName (name); }
        ChordsetArrayData chordsets;
    };

    // The order counts: the tests use the position as index into the built list and to work out
    // the creation value.
    const juce::StringArray factoryNames { "House", "minor", "Major", "7th", "min7", "Maj7", "Pops", "DnB",
                                           "80's Synth Pop", "Future Bass", "R&B", "Rock", "Soft Rock", "Future Pop",
                                           "Piano Rock", "Oldschool Rave", "Emotional", "Horror" };
} // namespace

TEST (ChordsetData, FreshChordsetHasThirteenEmptySlots)
{
    ChordsetData chordset (nullptr);
    EXPECT_EQ (chordset.getName(), "New Chordset");
    EXPECT_EQ (chordset.getTree().getPropertyName (0).toString(), "Name");
    EXPECT_EQ (chordset.getTree().getPropertyName (1).toString(), "Creation");
    ASSERT_EQ (chordset.getTree().getNumChildren(), 13);

    for (int i = 0; i < 13; ++i)
    {
        EXPECT_EQ (chordset.getChord (i)->getSlotIndex(), i);
        EXPECT_EQ (chordset.getChord (i)->getTree(), chordset.getTree().getChild (i));
    }

    EXPECT_EQ (chordset.getChord (13), nullptr);
}

TEST (ChordsetData, LoadFromAcceptsOnlyValidChordsets)
{
    struct Case
    {
        const char* what;
        juce::ValueTree stored;
        bool loads;
    };
    auto wrongChild = storedChordset ("Bad", 3);
    // Three valid slots with a foreign child between them: one bad child rejects the whole
    // chordset.
    wrongChild.addChild (juce::ValueTree ("NoteData"), 1, nullptr);

    const Case cases[] {
        { "thirteen slots", storedChordset ("Full", 13), true },
        { "two slots", storedChordset ("Short", 2), true },
        { "fourteen slots", storedChordset ("Long", 14), false },
        { "a child of another type", wrongChild, false },
        { "another root", juce::ValueTree ("SequenceData"), false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EXPECT_EQ (ChordsetData::isValidChordsetTree (c.stored), c.loads);

        ChordsetData chordset (nullptr);
        // A marker in the last slot. A rejected load leaves it, and so does a load of two slots,
        // since slots without a stored child keep their notes; only the full chordset replaces 90
        // with 52.
        chordset.getChord (12)->setNotes ({ 90 });
        chordset.loadFrom (c.stored);

        EXPECT_EQ (chordset.getName(), c.loads ? c.stored["Name"].toString() : "New Chordset");
        EXPECT_EQ (chordset.getChord (0)->getNoteNumbers(), c.loads ? juce::Array<int> ({ 40 }) : juce::Array<int>());
        const auto slot12Loaded = c.loads && c.stored.getNumChildren() == 13;
        EXPECT_EQ (chordset.getChord (12)->getNoteNumbers(), juce::Array<int> ({ slot12Loaded ? 52 : 90 }));
    }
}

TEST (ChordsetData, LoadFromFillsInMissingNameAndCreation)
{
    juce::ValueTree stored ("ChordsetData");
    ChordsetData chordset (nullptr);
    // Old values that must not survive: a tree without properties gives the default name and a new
    // creation value above 3, not the previous ones.
    chordset.setName ("Old");
    chordset.setCreation (3);
    chordset.loadFrom (stored);
    EXPECT_EQ (chordset.getName(), "New Chordset");
    EXPECT_GT (chordset.getCreation(), 3);
}

TEST (ChordsetData, NameIsNotUndoableButSlotsAre)
{
    auto undoManager = std::make_shared<juce::UndoManager>();
    ChordsetData working (undoManager);
    undoManager->clearUndoHistory();

    auto library = chordsetNamed ("Lib");
    library->getChord (3)->setNotes ({ 50, 54, 57 });

    undoManager->beginNewTransaction ("Test: Change Chordset Selection");
    working.copyFrom (*library);
    undoManager->beginNewTransaction ("Empty Transaction");

    ASSERT_TRUE (undoManager->undo());
    EXPECT_TRUE (working.getChord (3)->isEmpty());
    // The name is set outside the undo history, so after the undo the slot is empty but the copied
    // name remains.
    EXPECT_EQ (working.getName(), "Lib");
}

TEST (FactoryChordsets, EighteenChordsetsAsTabled)
{
    const auto chordsets = buildFactoryChordsets();
    // Filled slots run from 0 without gaps, and this gives their number per chordset: 11 for House
    // means slots 0 to 10 hold chords and 11 and 12 are empty.
    const int filledSlots[] { 11, 13, 13, 13, 13, 13, 11, 9, 8, 10, 8, 9, 9, 7, 8, 7, 11, 7 };
    ASSERT_EQ ((int) chordsets.size(), 18);

    for (int k = 0; k < 18; ++k)
    {
        const auto& chordset = *chordsets[(size_t) k];
        EXPECT_EQ (chordset.getName(), factoryNames[k]);
        EXPECT_EQ (chordset.getCreation(), k - 1000);

        for (int slot = 0; slot < 13; ++slot)
        {
            const auto chord = chordset.getChord (slot);
            EXPECT_EQ (chord->isEmpty(), slot >= filledSlots[k]) << factoryNames[k] << " slot " << slot;

            for (const auto& note : chord->getNotes())
                EXPECT_TRUE (note->getVelocity() == 100 && note->getGateLength() == 4);

            const auto notes = chord->getNoteNumbers();
            // Strictly ascending also rules out duplicate notes. Starting at 1 skips empty slots
            // and single notes.
            for (int i = 1; i < notes.size(); ++i)
                EXPECT_LT (notes[i - 1], notes[i]) << factoryNames[k] << " slot " << slot;
        }
    }

    // Rows count from 1 and slots from 0, so slot (18, 6) reads the last filled slot of Horror, at
    // index 17.
    const auto slot = [&chordsets] (int row, int s)
    { return chordsets[(size_t) row - 1]->getChord (s)->getNoteNumbers(); };
    EXPECT_EQ (slot (1, 0), juce::Array<int> ({ 42, 53, 58, 61 }));
    EXPECT_EQ (slot (1, 10), juce::Array<int> ({ 49, 56, 59, 63, 66 }));
    EXPECT_EQ (slot (2, 0), juce::Array<int> ({ 48, 51, 55 }));
    EXPECT_EQ (slot (2, 12), juce::Array<int> ({ 60, 63, 67 }));
    EXPECT_EQ (slot (6, 5), juce::Array<int> ({ 53, 57, 60, 64 }));
    EXPECT_EQ (slot (7, 7), juce::Array<int> ({ 49, 59, 63, 64, 68, 71 }));
    EXPECT_EQ (slot (13, 0), juce::Array<int> ({ 45, 56, 59, 61, 64, 68 }));
    EXPECT_EQ (slot (17, 2), juce::Array<int> ({ 46, 49, 53, 56, 60, 63 }));
    EXPECT_EQ (slot (18, 6), juce::Array<int> ({ 70, 72, 73, 77 }));
}

TEST (ChordsetArrayData, FreshArrayHoldsOneNewChordset)
{
    ChordsetArrayData chordsets;
    ASSERT_EQ (chordsets.getNumEntries(), 1);
    EXPECT_EQ (chordsets.getNameById (chordsets.getFirstId()), "New Chordset");
    EXPECT_TRUE (chordsets.isEditable (chordsets.getFirstId()));
}

TEST (ChordsetArrayData, FactoryChordsetsAreReadOnly)
{
    FactoryLibrary library;
    auto& chordsets = library.chordsets;
    EXPECT_EQ (namesOf (chordsets.getEntries()), factoryNames);
    EXPECT_EQ (chordsets.getFirstId(), library.idOf ("House"));

    const auto rock = library.idOf ("Rock");
    EXPECT_FALSE (chordsets.isEditable (rock));
    EXPECT_TRUE (chordsets.isEditable (12345));

    auto working = chordsetNamed ("Rock");
    working->getChord (0)->setNotes ({ 30 });
    int newId = -1;
    // Factory protection wins over the name: neither the entry's own name nor the free name Mine
    // lets the save through.
    EXPECT_EQ (chordsets.save (*working, rock, newId), ChordsetArrayData::factoryReadOnly);
    working->setName ("Mine");
    EXPECT_EQ (chordsets.save (*working, rock, newId), ChordsetArrayData::factoryReadOnly);
    EXPECT_EQ (chordsets.removeEntry (rock), ChordsetArrayData::removeRefusedForFactory);
    EXPECT_EQ (chordsets.getNumEntries(), 18);
    EXPECT_EQ (chordsets.getChordsetById (rock)->getChord (0)->getNoteNumbers(), juce::Array<int> ({ 36, 48, 52, 55 }));

    working->setName ("Rock");
    // False means that the name belongs to the entry given by id. The copy is stored even so,
    // under a name with a suffix.
    EXPECT_FALSE (chordsets.saveAs (*working, rock, newId));
    EXPECT_EQ (chordsets.getNameById (newId), "Rock_1");
    EXPECT_TRUE (chordsets.isEditable (newId));
    EXPECT_EQ (chordsets.getChordsetById (newId)->getChord (0)->getNoteNumbers(), juce::Array<int> ({ 30 }));

    EXPECT_TRUE (chordsets.saveAs (*working, newId, newId)); // "Rock" is another entry's name
}

TEST (ChordsetArrayData, SaveOverUserChordsets)
{
    FactoryLibrary library;
    auto& chordsets = library.chordsets;
    int mine = -1;
    chordsets.saveAs (*chordsetNamed ("Mine"), chordsets.getFirstId(), mine);
    ArrayChangeCounter counter;
    chordsets.addListener (&counter);

    auto working = chordsetNamed ("Mine");
    working->getChord (4)->setNotes ({ 60, 63, 67 });
    int newId = -1;
    EXPECT_EQ (chordsets.save (*working, mine, newId), ChordsetArrayData::savedOverEntry);
    EXPECT_EQ (chordsets.getChordsetById (mine)->getChord (4)->getNoteNumbers(), juce::Array<int> ({ 60, 63, 67 }));
    // Overwriting the contents under the same name changes nothing in the list, so no announcement
    // is sent.
    EXPECT_EQ (counter.count, 0);

    working->setName ("House");
    // House belongs to another entry, so the save is refused and, as the count of 1 further down
    // shows, nothing is announced.
    EXPECT_EQ (chordsets.save (*working, mine, newId), ChordsetArrayData::nameTaken);

    working->setName (" Renamed ");
    // Spaces around the name are trimmed. Here the list does change, which accounts for the one
    // announcement.
    EXPECT_EQ (chordsets.save (*working, mine, newId), ChordsetArrayData::savedOverEntry);
    EXPECT_EQ (chordsets.getNameById (mine), "Renamed");
    EXPECT_EQ (counter.count, 1);

    chordsets.removeEntry (mine);
    // With its entry gone, the id no longer leads anywhere and the save adds a new entry instead
    // of failing.
    EXPECT_EQ (chordsets.save (*working, mine, newId), ChordsetArrayData::savedAsNewEntry);
    EXPECT_EQ (chordsets.getNameById (newId), "Renamed");
    chordsets.removeListener (&counter);
}

TEST (ChordsetArrayData, LoadFromTreeAppendsUserChordsets)
{
    FactoryLibrary library;
    auto& chordsets = library.chordsets;
    ArrayChangeCounter counter;
    chordsets.addListener (&counter);

    juce::ValueTree stored ("ChordsetArrayData");
    // House is taken by the factory entry and gets a suffix. Long has 14 slots and Odd has slots
    // of another type; both are replaced by a default chordset, the second as New Chordset_1. Mine
    // loads with a single slot. That makes 18 + 4 = 22 entries.
    stored.appendChild (storedChordset ("House", 13), nullptr);
    stored.appendChild (storedChordset ("Long", 14), nullptr);
    stored.appendChild (storedChordset ("Odd", 2, "PageData"), nullptr);
    stored.appendChild (storedChordset ("Mine", 1), nullptr);
    chordsets.loadFromTree (stored);

    auto expected = factoryNames;
    expected.addArray ({ "House_1", "New Chordset", "New Chordset_1", "Mine" });
    EXPECT_EQ (namesOf (chordsets.getEntries()), expected);
    EXPECT_EQ (counter.count, 1);

    const auto houseCopy = chordsets.findEntryByName ("House_1");
    EXPECT_FALSE (houseCopy->isFactory);
    EXPECT_EQ (houseCopy->chordset->getCreation(), 77);
    EXPECT_TRUE (chordsets.findEntryByName ("New Chordset")->chordset->getChord (0)->isEmpty());

    // Empty trees and other roots change nothing.
    chordsets.loadFromTree (juce::ValueTree ("ChordsetArrayData"));
    juce::ValueTree otherRoot ("SequenceDataList");
    // A usable child under the wrong root shows that the root type is tested, not only the number
    // of children.
    otherRoot.appendChild (juce::ValueTree ("ChordsetData"), nullptr);
    chordsets.loadFromTree (otherRoot);
    EXPECT_EQ (chordsets.getNumEntries(), 22);
    EXPECT_EQ (counter.count, 1);
    chordsets.removeListener (&counter);
}

TEST (ChordsetArrayData, ToTreeHoldsUserChordsetsOnly)
{
    FactoryLibrary library;
    auto& chordsets = library.chordsets;
    // The factory chordsets are built again at set-up, so storing them would load them a second
    // time as copies with a suffix.
    EXPECT_EQ (chordsets.toTree().getNumChildren(), 0);
    EXPECT_EQ (chordsets.toTree().getType().toString(), "ChordsetArrayData");

    int mine = -1;
    chordsets.saveAs (*chordsetNamed ("Mine"), chordsets.getFirstId(), mine);
    ASSERT_EQ (chordsets.toTree().getNumChildren(), 1);
    EXPECT_EQ (chordsets.toTree().getChild (0)["Name"].toString(), "Mine");

    EXPECT_EQ (chordsets.removeEntry (mine), ChordsetArrayData::removed);
    EXPECT_EQ (chordsets.toTree().getNumChildren(), 0);
}

TEST (ChordsetArrayData, SortedEntriesPutFactoryChordsetsFirst)
{
    FactoryLibrary library;
    auto& chordsets = library.chordsets;
    int id = -1;

    for (auto name : { "0", "zeta", "Alpha 10", "alpha 9" })
        chordsets.saveAs (*chordsetNamed (name), chordsets.getFirstId(), id);

    const auto sorted = namesOf (chordsets.sortedEntries());
    // Sorted as one list, 0 would come before 7th. Index 18 puts it right after the 18 factory
    // entries, so the two groups are sorted separately.
    EXPECT_EQ (sorted.indexOf ("0"), 18);
    EXPECT_EQ (sorted[0], "7th");
    EXPECT_EQ (sorted[1], "80's Synth Pop");
    EXPECT_EQ (sorted[17], "Soft Rock");
    // Takes the text after the last factory name. Numbers compare by value and case is ignored:
    // alpha 9 comes before Alpha 10, where plain character order would give Alpha 10 first.
    EXPECT_EQ (sorted.joinIntoString ("|").fromFirstOccurrenceOf ("Soft Rock|", false, false), "0|alpha 9|Alpha 10|zeta");
}

TEST (ChordsetArrayData, RemovingTheLastEntryLeavesTheDefault)
{
    ChordsetArrayData chordsets;
    // Removal succeeds, but the library is not left empty: a default chordset takes the place of
    // the last entry.
    EXPECT_EQ (chordsets.removeEntry (chordsets.getFirstId()), ChordsetArrayData::removed);
    ASSERT_EQ (chordsets.getNumEntries(), 1);
    EXPECT_EQ (chordsets.getNameById (chordsets.getFirstId()), "New Chordset");
}

} // namespace chord_velvane::test
