// A library change that cannot be written says why, and leaves both the file and the list as
// they were before it. The full disk and the read-only folder need volumes of their own:
// failed_write_volumes.sh mounts them and passes their paths in the environment.

#include "storage/LibraryFiles.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace chord_velvane::test
{
namespace
{
    // Writes each entry's id and its sequence's XML in list order. Comparing two such texts
    // therefore shows a changed id, order or content, and not just a changed number of entries.
    juce::String listText (const SequenceDataList& list)
    {
        juce::String text;
        for (const auto& entry : list.getEntries())
            text << entry->id << ":" << entry->sequence->getTree().toXmlString() << "\n";
        return text;
    }

    /** A list with one stored entry "Kept", and a change that would add a large "Added". */
    struct Library
    {
        explicit Library (const juce::File& folder)
            : files (folder)
        {
        }

        // Gives each step of each page the same chord, counted up from note 40 in fives: one note
        // is just 40, six notes are 40, 45, 50, 55, 60 and 65. The result tells whether the
        // library file could be written.
        juce::Result saveAs (const juce::String& name, int notesPerStep = 1)
        {
            SequenceData working (nullptr);
            working.setName (name);
            for (int p = 0; p < SequenceData::numPages; ++p)
                for (int s = 0; s < PageData::numSteps; ++s)
                    for (int n = 0; n < notesPerStep; ++n)
                        working.getPage (p)->getStep (s)->addOrUpdateNote (40 + n * 5, 100, 1);

            int newId = 0;
            // The list is changed inside the callback, so that changeSequenceLibrary can put it
            // back if the write fails.
            return files.changeSequenceLibrary (sequences, [&]
                                                { return !sequences.saveAs (working, sequences.getFirstId(), newId); });
        }

        /** Tries to add "Added" and checks that neither the list nor the file changed. */
        juce::String failedSaveReason()
        {
            // Both states are taken before the attempt, since the comparison afterwards needs the
            // list and the file as they were.
            const auto listBefore = listText (sequences);
            const auto fileBefore = files.getSequenceFile().loadFileAsString();

            // Six notes per step make the new library clearly larger than the stored one, so it
            // cannot fit into a small remainder of a nearly full disk.
            const auto result = saveAs ("Added", 6);

            EXPECT_TRUE (result.failed());
            EXPECT_EQ (listText (sequences), listBefore) << "the list went back";
            EXPECT_EQ (files.getSequenceFile().loadFileAsString(), fileBefore) << "the file was left alone";
            EXPECT_FALSE (sequences.containsName ("Added"));
            // A failed attempt changes nothing, so a caller may ask for the reason more than once.
            return result.getErrorMessage();
        }

        LibraryFiles files;
        SequenceDataList sequences;
    };

    // An unset or empty variable gives a default juce::File, which the volume tests take as the
    // sign to skip themselves.
    juce::File volumeFromEnvironment (const char* name)
    {
        const auto path = juce::SystemStats::getEnvironmentVariable (name, {});
        return path.isEmpty() ? juce::File() : juce::File (path);
    }
} // namespace

TEST (LibraryWriteFailures, EachCauseIsToldAndChangesNothing)
{
    const ScratchFolder scratch;
    const auto blocker = scratch.getChildFile ("Blocker");
    ASSERT_TRUE (blocker.replaceWithText ("a file where a folder should be"));

    struct Case
    {
        const char* what;
        juce::File folder;
        // Sets up the folder before the attempt; left empty where the path alone causes the
        // failure.
        std::function<void (const juce::File& folder)> prepare;
        juce::String reasonContains;
    };
    // The 300-character name is over the 255 that common file systems allow for one path
    // component. In the fourth case createDirectory also makes the missing "Library" folder, so
    // only the place of the file itself is blocked.
    const Case cases[] {
        { "the folder's path is a file", blocker, {}, "is a file, not a folder" },
        { "a parent of the folder is a file", blocker.getChildFile ("KALVEN").getChildFile ("Library"), {}, blocker.getFullPathName() + " is a file, not a folder" },
        { "the folder cannot be made", scratch.getChildFile (juce::String::repeatedString ("x", 300)), {}, "does not exist and could not be created" },
        { "the library file's path is a folder", scratch.getChildFile ("Library"), [] (const juce::File& folder)
          { folder.getChildFile (LibraryFiles::sequenceFileName).createDirectory(); },
          "sequencer.xml is a folder, not a file" },
        { "no documents folder", juce::File(), {}, "no documents folder is known" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Calling an empty std::function throws, so cases without a preparation must be passed
        // over.
        if (c.prepare != nullptr)
            c.prepare (c.folder);

        // A new library for each case starts with an empty list, so no case depends on the one
        // before.
        Library library (c.folder);
        // The call after << runs only when the expectation fails; it then tries the save again to
        // show the reason.
        EXPECT_TRUE (library.failedSaveReason().contains (c.reasonContains)) << library.failedSaveReason();
    }
}

TEST (LibraryWriteFailures, AFailedDeleteKeepsTheEntryAndItsId)
{
    const ScratchFolder scratch;
    Library library (scratch.getChildFile ("Library"));
    ASSERT_TRUE (library.saveAs ("Kept").wasOk());
    const auto id = library.sequences.getIdByName ("Kept");

    // Something else took the file's place: a folder cannot be replaced by the new file.
    ASSERT_TRUE (library.files.getSequenceFile().deleteFile());
    // The file has to be deleted first, because a folder cannot be made under a name that a file
    // still holds.
    ASSERT_TRUE (library.files.getSequenceFile().createDirectory());

    // The entry is already gone from the list when the write fails, so the checks below pass only
    // if it was put back.
    const auto result = library.files.changeSequenceLibrary (library.sequences, [&]
                                                             { library.sequences.removeEntry (id); return true; });
    EXPECT_TRUE (result.failed());
    // Looking it up by the old id shows that the entry was not simply added again under a new one.
    EXPECT_EQ (library.sequences.getNameById (id), "Kept");
    EXPECT_EQ (library.sequences.getSequenceById (id)->getPage (0)->getStep (0)->getNoteNumbers(), juce::Array<int> ({ 40 }));
}

TEST (LibraryWriteFailures, OnAFullDiskTheOldFileStays)
{
    const auto volume = volumeFromEnvironment ("CV_FULL_VOLUME");
    if (volume == juce::File())
        GTEST_SKIP() << "needs a small volume of its own (failed_write_volumes.sh)";

    Library library (volume.getChildFile ("KALVEN").getChildFile ("ChordVelvanePlugin"));
    // This has to be saved while there is still room, so that the failing save has an old file and
    // entry to preserve.
    ASSERT_TRUE (library.saveAs ("Kept").wasOk());

    // Fill what is left of the volume.
    {
        // The inner scope closes the stream before the save is tried. Flushing after each block
        // pushes JUCE's buffered bytes out, so that a full disk shows up in the stream's status
        // and ends the loop.
        juce::FileOutputStream filler (volume.getChildFile ("filler"));
        const juce::MemoryBlock block (4096, true);
        while (filler.write (block.getData(), block.getSize()) && filler.getStatus().wasOk())
            filler.flush();
    }

    EXPECT_EQ (library.failedSaveReason(), "the disk is full");
}

TEST (LibraryWriteFailures, InAReadOnlyFolderTheOldFileStays)
{
    const auto volume = volumeFromEnvironment ("CV_READ_ONLY_VOLUME");
    if (volume == juce::File())
        GTEST_SKIP() << "needs a read-only volume of its own (failed_write_volumes.sh)";

    // The script wrote a library there before it made the volume read-only.
    const auto folder = volume.getChildFile ("KALVEN").getChildFile ("ChordVelvanePlugin");
    Library library (folder);
    // Reading the existing library first gives the list real content, which the failed save must
    // then leave as it was.
    ASSERT_TRUE (library.files.readSequenceLibrary (library.sequences));
    EXPECT_EQ (library.failedSaveReason(), "the folder " + folder.getFullPathName() + " is read-only");

    // Here the folder itself is absent and cannot be made on a read-only volume. Only the start of
    // the message is compared, so more detail may follow it.
    Library missing (volume.getChildFile ("Elsewhere"));
    EXPECT_TRUE (missing.failedSaveReason().startsWith ("the folder " + volume.getChildFile ("Elsewhere").getFullPathName() + " does not exist and could not be created"));
}

} // namespace chord_velvane::test
