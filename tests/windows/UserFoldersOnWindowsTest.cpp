// The user's files on Windows, in the folders the shell names: the library and the MIDI export
// in Documents, under KALVEN and ChordVelvanePlugin; the settings in the roaming AppData, under
// KALVEN and "Chord Velvane Plugin". tools/run_windows_tests.sh runs this twice in one scratch Wine
// prefix, as two starts of the plug-in: the first start writes the files
// (--gtest_filter=FirstStart.*), the second reads them back (--gtest_filter=SecondStart.*), and
// the script checks on the Linux side that they are in the prefix's Documents and AppData.

#include "midifile/MidiFileExport.h"
#include "model/ChordsetArrayData.h"
#include "model/SequenceDataList.h"
#include "storage/LibraryFiles.h"
#include "storage/UserFolders.h"
#include "storage/UserSettingsFile.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

namespace chord_velvane
{
namespace
{
    const juce::String sequenceName { "Written on Windows" };
    constexpr int largeWindow = 2;

    /** The folder as the shell gives it to any Windows program. */
    juce::File shellFolder (int csidl)
    {
        WCHAR path[MAX_PATH] {};
        if (!SHGetSpecialFolderPathW (nullptr, path, csidl, FALSE))
            return {};
        return juce::File (juce::String (path));
    }

    juce::File libraryFolder() { return shellFolder (CSIDL_PERSONAL).getChildFile ("KALVEN").getChildFile ("ChordVelvanePlugin"); }
    juce::File settingsFolder() { return shellFolder (CSIDL_APPDATA).getChildFile ("KALVEN").getChildFile ("Chord Velvane Plugin"); }
} // namespace

TEST (FirstStart, FoldersAreTheShellsDocumentsAndRoamingAppData)
{
    ASSERT_NE (shellFolder (CSIDL_PERSONAL), juce::File());
    ASSERT_NE (shellFolder (CSIDL_APPDATA), juce::File());
    EXPECT_EQ (UserFolders::documents(), shellFolder (CSIDL_PERSONAL));
    EXPECT_EQ (UserFolders::applicationData(), shellFolder (CSIDL_APPDATA));
    EXPECT_TRUE (UserFolders::applicationData().getFullPathName().endsWithIgnoreCase ("\\AppData\\Roaming"));

    EXPECT_EQ (LibraryFiles().getSequenceFile().getFullPathName(), libraryFolder().getFullPathName() + "\\sequencer.xml");
    EXPECT_EQ (LibraryFiles().getChordsetFile().getFullPathName(), libraryFolder().getFullPathName() + "\\chordsetarray.xml");
    EXPECT_EQ (getExportFilePath().getFullPathName(), libraryFolder().getFullPathName() + "\\ChordVelvanePlugin.mid");
    EXPECT_EQ (UserSettingsFile().getSettingsFile().getFullPathName(), settingsFolder().getFullPathName() + "\\UserSettings.xml");
}

TEST (FirstStart, WritesTheLibraryTheSettingsAndTheExport)
{
    ASSERT_FALSE (libraryFolder().exists()) << "the prefix is not a fresh one";
    ASSERT_FALSE (settingsFolder().exists()) << "the prefix is not a fresh one";

    const LibraryFiles files;
    SequenceDataList sequences;
    ChordsetArrayData chordsets;
    files.setUpLibrary (sequences, chordsets);

    SequenceData written (nullptr);
    written.setName (sequenceName);
    written.getPage (0)->getStep (0)->setNotes ({ 60, 64, 67 });
    int id = 0;
    ASSERT_FALSE (sequences.saveAs (written, sequences.getFirstId(), id)) << "another sequence has the name";

    EXPECT_TRUE (files.writeSequenceLibrary (sequences));
    EXPECT_TRUE (files.writeChordsetLibrary (chordsets));
    EXPECT_TRUE (exportSequenceToMidiFile (written));

    const UserSettingsFile settings;
    settings.ensureSettingsVersion();
    EXPECT_TRUE (settings.writeWindowSize (largeWindow));

    for (const auto& file : { libraryFolder().getChildFile ("sequencer.xml"), libraryFolder().getChildFile ("chordsetarray.xml"),
                              libraryFolder().getChildFile ("ChordVelvanePlugin.mid"), settingsFolder().getChildFile ("UserSettings.xml") })
        EXPECT_TRUE (file.existsAsFile()) << file.getFullPathName();
}

TEST (SecondStart, ReadsTheLibraryAndTheSettingsBack)
{
    SequenceDataList sequences;
    ChordsetArrayData chordsets;
    LibraryFiles().setUpLibrary (sequences, chordsets);

    const auto sequence = sequences.getSequenceById (sequences.getIdByName (sequenceName));
    ASSERT_NE (sequence, nullptr) << "the sequence written on the first start is not in the library";
    EXPECT_EQ (sequence->getPage (0)->getStep (0)->getNotes().size(), 3u);

    EXPECT_EQ (UserSettingsFile().readWindowSize(), largeWindow);

    juce::FileInputStream exported (getExportFilePath());
    ASSERT_TRUE (exported.openedOk());
    juce::MidiFile midi;
    ASSERT_TRUE (midi.readFrom (exported));
    EXPECT_EQ (midi.getNumTracks(), 1);
}

} // namespace chord_velvane
