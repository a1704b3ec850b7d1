/*
 * Tests the MIDI import, MIDI export, undo and sound controls of the top bar by calling their
 * mouse, key and file-drop handlers directly. The controls share one processor, so an import
 * changes the working sequence that the export writes and the undo buttons step through. Native
 * drags and file dialogs are replaced by lambdas that record what they were given and answer at
 * once, which lets results be checked right after the triggering call. Exported files are read
 * back through the importer and compared as note descriptions.
 */
#include "InstanceFixture.h"
#include "MouseEvents.h"
#include "../midifile/MidiFileTestHelpers.h"

#include "midifile/MidiFileExport.h"
#include "midifile/MidiFileImport.h"
#include "ui/topbar/MidiExportArea.h"
#include "ui/topbar/MidiInputArea.h"
#include "ui/topbar/SoundGroup.h"
#include "ui/topbar/UndoGroup.h"

namespace chord_velvane::test
{
namespace
{
    using namespace ui::simple;

    // Members are built in declaration order and destroyed in reverse: `window` comes before the
    // tooltip window and the areas that are placed in it, and `tooltipWindow` before the undo
    // group that takes its address.
    class TopBarAreasTest : public InstanceFixture
    {
    protected:
        TopBarAreasTest()
        {
            window.setBounds (0, 0, 1024, 800);
            for (auto* area : std::initializer_list<juce::Component*> { &inputArea, &exportArea, &undoGroup, &soundGroup })
                window.addAndMakeVisible (area);

            inputArea.setBounds (816, 50, 90, 42);
            exportArea.setBounds (914, 50, 90, 42);
            undoGroup.setBounds (734, 57, 66, 39);
            soundGroup.setBounds (622, 20, 80, 28);
        }

        // Looked up again on each call, so a check after an import or an undo sees the sequence
        // the focus manager holds at that moment.
        SequenceData& working() { return *processor.getInstanceGraph().sequenceDataFocusManager.getWorkingSequence(); }

        juce::Component window;
        juce::TooltipWindow tooltipWindow { &window, 700 };
        ScratchFolder folder;
        juce::StringArray draggedPaths;

        MidiInputArea inputArea { processor.getInstanceGraph().sequenceDataFocusManager };
        // Stands in for the native drag: it notes the path and returns true, and `draggedPaths`
        // then tells how often a drag was started.
        MidiExportArea exportArea { processor.getInstanceGraph().sequenceDataFocusManager, [this] (juce::Component&, const juce::String& path)
                                    {
                                        draggedPaths.add (path);
                                        return true;
                                    } };
        UndoGroup undoGroup { undoManager(), &tooltipWindow };
        SoundGroup soundGroup { processor.getInstanceGraph().previewSynth.getSoundOnValue() };
    };

    TEST_F (TopBarAreasTest, ADroppedMidiFileBecomesTheWorkingSequenceAndUndoAndRedoButtonsStepThroughIt)
    {
        // At 480 ticks per quarter note a step is 120 ticks. The first two notes last 480 ticks,
        // or 4 steps, and the last one 240, or 2 steps. It starts at 7680 / 120 = step 64, which
        // is page 4, step 0, so the sequence needs 5 pages. The upper-case extension shows that
        // case does not matter.
        const auto file = writeFile (folder, "Clip.MID", makeMidiFile (480, { { on (0, 60), on (0, 64), off (480, 60), off (480, 64), on (7680, 67), off (7920, 67) } }));
        const auto before = describeNotes (working());

        EXPECT_TRUE (inputArea.getMouseCursor() == juce::MouseCursor (juce::MouseCursor::PointingHandCursor));
        EXPECT_TRUE (inputArea.isInterestedInFileDrag ({ file.getFullPathName() }));
        EXPECT_FALSE (inputArea.isInterestedInFileDrag ({ folder.getChildFile ("notes.txt").getFullPathName() }));

        inputArea.fileDragEnter ({ file.getFullPathName() }, 10, 10);
        EXPECT_TRUE (inputArea.isHovered());
        // No drag-exit call follows, so the drop itself has to end the hover state.
        inputArea.filesDropped ({ file.getFullPathName() }, 10, 10);
        EXPECT_FALSE (inputArea.isHovered());

        const std::vector<std::string> imported { "0:0 60/100/4", "0:0 64/100/4", "4:0 67/100/2" };
        EXPECT_EQ (describeNotes (working()), imported);
        EXPECT_EQ (working().getPageSize(), 5);
        EXPECT_EQ (undoManager().getUndoDescription(), "MidiInputArea: From Midi File");

        // A single click must bring back the earlier notes, so the whole import has to be one undo
        // entry.
        clickOn (undoGroup.getUndoButton());
        EXPECT_EQ (describeNotes (working()), before);
        clickOn (undoGroup.getRedoButton());
        EXPECT_EQ (describeNotes (working()), imported);

        // A folder named like a MIDI file, or an unreadable file, changes nothing.
        const auto folderNamedMid = folder.getChildFile ("Folder.mid");
        folderNamedMid.createDirectory();
        // The name passes as a MIDI file, but the content stops after the four-byte chunk id and
        // cannot be parsed. Both paths are dropped together, so neither may touch the sequence.
        const auto broken = writeFile (folder, "broken.mid", juce::MemoryBlock ("MThd", 4));
        inputArea.filesDropped ({ folderNamedMid.getFullPathName(), broken.getFullPathName() }, 10, 10);
        EXPECT_EQ (describeNotes (working()), imported);
    }

