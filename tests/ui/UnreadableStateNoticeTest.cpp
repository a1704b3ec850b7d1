// The editor of an instance that could not read its project state says so in a notice across
// the top bar, in the musician's words, with where the copy of the state is; and the library
// lists an editor shows follow what another process saved.

#include "UiTestSupport.h"

#include "plugin/InstanceGraph.h"
#include "storage/LibraryFiles.h"
#include "ui/editor/UnreadableStateNotice.h"

#include <gtest/gtest.h>

namespace chord_velvane::ui::test
{
namespace
{
    const juce::MemoryBlock damagedState ("VC2!\x10\0\0\0<Kestrix", 16);

    /** Renders go to CV_RENDER_DIR when it is set, for a look at them. */
    void keepRender (juce::Component& component, const juce::String& name)
    {
        const auto folder = juce::SystemStats::getEnvironmentVariable ("CV_RENDER_DIR", {});
        if (folder.isEmpty())
            return;

        juce::FileOutputStream out (juce::File (folder).getChildFile (name + ".png"));
        out.setPosition (0);
        out.truncate();
        juce::PNGImageFormat().writeImageToStream (render (component), out);
    }

    TEST (UnreadableStateNotice, TheEditorSaysTheStateWasNotReadAndWhereTheCopyIs)
    {
        EditorFixture fixture;
        auto& notice = fixture.getEditor().getUnreadableStateNotice();
        EXPECT_FALSE (notice.isVisible());

        // The host restores a damaged project while the window is open.
        fixture.getProcessor().setStateInformation (damagedState.getData(), (int) damagedState.getSize());
        auto& kept = fixture.getGraph().pluginState.getUnreadableState();
        ASSERT_TRUE (kept.getCopy().existsAsFile());

        EXPECT_TRUE (notice.isVisible());
        EXPECT_TRUE (notice.getDescription().contains ("could not be read"));
        EXPECT_TRUE (notice.getDescription().contains ("started from its defaults"));
        EXPECT_TRUE (notice.getDescription().contains (kept.getCopy().getFullPathName()));
        EXPECT_TRUE (simple::UnreadableStateNotice::message (juce::File()).contains ("No copy of it could be written"));

        for (const auto width : { 1024, 1536, 2048 })
        {
            fixture.getEditor().setSize (width, width * 800 / 1024);
            EXPECT_EQ (notice.getBounds(), fixture.getEditor().getLayout().unreadableStateNotice);
            EXPECT_TRUE (fixture.getEditor().getLocalBounds().contains (notice.getBounds()));
            EXPECT_TRUE (notice.getLocalBounds().contains (notice.getDismissButton().getBounds()));
            keepRender (fixture.getEditor(), "unreadable-state-notice-" + juce::String (width));
        }

        // A window opened later shows it too, until it is dismissed.
        fixture.reopenEditor();
        EXPECT_TRUE (fixture.getEditor().getUnreadableStateNotice().isVisible());
        click (fixture.getEditor().getUnreadableStateNotice().getDismissButton());
        EXPECT_FALSE (fixture.getEditor().getUnreadableStateNotice().isVisible());
        fixture.reopenEditor();
        EXPECT_FALSE (fixture.getEditor().getUnreadableStateNotice().isVisible());

        // Dismissing the notice changes nothing the host gets.
        juce::MemoryBlock saved;
        fixture.getProcessor().getStateInformation (saved);
        EXPECT_EQ (saved, damagedState);
    }

    TEST (LibraryRefresher, AnOpenEditorListsWhatAnotherProcessSaved)
    {
        EditorFixture fixture;
        auto& sequences = fixture.getGraph().sequenceDataList;
        const LibraryFiles files;

        // Another process writes the library (straight to the file, as it would from outside).
        SequenceDataList theirs;
        SequenceData saved (nullptr);
        saved.setName ("From The Other App");
        int id = 0;
        theirs.saveAs (saved, theirs.getFirstId(), id);
        auto element = theirs.toTree().createXml();
        ASSERT_TRUE (files.getLibraryFolder().createDirectory().wasOk());
        ASSERT_TRUE (element->writeTo (files.getSequenceFile()));

        // The slow timer brings it in without anything else happening.
        EXPECT_TRUE (chord_velvane::test::runMessageLoopUntil ([&sequences]
                                                              { return sequences.containsName ("From The Other App"); },
                                                              4 * simple::LibraryRefresher::checkIntervalMs));
        files.getSequenceFile().deleteFile();
    }
} // namespace
} // namespace chord_velvane::ui::test
