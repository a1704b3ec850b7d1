/*
 * Checks how LibraryFiles moves the sequence and chordset lists to and from two XML files, working
 * in a folder below a scratch directory. Each test gets a fresh fixture with its own lists. A test
 * puts text on disk through a write helper, or fills the lists through saveAs or loadFromTree,
 * then calls setUpLibrary or a read or write method and compares names, entries or the exact file
 * text. Reading an unusable file must leave both the list and the file alone; the next write is
 * what moves such a file aside.
 */
#include "model/FactoryChordsets.h"
#include "storage/GuardedXml.h"
#include "storage/LibraryFiles.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace chord_velvane::test
{
namespace
{
    const char* const crlf = "\r\n";

    // The tree must be valid, since createXml gives a null pointer for an invalid one and the
    // result is dereferenced at once.
    juce::String xmlText (const juce::ValueTree& tree)
    {
        return tree.createXml()->toString();
    }

    /** The text of a library file holding the list's tree: its root carries the format version. */
    juce::String fileText (const juce::ValueTree& listTree)
    {
        // ValueTree objects share their data when copied by value, so the version is set on a deep
        // copy; otherwise the caller's tree would gain the property too.
        auto root = listTree.createCopy();
        root.setProperty ("FormatVersion", 1, nullptr);
        return xmlText (root);
    }

    juce::StringArray namesOf (const SequenceDataList& list)
    {
        juce::StringArray names;
        for (const auto& e : list.getEntries())
            names.add (e->sequence->getName());
        return names;
    }

    juce::StringArray namesOf (const ChordsetArrayData& array)
    {
        juce::StringArray names;
        for (const auto& e : array.getEntries())
            names.add (e->chordset->getName());
        return names;
    }

    /** Lines joined with CR LF, as the library files are written. */
    juce::String document (std::initializer_list<juce::String> lines)
    {
        // The declaration is followed by a blank line, and both end in CR LF; exact comparisons
        // with written files depend on this.
        juce::String text ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n");

        for (const auto& line : lines)
            text << line << crlf;

        return text;
    }

    // The last line gets no line break, because document() adds one after each string it is given.
    // A whole block can therefore stand as one item in its list.
    juce::String emptySteps (int count, int indent)
    {
        juce::StringArray lines;
        for (int i = 0; i < count; ++i)
            lines.add (juce::String::repeatedString (" ", indent) + "<BaseStepData/>");
        return lines.joinIntoString (crlf);
    }

    // Sixteen empty steps per page, indented by six columns inside a page indented by four, as
    // they sit in a sequence file.
    juce::String emptyPages (int count)
    {
        juce::StringArray lines;
        for (int i = 0; i < count; ++i)
            lines.add ("    <PageData>\r\n" + emptySteps (16, 6) + "\r\n    </PageData>");
        return lines.joinIntoString (crlf);
    }

    class LibraryFilesTest : public ::testing::Test
    {
    protected:
        // Two levels below the scratch folder and not created here, so tests can tell whether
        // reading or writing makes the folders.
        juce::File libraryFolder() const { return scratch.getFolder().getChildFile ("KALVEN").getChildFile ("ChordVelvanePlugin"); }

        // Writes the text without a byte order mark, and the null line ending keeps its line
        // breaks as given. A failed assertion leaves this helper but not the calling test.
        void writeSequenceFile (const juce::String& text) const
        {
            libraryFolder().createDirectory();
            ASSERT_TRUE (files.getSequenceFile().replaceWithText (text, false, false, nullptr));
        }

        void writeChordsetFile (const juce::String& text) const
        {
            libraryFolder().createDirectory();
            ASSERT_TRUE (files.getChordsetFile().replaceWithText (text, false, false, nullptr));
        }

        // Looks in the library folder itself, not below it. With several matches the order is not
        // fixed, so callers check for a size of one before they use the first.
        juce::Array<juce::File> backupsOf (const juce::File& file) const
        {
            return libraryFolder().findChildFiles (juce::File::findFiles, false, file.getFileName() + ".unreadable-*");
        }

        // Must stay declared before files: members are initialised in this order, and files takes
        // its folder from libraryFolder(), which reads scratch.
        ScratchFolder scratch;
        LibraryFiles files { libraryFolder() };
        SequenceDataList sequences;
        ChordsetArrayData chordsets;
    };
} // namespace

TEST_F (LibraryFilesTest, DefaultLocationsAreInTheUsersDocumentsFolder)
{
    const auto folder = LibraryFiles::getDefaultLibraryFolder();
    EXPECT_TRUE (folder.getFullPathName().endsWith ("/KALVEN/ChordVelvanePlugin"));
    // JUCE expands the tilde to the user's home folder, so the check holds for whichever account
    // runs it.
    EXPECT_TRUE (folder.isAChildOf (juce::File ("~")));
    EXPECT_EQ (LibraryFiles().getSequenceFile(), folder.getChildFile ("sequencer.xml"));
    EXPECT_EQ (LibraryFiles().getChordsetFile(), folder.getChildFile ("chordsetarray.xml"));
    EXPECT_EQ (LibraryFiles().getMidiExportFile(), folder.getChildFile ("ChordVelvanePlugin.mid"));
}

TEST_F (LibraryFilesTest, SetUpWithoutFilesGivesTheDefaultSequenceAndTheFactoryChordsets)
{
    files.setUpLibrary (sequences, chordsets);

    EXPECT_EQ (namesOf (sequences), juce::StringArray ({ "New Sequence" }));
    ASSERT_EQ (chordsets.getNumEntries(), 18);
    // ReadsHandWrittenFiles relies on this name being taken by a factory chordset.
    EXPECT_EQ (namesOf (chordsets)[0], "House");

    for (const auto& entry : chordsets.getEntries())
        EXPECT_FALSE (chordsets.isEditable (entry->id));

    EXPECT_FALSE (libraryFolder().exists()); // reading creates nothing
}

TEST_F (LibraryFilesTest, FirstWriteCreatesTheFolders)
{
    // The parent is missing as well, so the write has to create two levels of folders, not one.
    ASSERT_FALSE (libraryFolder().getParentDirectory().exists());
    ASSERT_TRUE (files.writeSequenceLibrary (sequences));
    EXPECT_TRUE (files.getSequenceFile().existsAsFile());
}

TEST_F (LibraryFilesTest, LibraryRoundTripsThroughTheFiles)
{
    // The lists read back below get the factory chordsets from setUpLibrary, so this one needs
    // them too for the names to match.
    chordsets.setFactoryChordsets (buildFactoryChordsets());

    SequenceData working (nullptr);
    // Holds the characters that XML must escape, to show that they survive both directions.
    working.setName ("Verse & <Chorus> \"1\"");
    working.setPageSize (3);
    // Step 15 is the last of a page's sixteen. The next two lines put the edge values velocity 0
    // and gate length 63 on its second and third notes, 64 and 67.
    working.getPage (2)->getStep (15)->setNotes ({ 60, 64, 67 });
    working.getPage (2)->getStep (15)->getNotes()[1]->setVelocity (0);
    working.getPage (2)->getStep (15)->getNotes()[2]->setGateLength (63);
    // Page 7 lies beyond the page size of 3, yet its note must be kept: a file holds all eight
    // pages whatever the page size.
    working.getPage (7)->getStep (0)->addOrUpdateNote (127, 127, 0);
    int id = 0;
    sequences.saveAs (working, sequences.getFirstId(), id);

    ChordsetData mine (nullptr);
    mine.setName ("Mine");
    // Chord 12 is the last of the thirteen in a chordset.
    mine.getChord (12)->setNotes ({ 1, 2, 3, 4, 5, 6 });
    chordsets.saveAs (mine, chordsets.getFirstId(), id);

    ASSERT_TRUE (files.writeSequenceLibrary (sequences));
    ASSERT_TRUE (files.writeChordsetLibrary (chordsets));
    // Compares the whole text, so a change in order, spacing or line endings fails here even if
    // the file would still load.
    EXPECT_EQ (files.getSequenceFile().loadFileAsString(), fileText (sequences.toTree()));
    EXPECT_EQ (files.getChordsetFile().loadFileAsString(), fileText (chordsets.toTree()));

    // Fresh lists, so whatever they hold afterwards came from the files or from setUpLibrary.
    SequenceDataList readSequences;
    ChordsetArrayData readChordsets;
    files.setUpLibrary (readSequences, readChordsets);

    EXPECT_EQ (xmlText (readSequences.toTree()), xmlText (sequences.toTree()));
    EXPECT_EQ (xmlText (readChordsets.toTree()), xmlText (chordsets.toTree()));
    // Factory chordsets are not part of the stored tree, so the comparison above cannot notice one
    // that is missing or out of order; the names can.
    EXPECT_EQ (namesOf (readChordsets), namesOf (chordsets));
    EXPECT_EQ (readSequences.getSequenceById (readSequences.getIdByName ("Verse & <Chorus> \"1\""))->getPageSize(), 3);
}

TEST_F (LibraryFilesTest, FilesAreWrittenInTheLibraryTextFormat)
{
    SequenceData sequence (nullptr);
    sequence.setName ("A");
    sequence.setCreation (1234);
    sequence.setPageSize (2);
    // Added as 64 and then 60, but expected in the file as 60 and then 64: the notes of a step are
    // written in ascending order.
    sequence.getPage (0)->getStep (0)->addOrUpdateNote (64, 90, 2);
    sequence.getPage (0)->getStep (0)->addOrUpdateNote (60, 100, 4);
    // Loading a tree replaces the default entry, so the file holds sequence A alone, with its
    // creation value of 1234. The sequence's tree is copied so that it does not itself become a
    // child of the stored list.
    juce::ValueTree stored ("SequenceDataList");
    stored.appendChild (sequence.getTree().createCopy(), nullptr);
    sequences.loadFromTree (stored);

    ASSERT_TRUE (files.writeSequenceLibrary (sequences));

    // One filled step and 15 empty ones make the 16 of page 0, and seven empty pages bring the
    // total to eight, although PageSize is 2.
    const auto expected = document ({ "<SequenceDataList FormatVersion=\"1\">",
                                      "  <SequenceData Name=\"A\" Creation=\"1234\" PageSize=\"2\">",
                                      "    <PageData>",
                                      "      <BaseStepData>",
                                      "        <NoteData NoteNumber=\"60\" Velocity=\"100\" GateLength=\"4\"/>",
                                      "        <NoteData NoteNumber=\"64\" Velocity=\"90\" GateLength=\"2\"/>",
                                      "      </BaseStepData>",
                                      emptySteps (15, 6),
                                      "    </PageData>",
                                      emptyPages (7),
                                      "  </SequenceData>",
                                      "</SequenceDataList>" });

    EXPECT_EQ (files.getSequenceFile().loadFileAsString(), expected);

    // Long attribute lists wrap after 60 columns, under the first attribute.
    const juce::String longName ("A chordset with a name long enough to wrap its attribute list");
    juce::ValueTree storedChordsets ("ChordsetArrayData");
    // The creation value is too large for 32 bits, hence the 64-bit cast; it must come out as
    // plain decimal digits.
    storedChordsets.appendChild (juce::ValueTree ("ChordsetData").setProperty ("Name", longName, nullptr).setProperty ("Creation", (juce::int64) 1700000000123, nullptr),
                                 nullptr);
    chordsets.loadFromTree (storedChordsets);
    // After the load another entry still stands ahead of the long-named one. It is removed so that
    // the file holds a single chordset.
    chordsets.removeEntry (chordsets.getFirstId());
    ASSERT_TRUE (files.writeChordsetLibrary (chordsets));

    // Creation is indented by 16 columns, two for the nesting and 14 for the tag name with its
    // bracket and space, which puts it under Name. The stored tree had no chords; the thirteen
    // empty ones were filled in on loading.
    EXPECT_EQ (files.getChordsetFile().loadFileAsString(), document ({ "<ChordsetArrayData FormatVersion=\"1\">", "  <ChordsetData Name=\"" + longName + "\"", "                Creation=\"1700000000123\">", emptySteps (13, 4), "  </ChordsetData>", "</ChordsetArrayData>" }));
}

TEST_F (LibraryFilesTest, ReadsHandWrittenFiles)
{
    // The first sequence has one page with two steps, and the rest must be filled in. The second
    // repeats the name and has an unreadable creation value and a page size of 30. The unknown
    // element must not become an entry.
    writeSequenceFile (document ({ "<SequenceDataList>",
                                   "  <SequenceData Name=\"Hand\" Creation=\"99\" PageSize=\"2\">",
                                   "    <PageData>",
                                   "      <BaseStepData/>",
                                   "      <BaseStepData>",
                                   "        <NoteData NoteNumber=\"62\" Velocity=\"abc\" GateLength=\"7\"/>",
                                   "        <NoteData NoteNumber=\"65\" Velocity=\"80\" GateLength=\"64\"/>",
                                   "        <NoteData NoteNumber=\"69\" Velocity=\"80\"/>",
                                   "      </BaseStepData>",
                                   "    </PageData>",
                                   "  </SequenceData>",
                                   "  <SequenceData Name=\"Hand\" Creation=\"x\" PageSize=\"30\"/>",
                                   "  <Unknown/>",
                                   "</SequenceDataList>" }));

    // The name is already used by a factory chordset, so the user's one has to give way and take a
    // suffix.
    writeChordsetFile (document ({ "<ChordsetArrayData>",
                                   "  <ChordsetData Name=\"House\" Creation=\"5\">",
                                   "    <BaseStepData>",
                                   "      <NoteData NoteNumber=\"48\" Velocity=\"100\" GateLength=\"4\"/>",
                                   "    </BaseStepData>",
                                   "  </ChordsetData>",
                                   "</ChordsetArrayData>" }));

    files.setUpLibrary (sequences, chordsets);

    EXPECT_EQ (namesOf (sequences), juce::StringArray ({ "Hand", "Hand_1" }));
    const auto hand = sequences.getSequenceById (sequences.getIdByName ("Hand"));
    EXPECT_EQ (hand->getCreation(), 99);
    EXPECT_EQ (hand->getPageSize(), 2);
    const auto step = hand->getPage (0)->getStep (1);
    ASSERT_EQ (step->getNumNotes(), 1); // the gate length 64 and the incomplete note are dropped
    EXPECT_EQ (step->getNotes()[0]->getNoteNumber(), 62);
    EXPECT_EQ (step->getNotes()[0]->getVelocity(), 0); // text that is not a number reads as 0
    EXPECT_EQ (step->getNotes()[0]->getGateLength(), 7);

    const auto second = sequences.getSequenceById (sequences.getIdByName ("Hand_1"));
    // The 30 in the file comes out as 8, the number of pages a sequence has.
    EXPECT_EQ (second->getPageSize(), 8);
    EXPECT_EQ (second->getCreation(), 0);

    // The 18 factory chordsets and the one from the file, which comes last.
    ASSERT_EQ (chordsets.getNumEntries(), 19);
    const auto& userEntry = chordsets.getEntries().back();
    EXPECT_EQ (userEntry->chordset->getName(), "House_1");
    EXPECT_FALSE (userEntry->isFactory);
    EXPECT_EQ (userEntry->chordset->getChord (0)->getNoteNumbers(), juce::Array<int> ({ 48 }));
}

TEST_F (LibraryFilesTest, UnusableFilesLeaveTheListsAsTheyWere)
{
    // Used by the truncated case, which cuts it just before Kept, inside the opening quote of the
    // attribute.
    const auto valid = document ({ "<SequenceDataList>", "  <SequenceData Name=\"Kept\"/>", "</SequenceDataList>" });

    struct Case
    {
        const char* what;
        std::function<void()> damage;
    };
    // The lambdas refer to valid and to the fixture, and run later in the loop, after the folder
    // has been emptied.
    const Case cases[] {
        { "truncated", [&]
          { writeSequenceFile (valid.upToFirstOccurrenceOf ("Kept", false, false)); } },
        { "not XML", [&]
          { writeSequenceFile ("just some words\r\n"); } },
        { "empty file", [&]
          { writeSequenceFile ({}); } },
        { "another root", [&]
          { writeSequenceFile (document ({ "<ChordsetArrayData/>" })); } },
        { "a processing instruction before text in the list", [&]
          { writeSequenceFile (document ({ "<SequenceDataList>", "  <?pi?>text", "</SequenceDataList>" })); } },
        { "a directory", [&]
          { files.getSequenceFile().createDirectory(); } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Removes what the case before left behind, so each kind of damage is met alone.
        libraryFolder().deleteRecursively();
        c.damage();

        SequenceDataList list;
        int id = 0;
        SequenceData before (nullptr);
        before.setName ("Before");
        // With a second entry beside the default one, a failed read that cleared or reset the list
        // would show up in the names.
        list.saveAs (before, list.getFirstId(), id);

        EXPECT_FALSE (files.readSequenceLibrary (list));
        EXPECT_EQ (namesOf (list), juce::StringArray ({ "New Sequence", "Before" }));
    }
}

// A root without children is a sound file, not a damaged one: the read succeeds and replaces the
// list. Other disappears, and the default sequence is put in because the list may not stay empty.
TEST_F (LibraryFilesTest, EmptySequenceListGivesTheDefaultSequence)
{
    writeSequenceFile (document ({ "<SequenceDataList/>" }));
    SequenceData other (nullptr);
    other.setName ("Other");
    int id = 0;
    sequences.saveAs (other, sequences.getFirstId(), id);

    EXPECT_TRUE (files.readSequenceLibrary (sequences));
    EXPECT_EQ (namesOf (sequences), juce::StringArray ({ "New Sequence" }));
}

TEST_F (LibraryFilesTest, DeletingTheLastUserChordsetWritesAnEmptyArray)
{
    chordsets.setFactoryChordsets (buildFactoryChordsets());
    ChordsetData mine (nullptr);
    mine.setName ("Mine");
    int id = 0;
    chordsets.saveAs (mine, chordsets.getFirstId(), id);
    ASSERT_TRUE (files.writeChordsetLibrary (chordsets));

    // saveAs has stored the new entry's id in this variable. With that entry gone, just the
    // factory chordsets remain, and they are not written.
    chordsets.removeEntry (id);
    ASSERT_TRUE (files.writeChordsetLibrary (chordsets));
    EXPECT_EQ (files.getChordsetFile().loadFileAsString(), document ({ "<ChordsetArrayData FormatVersion=\"1\"/>" }));
}

TEST_F (LibraryFilesTest, DamagedFileIsMovedAsideBeforeItIsReplaced)
{
    const juce::String damaged ("<SequenceDataList>\r\n  <SequenceData Name=\"Lost?\" Crea");
    writeSequenceFile (damaged);
    files.setUpLibrary (sequences, chordsets);
    // Reading has left the damaged file in place; it is moved when a write is about to replace it.
    ASSERT_TRUE (backupsOf (files.getSequenceFile()).isEmpty());

    ASSERT_TRUE (files.writeSequenceLibrary (sequences));

    const auto backups = backupsOf (files.getSequenceFile());
    ASSERT_EQ (backups.size(), 1);
    // The backup must hold the unreadable text unchanged, so that a user can still recover
    // something from it.
    EXPECT_EQ (backups[0].loadFileAsString(), damaged);
    EXPECT_TRUE (backups[0].getFileName().startsWith ("sequencer.xml.unreadable-"));

    SequenceDataList reread;
    EXPECT_TRUE (files.readSequenceLibrary (reread));

    // Later writes replace the new, readable file as usual.
    ASSERT_TRUE (files.writeSequenceLibrary (sequences));
    EXPECT_EQ (backupsOf (files.getSequenceFile()).size(), 1);
}

TEST_F (LibraryFilesTest, FileOfAnotherRootIsMovedAsideAndSoundFilesAreNot)
{
    // The two literals join into one line, and replace renames both tags, which gives well-formed
    // XML whose root is not the expected one.
    const auto wrongRoot = document ({ "<SequenceDataList>"
                                       "</SequenceDataList>" })
                               .replace ("SequenceDataList", "Sequences");
    writeSequenceFile (wrongRoot);
    writeChordsetFile (document ({ "<ChordsetArrayData/>" }));
    files.setUpLibrary (sequences, chordsets);

    ASSERT_TRUE (files.writeSequenceLibrary (sequences));
    ASSERT_TRUE (files.writeChordsetLibrary (chordsets));

    ASSERT_EQ (backupsOf (files.getSequenceFile()).size(), 1);
    EXPECT_EQ (backupsOf (files.getSequenceFile())[0].loadFileAsString(), wrongRoot);
    // An empty array is readable, so it is overwritten without a backup.
    EXPECT_TRUE (backupsOf (files.getChordsetFile()).isEmpty());
}

TEST_F (LibraryFilesTest, BackupIsKeptEvenWhenAnotherObjectWrites)
{
    writeChordsetFile ("garbage");
    // This object is gone before the next one writes, so the write cannot depend on a failure
    // remembered from the read; it has to find out for itself that the file is unreadable.
    LibraryFiles (libraryFolder()).readChordsetLibrary (chordsets);

    ASSERT_TRUE (LibraryFiles (libraryFolder()).writeChordsetLibrary (chordsets));
    ASSERT_EQ (backupsOf (files.getChordsetFile()).size(), 1);
    EXPECT_EQ (backupsOf (files.getChordsetFile())[0].loadFileAsString(), "garbage");
}

TEST_F (LibraryFilesTest, DeepOrHugeFilesAreNotParsedAndAreKeptAside)
{
    // Puts 40,000 nested children inside the root. The same call rebuilds the text later, to
    // compare it with the backup.
    const auto deep = [] (const juce::String& root, const juce::String& child)
    {
        return document ({ "<" + root + ">" + juce::String::repeatedString ("<" + child + ">", 40000)
                           + juce::String::repeatedString ("</" + child + ">", 40000) + "</" + root + ">" });
    };

    // Nested 40,000 levels deep: the parser would overflow the stack on either file.
    writeSequenceFile (deep ("SequenceDataList", "SequenceData"));
    writeChordsetFile (deep ("ChordsetArrayData", "ChordsetData"));
    const auto start = juce::Time::getMillisecondCounterHiRes();
    files.setUpLibrary (sequences, chordsets);
    // A generous limit for both files together: refusing them must not take long.
    EXPECT_LT (juce::Time::getMillisecondCounterHiRes() - start, 5000.0);

    EXPECT_EQ (namesOf (sequences), juce::StringArray ({ "New Sequence" }));
    EXPECT_EQ (chordsets.getNumEntries(), 18);

    ASSERT_TRUE (files.writeSequenceLibrary (sequences));
    ASSERT_TRUE (files.writeChordsetLibrary (chordsets));
    ASSERT_EQ (backupsOf (files.getSequenceFile()).size(), 1);
    ASSERT_EQ (backupsOf (files.getChordsetFile()).size(), 1);
    EXPECT_EQ (backupsOf (files.getSequenceFile())[0].loadFileAsString(), deep ("SequenceDataList", "SequenceData"));

    // Far larger than a real library (a sparse file: its size is all that is looked at).
    {
        juce::FileOutputStream out (files.getSequenceFile());
        // The stream opens at the end of the existing file, so it goes back to the start and
        // truncates to drop the library written above.
        out.setPosition (0);
        out.truncate();
        out.writeText ("<SequenceDataList>", false, false, nullptr);
        // Moving past the end and writing there makes the file larger than the limit by the length
        // of the closing tag. The enclosing block then closes the stream, so the text is on disk
        // before the read.
        ASSERT_TRUE (out.setPosition ((juce::int64) GuardedXml::maxLibraryBytes));
        out.writeText ("</SequenceDataList>", false, false, nullptr);
    }
    SequenceDataList huge;
    EXPECT_FALSE (files.readSequenceLibrary (huge));
    EXPECT_EQ (namesOf (huge), juce::StringArray ({ "New Sequence" }));
    ASSERT_TRUE (files.writeSequenceLibrary (huge));
    // One backup from the deeply nested file and one from the huge file; the second must not
    // replace the first.
    EXPECT_EQ (backupsOf (files.getSequenceFile()).size(), 2);
}

TEST_F (LibraryFilesTest, FilesWithoutAFormatVersionOrWithUnknownAttributesStillLoad)
{
    writeSequenceFile (document ({ "<SequenceDataList Future=\"1\">",
                                   "  <SequenceData Name=\"Old\" Creation=\"5\" PageSize=\"1\" Colour=\"red\"/>",
                                   "</SequenceDataList>" }));
    writeChordsetFile (document ({ "<ChordsetArrayData FormatVersion=\"9\">",
                                   "  <ChordsetData Name=\"Later\" Creation=\"6\" Mood=\"dark\"/>",
                                   "</ChordsetArrayData>" }));
    files.setUpLibrary (sequences, chordsets);

    EXPECT_EQ (namesOf (sequences), juce::StringArray ({ "Old" }));
    // Index 18 is the first place after the 18 factory chordsets. A format version of 9 did not
    // keep the entry from loading.
    EXPECT_EQ (namesOf (chordsets).getReference (18), "Later");
}

TEST_F (LibraryFilesTest, WriteOntoADirectoryFailsAndKeepsItsContent)
{
    // A directory now stands where the file should go, so the write cannot replace it.
    files.getSequenceFile().createDirectory();
    const auto inside = files.getSequenceFile().getChildFile ("keep.txt");
    inside.replaceWithText ("precious");

    EXPECT_FALSE (files.writeSequenceLibrary (sequences));
    EXPECT_EQ (inside.loadFileAsString(), "precious");
    // Counts files and not directories, so the one in the way does not add to the number.
    EXPECT_EQ (libraryFolder().getNumberOfChildFiles (juce::File::findFiles), 0); // no temporary file left
}

TEST_F (LibraryFilesTest, WithoutALibraryFolderNothingIsReadOrWritten)
{
    // A default-constructed File has an empty path. The sequence file is then empty as well,
    // rather than a bare file name that could resolve to some other folder.
    LibraryFiles nowhere { juce::File() };
    EXPECT_FALSE (nowhere.writeSequenceLibrary (sequences));
    EXPECT_FALSE (nowhere.readSequenceLibrary (sequences));
    EXPECT_EQ (nowhere.getSequenceFile(), juce::File());
}

} // namespace chord_velvane::test