    TEST_F (TopBarAreasTest, UndoButtonsShowTheirShortcutWhileTheMouseIsOverThem)
    {
        auto& redo = undoGroup.getRedoButton();
        // The tip has to be visible right after this call. Nothing here waits for the tooltip
        // window's 700 ms delay, so the button must show it itself.
        redo.mouseEnter (mouseEventAtCentre (redo, {}));
        EXPECT_TRUE (tooltipWindow.isVisible());
        EXPECT_EQ (redo.getTooltipText(), "Ctrl+Y");
        redo.mouseExit (mouseEventAtCentre (redo, {}));
        EXPECT_FALSE (tooltipWindow.isVisible());
        EXPECT_EQ (undoGroup.getUndoButton().getTooltipText(), "Ctrl+Z");
    }

    TEST_F (TopBarAreasTest, DraggingOutOfTheExportAreaExportsTheWorkingSequence)
    {
        working().getPage (0)->getStep (0)->setNotes ({ 60, 64, 67 });
        working().getPage (1)->getStep (3)->setNotes ({ 62 });
        working().setPageSize (2);
        // Removes a file left by an earlier run; otherwise the `exists` check below could not tell
        // whether this drag wrote one.
        getExportFilePath().deleteFile();
        const auto left = juce::ModifierKeys::leftButtonModifier;

        exportArea.mouseEnter (mouseEventAtCentre (exportArea, {}));
        exportArea.mouseDown (mouseEventAtCentre (exportArea));
        EXPECT_TRUE (exportArea.isPressed());

        // The area is 90 wide, so x = 80 is still inside and must neither write the file nor start
        // a drag. The next event at x = 120 is outside and does both.
        exportArea.mouseDrag (mouseEventAt (exportArea, { 80.0f, 20.0f }, left, true));
        EXPECT_TRUE (draggedPaths.isEmpty());
        EXPECT_FALSE (getExportFilePath().exists());

        exportArea.mouseDrag (mouseEventAt (exportArea, { 120.0f, 20.0f }, left, true));
        EXPECT_FALSE (exportArea.isPressed());
        EXPECT_EQ (draggedPaths, juce::StringArray (getExportFilePath().getFullPathName()));

        SequenceData readBack (nullptr);
        ASSERT_TRUE (importMidiFile (readBack, getExportFilePath()));
        EXPECT_EQ (describeNotes (readBack), describeNotes (working()));
        EXPECT_EQ (readBack.getPageSize(), 2);

        // The same gesture goes on further out; a second path here would mean that each outside
        // event exports again.
        exportArea.mouseDrag (mouseEventAt (exportArea, { 150.0f, 20.0f }, left, true));
        EXPECT_EQ (draggedPaths.size(), 1);
        exportArea.mouseUp (mouseEventAt (exportArea, { 150.0f, 20.0f }, left, true));
        exportArea.mouseExit (mouseEventAt (exportArea, { 150.0f, 20.0f }, {}));
        EXPECT_FALSE (exportArea.isHovered());
    }

