// The library shared by several processes: every change re-reads the file under the library
// lock and applies only itself; other processes' entries survive. The other process is a
// second list with its own LibraryFiles here, and two real processes in the last tests.

#include "model/FactoryChordsets.h"
#include "storage/LibraryFiles.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace chord_velvane::test
{
namespace
{
    juce::StringArray namesOf (const SequenceDataList& list)
    {
        juce::StringArray names;
        for (const auto& e : list.getEntries())
            names.add (e->sequence->getName());
        return names;
    }

    juce::StringArray userNamesOf (const ChordsetArrayData& array)
    {
        juce::StringArray names;
        for (const auto& e : array.getEntries())
            if (!e->isFactory)
                names.add (e->chordset->getName());
        return names;
    }

    std::unique_ptr<SequenceData> sequenceNamed (const juce::String& name, int firstNote = 60)
    {
        auto sequence = std::make_unique<SequenceData> (nullptr);
        sequence->setName (name);
        sequence->getPage (0)->getStep (0)->setNotes ({ firstNote });
        return sequence;
    }

    /** One process's view of the library: its lists, read once at start-up, and its files. */
    struct Process
    {
        explicit Process (const juce::File& folder)
            : files (folder)
        {
            files.setUpLibrary (sequences, chordsets);
        }

        /** Save As of a working sequence with that name, as the sequence box does. */
        juce::Result saveSequenceAs (const juce::String& name, bool* refused = nullptr)
        {
            const auto working = sequenceNamed (name);
            int newId = 0;
            return files.changeSequenceLibrary (sequences, [&]
                                                {
                const bool wasRefused = sequences.saveAs (*working, sequences.getFirstId(), newId);
                if (refused != nullptr)
                    *refused = wasRefused;
                return !wasRefused; });
        }

        juce::Result saveChordsetAs (const juce::String& name)
        {
            ChordsetData working (nullptr);
            working.setName (name);
            int newId = 0;
            return files.changeChordsetLibrary (chordsets, [&]
                                                { return !chordsets.saveAs (working, chordsets.getFirstId(), newId); });
        }

        LibraryFiles files;
        SequenceDataList sequences;
        ChordsetArrayData chordsets;
    };

    class LibrarySharing : public ::testing::Test
    {
    protected:
        juce::File folder() const { return scratch.getChildFile ("Library"); }

        std::unique_ptr<SequenceDataList> readBack() const
        {
            auto list = std::make_unique<SequenceDataList>();
            LibraryFiles (folder()).readSequenceLibrary (*list);
            return list;
        }

        ScratchFolder scratch;
    };
} // namespace

TEST_F (LibrarySharing, EachSaveKeepsWhatAnotherProcessSavedMeanwhile)
{
    // Both started before either saved: the case that lost the first one's entry.
    Process first (folder()), second (folder());

    ASSERT_TRUE (first.saveSequenceAs ("First").wasOk());
    ASSERT_TRUE (second.saveSequenceAs ("Second").wasOk());
    ASSERT_TRUE (first.saveChordsetAs ("Mine").wasOk());
    ASSERT_TRUE (second.saveChordsetAs ("Yours").wasOk());

    EXPECT_EQ (namesOf (*readBack()), juce::StringArray ({ "New Sequence", "First", "Second" }));
    EXPECT_EQ (namesOf (second.sequences), namesOf (*readBack()));

    const Process reader (folder());
    EXPECT_EQ (userNamesOf (reader.chordsets), juce::StringArray ({ "Mine", "Yours" }));
    EXPECT_EQ (userNamesOf (second.chordsets), juce::StringArray ({ "Mine", "Yours" }));
}

TEST_F (LibrarySharing, ChangesAndDeletionsTouchOnlyTheirOwnEntry)
{
    Process first (folder()), second (folder());
    ASSERT_TRUE (first.saveSequenceAs ("A").wasOk());
    ASSERT_TRUE (first.saveSequenceAs ("B").wasOk());

    // The second process learns of A and B with its next change, keeping ids it hands out.
    ASSERT_TRUE (second.saveSequenceAs ("C").wasOk());
    const auto idOfAInSecond = second.sequences.getIdByName ("A");

    // The first deletes B and changes A's notes; the second then saves C again.
    const auto idOfB = first.sequences.getIdByName ("B");
    ASSERT_TRUE (first.files.changeSequenceLibrary (first.sequences, [&]
                                                    { first.sequences.removeEntry (idOfB); return true; }).wasOk());
    int newId = 0;
    ASSERT_TRUE (first.files.changeSequenceLibrary (first.sequences, [&]
                                                    { return first.sequences.save (*sequenceNamed ("A", 72), first.sequences.getIdByName ("A"), newId) != SequenceDataList::nameTaken; }).wasOk());

    const auto c = sequenceNamed ("C", 48);
    ASSERT_TRUE (second.files.changeSequenceLibrary (second.sequences, [&]
                                                     { return second.sequences.save (*c, second.sequences.getIdByName ("C"), newId) != SequenceDataList::nameTaken; }).wasOk());

    const auto stored = readBack();
    EXPECT_EQ (namesOf (*stored), juce::StringArray ({ "New Sequence", "A", "C" }));
    EXPECT_EQ (stored->getSequenceById (stored->getIdByName ("A"))->getPage (0)->getStep (0)->getNoteNumbers(), juce::Array<int> ({ 72 }));
    EXPECT_EQ (stored->getSequenceById (stored->getIdByName ("C"))->getPage (0)->getStep (0)->getNoteNumbers(), juce::Array<int> ({ 48 }));

    // The second process's selection of A still points at A, now with the first's notes.
    EXPECT_EQ (second.sequences.getIdByName ("A"), idOfAInSecond);
    EXPECT_EQ (second.sequences.getSequenceById (idOfAInSecond)->getPage (0)->getStep (0)->getNoteNumbers(), juce::Array<int> ({ 72 }));
}

TEST_F (LibrarySharing, ANameAnotherProcessTookIsRefusedAndNothingIsWritten)
{
    Process first (folder()), second (folder());
    ASSERT_TRUE (first.saveSequenceAs ("Verse").wasOk());
    const auto before = LibraryFiles (folder()).getSequenceFile().loadFileAsString();

    bool refused = false;
    EXPECT_TRUE (second.saveSequenceAs ("Verse", &refused).wasOk());
    EXPECT_TRUE (refused);
    EXPECT_EQ (LibraryFiles (folder()).getSequenceFile().loadFileAsString(), before);
    EXPECT_EQ (namesOf (second.sequences), juce::StringArray ({ "New Sequence", "Verse" }));
}

TEST_F (LibrarySharing, AnEntryRenamedElsewhereKeepsItsIdHere)
{
    Process first (folder()), second (folder());
    ASSERT_TRUE (first.saveSequenceAs ("Old").wasOk());
    ASSERT_TRUE (second.saveSequenceAs ("Other").wasOk());
    const auto idInSecond = second.sequences.getIdByName ("Old");

    // Saving the working copy under a new name renames the entry; its creation time stays.
    const auto idInFirst = first.sequences.getIdByName ("Old");
    SequenceData working (nullptr);
    working.copyFrom (*first.sequences.getSequenceById (idInFirst));
    working.setName ("New");
    int newId = 0;
    ASSERT_TRUE (first.files.changeSequenceLibrary (first.sequences, [&]
                                                    { return first.sequences.save (working, idInFirst, newId) == SequenceDataList::savedOverEntry; }).wasOk());

    // The second process's next change (one that changes nothing here) reads it.
    ASSERT_TRUE (second.files.changeSequenceLibrary (second.sequences, []
                                                     { return false; }).wasOk());
    EXPECT_EQ (second.sequences.getNameById (idInSecond), "New");
    EXPECT_EQ (namesOf (second.sequences), juce::StringArray ({ "New Sequence", "New", "Other" }));
}

TEST_F (LibrarySharing, OpenListsTakeAChangedFileOnlyWhenItChanged)
{
    Process here (folder());
    EXPECT_FALSE (here.files.refreshChangedLibrary (here.sequences, here.chordsets)); // no files yet

    ASSERT_TRUE (here.saveSequenceAs ("Ours").wasOk());
    EXPECT_FALSE (here.files.refreshChangedLibrary (here.sequences, here.chordsets)); // our own write

    // Another process's write, straight to the file.
    auto text = here.files.getSequenceFile().loadFileAsString().replace ("Name=\"Ours\"", "Name=\"Theirs\"");
    ASSERT_TRUE (here.files.getSequenceFile().replaceWithText (text));

    EXPECT_TRUE (here.files.refreshChangedLibrary (here.sequences, here.chordsets));
    EXPECT_EQ (namesOf (here.sequences), juce::StringArray ({ "New Sequence", "Theirs" }));
    EXPECT_FALSE (here.files.refreshChangedLibrary (here.sequences, here.chordsets));
}

} // namespace chord_velvane::test
