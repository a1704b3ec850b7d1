/*
 * Drives a settings file object kept in a scratch folder and compares both the value it returns
 * and the exact text left on disk. Together the tests fix when a read leaves an existing file
 * alone, when it puts the default text in its place, and what a write keeps from before. The
 * fixture writes and reads the file directly, so the text is checked independently of the class
 * under test.
 */
#include "storage/UserSettingsFile.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace chord_velvane::test
{
namespace
{
    class UserSettingsFileTest : public ::testing::Test
    {
    protected:
        void writeFile (const juce::String& text) const
        {
            settings.getSettingsFile().getParentDirectory().createDirectory();
            // The folder has to exist before the file can be written. The null line-ending
            // argument makes JUCE write the text as given, so the content can later be compared
            // exactly.
            ASSERT_TRUE (settings.getSettingsFile().replaceWithText (text, false, false, nullptr));
        }

        juce::String fileText() const { return settings.getSettingsFile().loadFileAsString(); }

        // Must stay declared before settings, whose initialiser uses its folder.
        ScratchFolder scratch;
        UserSettingsFile settings { scratch.getFolder().getChildFile ("KALVEN").getChildFile ("Chord Velvane Plugin") };
    };

    const juce::String defaultText ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<UserSettings AppVersion=\"65538\"/>\r\n");
} // namespace

TEST_F (UserSettingsFileTest, DefaultLocationIsTheUsersApplicationDataFolder)
{
    const auto file = UserSettingsFile().getSettingsFile();
    EXPECT_TRUE (file.getFullPathName().endsWith ("/KALVEN/Chord Velvane Plugin/UserSettings.xml"));
    EXPECT_TRUE (file.isAChildOf (juce::File ("~")));
}

TEST_F (UserSettingsFileTest, ReadingWithoutAFileCreatesTheDefaultOne)
{
    EXPECT_EQ (settings.readWindowSize(), -1);
    EXPECT_EQ (fileText(), defaultText);
}

TEST_F (UserSettingsFileTest, WindowSizeRoundTripsAndKeepsTheVersion)
{
    ASSERT_TRUE (settings.writeWindowSize (2));
    EXPECT_EQ (settings.readWindowSize(), 2);
    EXPECT_EQ (fileText(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<UserSettings AppVersion=\"65538\" WindowSize=\"2\"/>\r\n");

    ASSERT_TRUE (settings.writeWindowSize (0));
    EXPECT_EQ (settings.readWindowSize(), 0);
}

TEST_F (UserSettingsFileTest, ExistingFiles)
{
    struct Case
    {
        const char* what;
        juce::String content;
        int windowSize;
        bool replaced;
    };
    // A missing window size reads as -1 and a non-numeric one as 0, and both leave the file as it
    // was. A missing version or content that does not parse gives -1 and brings back the default
    // text.
    const Case cases[] {
        { "no window size", "<UserSettings AppVersion=\"65538\"/>", -1, false },
        { "any version is accepted", "<UserSettings AppVersion=\"1\" WindowSize=\"3\"/>", 3, false },
        { "no version", "<UserSettings WindowSize=\"2\"/>", -1, true },
        { "not XML", "<UserSettings AppVer", -1, true },
        { "a processing instruction before text", "<UserSettings AppVersion=\"65538\"><?x?>y</UserSettings>", -1, true },
        { "window size not a number", "<UserSettings AppVersion=\"65538\" WindowSize=\"big\"/>", 0, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        writeFile (c.content);
        EXPECT_EQ (settings.readWindowSize(), c.windowSize);
        EXPECT_EQ (fileText(), c.replaced ? defaultText : c.content);
    }
}

TEST_F (UserSettingsFileTest, WritingOverAnUnparseableFileStoresTheWindowSize)
{
    writeFile ("garbage");
    // The write must succeed with no valid document to start from.
    ASSERT_TRUE (settings.writeWindowSize (1));
    EXPECT_EQ (settings.readWindowSize(), 1);
}

TEST_F (UserSettingsFileTest, WriteDefaultSettingsDropsTheWindowSize)
{
    ASSERT_TRUE (settings.writeWindowSize (2));
    ASSERT_TRUE (settings.writeDefaultSettings());
    EXPECT_EQ (fileText(), defaultText);
}

} // namespace chord_velvane::test