    TEST_F (TopBarAreasTest, WithoutTheMouseTheAreasExportAndImportThroughAFileDialog)
    {
        auto& focus = processor.getInstanceGraph().sequenceDataFocusManager;
        working().getPage (0)->getStep (0)->setNotes ({ 60, 64, 67 });
        working().setName ("Verse/Chorus: take 2");
        const auto written = describeNotes (working());

        // The dialog starts at a legal file name made of the sequence's; an answer without an
        // extension gets ".mid".
        juce::File suggested;
        // There is no drag handler, so the result can come through the dialog alone. The lambda
        // calls `onChosen` before it returns, which is why `suggested` and the written file can be
        // checked straight after the key press.
        MidiExportArea keyboardExport { focus, nullptr, [&] (MidiFileChooser::Purpose purpose, const juce::File& start, MidiFileChooser::OnChosen onChosen)
                                        {
                                            EXPECT_EQ (purpose, MidiFileChooser::Purpose::save);
                                            suggested = start;
                                            onChosen (folder.getChildFile ("Take"));
                                        } };
        EXPECT_TRUE (keyboardExport.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
        EXPECT_EQ (suggested.getFileName(), juce::File::createLegalFileName ("Verse/Chorus: take 2") + ".mid");
        // Checks the characters directly, as the line above compares with the result of a JUCE
        // function and would not show what that function lets through.
        EXPECT_FALSE (suggested.getFileName().containsAnyOf ("/:"));

        SequenceData readBack (nullptr);
        ASSERT_TRUE (importMidiFile (readBack, folder.getChildFile ("Take.mid")));
        EXPECT_EQ (describeNotes (readBack), written);

        // The import reads the chosen file as a drop would; a cancelled dialog changes nothing.
        juce::File answer;
        // `answer` is captured by reference, so the same area first meets a cancelled dialog,
        // while it is a default `juce::File`, and later a chosen file.
        MidiInputArea keyboardImport { focus, [&] (MidiFileChooser::Purpose purpose, const juce::File&, MidiFileChooser::OnChosen onChosen)
                                       {
                                           EXPECT_EQ (purpose, MidiFileChooser::Purpose::open);
                                           if (answer != juce::File())
                                               onChosen (answer);
                                       } };
        // Empties the exported step so that the two cases differ: a cancelled dialog leaves it
        // empty, and a real import brings the chord back.
        working().getPage (0)->getStep (0)->setNotes ({});
        const auto cleared = describeNotes (working());
        EXPECT_TRUE (keyboardImport.keyPressed (juce::KeyPress (juce::KeyPress::spaceKey)));
        EXPECT_EQ (describeNotes (working()), cleared);

        answer = folder.getChildFile ("Take.mid");
        // The press action of the accessibility handler must lead to the same import as the key;
        // `invoke` returns false if no such action is registered.
        EXPECT_TRUE (keyboardImport.createAccessibilityHandler()->getActions().invoke (juce::AccessibilityActionType::press));
        EXPECT_EQ (describeNotes (working()), written);
        EXPECT_EQ (undoManager().getUndoDescription(), "MidiInputArea: From Midi File");
        // Returning false for other keys lets JUCE offer them to the parent components.
        EXPECT_FALSE (keyboardImport.keyPressed (juce::KeyPress ('a')));
    }

    TEST_F (TopBarAreasTest, TheSoundButtonSwitchesThePreviewSound)
    {
        auto& button = soundGroup.getSoundButton();
        auto& soundOn = processor.getInstanceGraph().previewSynth.getSoundOnValue();
        // The clicks below expect off and then on, which holds just when the sound starts switched
        // on.
        ASSERT_TRUE ((bool) soundOn.getValue());
        EXPECT_TRUE (button.getToggleState());

        clickOn (button);
        // The click has to reach both the shared value and the button's own toggle state, so each
        // is checked.
        EXPECT_FALSE ((bool) soundOn.getValue());
        EXPECT_FALSE (button.getToggleState());
        clickOn (button);
        EXPECT_TRUE ((bool) soundOn.getValue());
    }
} // namespace
} // namespace chord_velvane::test
