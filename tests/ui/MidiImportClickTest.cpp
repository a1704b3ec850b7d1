// A click on the MIDI Import area asks for the file, as Space and Return do. The mouse goes in
// where a window's own events go in (the window peer), so JUCE finds the component under it and
// tells apart a click, a drag and the right button, as it does for a real mouse.

#include "InstanceFixture.h"
#include "../midifile/MidiFileTestHelpers.h"

#include "support/OffscreenWindow.h"
#include "storage/UserFolders.h"
#include "ui/topbar/MidiInputArea.h"

#if JUCE_LINUX
#include <X11/Xlib.h>
#endif

namespace chord_velvane::test
{
namespace
{
    using namespace ui::simple;

    /** JUCE shows the mouse cursor in the peer's native window, which this window-less peer has
        not: under a display, Xlib reports the request as an error and by default exits. The
        errors are ignored from then on in this test process. */
    void ignoreXErrors()
    {
#if JUCE_LINUX
        static const auto installed = []
        {
            XSetErrorHandler ([] (Display*, XErrorEvent*)
                              { return 0; });
            return true;
        }();
        juce::ignoreUnused (installed);
#endif
    }

    class MidiImportClickTest : public InstanceFixture
    {
    protected:
        MidiImportClickTest()
        {
            ignoreXErrors();
            window.setBounds (0, 0, 200, 100);
            window.addAndMakeVisible (inputArea);
            inputArea.setBounds (50, 30, 90, 42);
            window.addToDesktop (0);
            window.setVisible (true);
        }

        ~MidiImportClickTest() override
        {
            window.removeFromDesktop();
            window.removeAllChildren();
        }

        /** Moves the main mouse through the window's peer with these buttons held. */
        void mouseTo (juce::Point<float> position, juce::ModifierKeys buttons)
        {
            window.getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, buttons,
                                                juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                                juce::Time::currentTimeMillis());
        }

        void pressAndRelease (juce::Point<float> down, juce::Point<float> up, juce::ModifierKeys button)
        {
            mouseTo (down, {});
            mouseTo (down, button);
            mouseTo (up, button);
            mouseTo (up, {});
        }

        SequenceData& working() { return *processor.getInstanceGraph().sequenceDataFocusManager.getWorkingSequence(); }

        const juce::ModifierKeys left { juce::ModifierKeys::leftButtonModifier };
        const juce::Point<float> insideTheArea { 95.0f, 50.0f };

        ScratchFolder folder;
        int dialogsShown = 0;
        juce::Array<juce::File> openedIn; // where each dialog was asked to open
        juce::File answer;
        OffscreenWindow window;
        MidiInputArea inputArea { processor.getInstanceGraph().sequenceDataFocusManager,
                                  [this] (MidiFileChooser::Purpose purpose, const juce::File& suggested, MidiFileChooser::OnChosen onChosen)
                                  {
                                      EXPECT_EQ (purpose, MidiFileChooser::Purpose::open);
                                      ++dialogsShown;
                                      openedIn.add (suggested);
                                      if (answer != juce::File())
                                          onChosen (answer);
                                  } };
    };

    TEST_F (MidiImportClickTest, AClickOpensTheDialogAndTheChosenFileBecomesTheWorkingSequence)
    {
        answer = writeFile (folder, "Clicked.mid", makeMidiFile (480, { { on (0, 62), on (0, 65), off (480, 62), off (480, 65) } }));

        pressAndRelease (insideTheArea, insideTheArea, left);

        EXPECT_EQ (dialogsShown, 1);
        EXPECT_EQ (working().getPage (0)->getStep (0)->getNoteNumbers(), juce::Array<int> ({ 62, 65 }));
        EXPECT_EQ (undoManager().getUndoDescription(), "MidiInputArea: From Midi File");
    }

    TEST_F (MidiImportClickTest, ReleasedOffTheAreaOrWithTheRightButtonNothingOpensAndACancelLeavesTheSequence)
    {
        const auto before = describeNotes (working());

        pressAndRelease (insideTheArea, { 190.0f, 95.0f }, left); // dragged off the area
        pressAndRelease (insideTheArea, insideTheArea, juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier));
        EXPECT_EQ (dialogsShown, 0);

        pressAndRelease (insideTheArea, { 120.0f, 60.0f }, left); // moved a little: still a click, as on a button
        EXPECT_EQ (dialogsShown, 1);
        EXPECT_EQ (describeNotes (working()), before); // the dialog was cancelled
    }
    TEST_F (MidiImportClickTest, TheDialogOpensWhereTheLastFileCameFromWhileThatFolderIsThere)
    {
        const auto first = folder.getChildFile ("Songs");
        const auto second = folder.getChildFile ("More songs");
        ASSERT_TRUE (first.createDirectory() && second.createDirectory());
        const auto midi = makeMidiFile (480, { { on (0, 60), off (480, 60) } });
        const auto chooseOnClick = [&] (const juce::File& file)
        {
            answer = file;
            if (file != juce::File())
            {
                ASSERT_TRUE (file.replaceWithData (midi.getData(), midi.getSize()));
            }
            pressAndRelease (insideTheArea, insideTheArea, left);
        };

        chooseOnClick (first.getChildFile ("One.mid"));
        chooseOnClick (second.getChildFile ("Two.mid"));
        chooseOnClick ({}); // cancelled: the folder stays
        ASSERT_TRUE (second.deleteRecursively());
        chooseOnClick ({});

        // Never the working folder: the Documents folder, or an earlier test's folder that is
        // still there, first; the Documents folder again once the last file's folder is gone.
        std::vector<juce::String> paths;
        for (const auto& suggested : openedIn)
            paths.push_back (suggested.getFullPathName());
        ASSERT_EQ (paths.size(), 4u);
        EXPECT_TRUE (openedIn[0] == UserFolders::documents() || openedIn[0].isDirectory());
        EXPECT_NE (openedIn[0], juce::File::getCurrentWorkingDirectory());
        const std::vector<juce::String> expected { first.getFullPathName(), second.getFullPathName(), UserFolders::documents().getFullPathName() };
        EXPECT_EQ (std::vector<juce::String> (paths.begin() + 1, paths.end()), expected);
    }
} // namespace
} // namespace chord_velvane::test
