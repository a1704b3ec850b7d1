/*
 * Checks when dragging a chord or a sequence out of the plugin writes a MIDI file and starts a
 * drag of it. The fixture replaces the real drag with a callback that records the path, and begin
 * opens each gesture. Successful exports are imported again to compare their notes. The tests work
 * on the one shared export path, so the fixture removes an old file first and the failing case
 * puts the folder back.
 */
#include "MouseEvents.h"

#include "midifile/MidiFileExport.h"
#include "midifile/MidiFileImport.h"
#include "model/ChordData.h"
#include "model/SequenceData.h"
#include "support/TestEnvironment.h"
#include "ui/widgets/MidiFileDragOut.h"

#include <gtest/gtest.h>

namespace chord_velvane::test
{
namespace
{
    using ui::simple::MidiFileDragOut;

    /** A 200 x 100 "window" holding a 20 x 20 source at (10, 10); drags are recorded. */
    struct DragOutFixture : ::testing::Test
    {
        DragOutFixture()
        {
            window.setBounds (0, 0, 200, 100);
            window.addAndMakeVisible (source);
            source.setBounds (10, 10, 20, 20);
            chord.setNotes ({ 60, 64, 67 });
            // A file left by an earlier test would make the check that nothing has been exported
            // fail.
            getExportFilePath().deleteFile();
        }

        // Positions are relative to the source, which sits at (10, 10), so x 150 is window x 160
        // and x 250 is window x 260, past the width of 200.
        juce::MouseEvent dragTo (float x, float y) { return mouseEventAt (source, { x, y }, juce::ModifierKeys::leftButtonModifier, true); }

        juce::Component window, source;
        ChordData chord { nullptr, 0 };
        juce::StringArray draggedPaths;
        MidiFileDragOut dragOut { [this] (juce::Component&, const juce::String& path)
                                  {
                                      draggedPaths.add (path);
                                      return true;
                                  } };
    };

    TEST_F (DragOutFixture, AChordLeavesOnlyOutsideTheWindowAndOncePerGesture)
    {
        dragOut.begin();
        EXPECT_FALSE (dragOut.dragChordOutIfOutsideWindow (dragTo (150.0f, 50.0f), chord)); // outside the source, inside the window
        EXPECT_FALSE (getExportFilePath().exists());

        EXPECT_TRUE (dragOut.dragChordOutIfOutsideWindow (dragTo (250.0f, 50.0f), chord));
        // Still outside the window, but refused because begin has not been called since the last
        // drag.
        EXPECT_FALSE (dragOut.dragChordOutIfOutsideWindow (dragTo (260.0f, 50.0f), chord));
        EXPECT_EQ (draggedPaths, juce::StringArray (getExportFilePath().getFullPathName()));

        SequenceData imported (nullptr);
        ASSERT_TRUE (importMidiFile (imported, getExportFilePath()));
        EXPECT_EQ (imported.getPage (0)->getStep (0)->getNoteNumbers(), juce::Array<int> ({ 60, 64, 67 }));

        dragOut.begin();
        // Leaves on the left side, at window x −20. The new begin allows a second drag.
        EXPECT_TRUE (dragOut.dragChordOutIfOutsideWindow (dragTo (-30.0f, 50.0f), chord));
        EXPECT_EQ (draggedPaths.size(), 2);
    }

    TEST_F (DragOutFixture, ASequenceLeavesAsSoonAsItLeavesItsSource)
    {
        SequenceData sequence (nullptr);
        sequence.getPage (0)->getStep (4)->setNotes ({ 62, 65 });

        dragOut.begin();
        EXPECT_FALSE (dragOut.dragSequenceOutIfOutsideComponent (dragTo (5.0f, 5.0f), sequence));
        // (25, 5) is off the 20-wide source but at (35, 15) in the window, so a sequence need not
        // leave the window as a chord must.
        EXPECT_TRUE (dragOut.dragSequenceOutIfOutsideComponent (dragTo (25.0f, 5.0f), sequence));

        SequenceData imported (nullptr);
        ASSERT_TRUE (importMidiFile (imported, getExportFilePath()));
        EXPECT_EQ (imported.getPage (0)->getStep (4)->getNoteNumbers(), juce::Array<int> ({ 62, 65 }));
    }

    TEST_F (DragOutFixture, NoDragWhenTheExportFileCannotBeWritten)
    {
        // A file where the library folder should be: the export cannot create its folder.
        const auto folder = getExportFilePath().getParentDirectory();
        const auto aside = folder.getSiblingFile ("library-aside");
        // The folder may not exist yet, in which case there is nothing to move and the test goes
        // on.
        ASSERT_TRUE (folder.moveFileTo (aside) || !folder.exists());
        ASSERT_TRUE (folder.getParentDirectory().createDirectory());
        ASSERT_TRUE (folder.replaceWithText ("not a folder"));

        dragOut.begin();
        EXPECT_FALSE (dragOut.dragChordOut (source, chord));
        EXPECT_TRUE (draggedPaths.isEmpty());

        // Removes the blocking file before moving the folder back, since both use the same path.
        folder.deleteFile();
        if (aside.exists())
            aside.moveFileTo (folder);
    }
} // namespace
} // namespace chord_velvane::test
