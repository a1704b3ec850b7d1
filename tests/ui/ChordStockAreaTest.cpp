/*
 * Drives the chord stock area as a user would, with clicks, wheel moves and combo box choices, and
 * checks the result in the slots, the shared managers and the undo history. The fixture fills
 * thirteen slots with known chords before each test, so expected notes can be worked out from the
 * slot number. Some tests go the other way: they change the state directly and check that the
 * controls follow. The layout test sets the area's bounds itself and compares the children with
 * the scaled design.
 */
#include "PanelFixture.h"
#include "UiTestSupport.h"

#include "chords/ChordLabel.h"
#include "ui/chordstock/ChordStockArea.h"

namespace chord_velvane::test
{
namespace
{
    using ui::simple::ChordStockArea;

    // Slot k starts with the notes 48 + k, 52 + k and 55 + k, so slot 1 holds 49, 53 and 56 and no
    // two slots are alike.
    class ChordStockPanel : public PanelFixture
    {
    protected:
        ChordStockPanel()
        {
            for (int k = 0; k < 13; ++k)
                slot (k)->setNotes ({ 48 + k, 52 + k, 55 + k });

            // Filling the slots must not stay in the history, or the tests could not tell their
            // own undo step from the set-up.
            undo().clearUndoHistory();
        }

        juce::Array<int> notesOf (int k) { return slot (k)->getNoteNumbers(); }

        // As a member this is initialised before the constructor body runs, so the area already
        // exists when the slots are filled.
        ChordStockArea& area = place (std::make_unique<ChordStockArea> (stockContext()), { 0, 606, 1024, 150 });
    };

    TEST_F (ChordStockPanel, RandomizeStopsThePreviewFirstAndIsOneUndoStep)
    {
        auto& buttons = area.getButtonsGroup();
        // The preview has to be running first, otherwise the checks that Randomize stops it would
        // pass without proving anything.
        ui::test::click (buttons.getPlayButton());
        ASSERT_TRUE (buttons.getPlayButton().isPlaying());

        ui::test::click (buttons.getRandomizeButton());

        EXPECT_FALSE (buttons.getPreview().isPlaying());
        EXPECT_FALSE (buttons.getPlayButton().isPlaying()) << "the play button shows idle again";
        EXPECT_EQ (graph().chordsetDataFocusManager.getWorkingChordset()->getName(), "New Chordset");
        EXPECT_EQ (undo().getUndoDescription(), "ButtonsGroup: Randomize Chordset");

        // A single undo must restore all thirteen slots; if the randomizing were split into
        // several steps, some slots would still hold random chords.
        undo().undo(); // the chords come back; a chordset's name is never part of the undo history
        for (int k = 0; k < 13; ++k)
            EXPECT_EQ (notesOf (k), Notes ({ 48 + k, 52 + k, 55 + k })) << "slot " << k;
    }

    TEST_F (ChordStockPanel, RandomizeAndRecordShareTheirPlaceByModeAndRecordFollowsTheRecordState)
    {
        auto& buttons = area.getButtonsGroup();
        auto& recordMode = graph().performanceModeRecommendManager.getRecordModeManager();
        EXPECT_TRUE (buttons.getRandomizeButton().isVisible());
        EXPECT_FALSE (buttons.getRecordButton().isVisible());
        // Both buttons have the same bounds, so exactly one of them may be visible in either mode.
        EXPECT_EQ (buttons.getRecordButton().getBounds(), buttons.getRandomizeButton().getBounds());

        graph().chordRecommendModeManager.setMode (ChordRecommendModeManager::performanceMode);
        EXPECT_FALSE (buttons.getRandomizeButton().isVisible());
        ASSERT_TRUE (buttons.getRecordButton().isVisible());

        ui::test::click (buttons.getRecordButton());
        EXPECT_TRUE (recordMode.isRecording());

        // Recording is ended through the manager, not the button, to show that the button follows
        // the state. Pending messages are dispatched before the toggle state is read, so a queued
        // update has had its turn.
        recordMode.setRecording (false);
        dispatchPendingMessages();
        EXPECT_FALSE (buttons.getRecordButton().getToggleState());
    }

    TEST_F (ChordStockPanel, DeleteClearsTheFocusedSlotsAsOneUndoStep)
    {
        graph().chordsetDataFocusManager.focusSingle (1);
        graph().chordsetDataFocusManager.toggleFocus (2);
        // Cleared after the focus is set up, so that the undo below can only concern the deletion.
        undo().clearUndoHistory();

        ui::test::click (area.getButtonsGroup().getDeleteButton());
        EXPECT_TRUE (slot (1)->isEmpty());
        EXPECT_TRUE (slot (2)->isEmpty());
        // The neighbour without focus must keep its chord.
        EXPECT_FALSE (slot (3)->isEmpty());

        undo().undo();
        EXPECT_EQ (notesOf (1), Notes ({ 49, 53, 56 }));
        EXPECT_EQ (notesOf (2), Notes ({ 50, 54, 57 }));
    }

    TEST_F (ChordStockPanel, OctaveAndTransposeShiftEverySlotUnlessANoteWouldLeaveTheMidiRange)
    {
        struct Shift
        {
            ui::simple::PitchShiftButtonGroup& group;
            bool up;
            int expectedFirstNote; // of slot 0, which starts at 48
        };

        // The steps build on each other: 48 + 12 = 60, 60 - 1 = 59, 59 + 1 = 60, 60 - 12 = 48.
        // Reordering them changes the expected values. The last one brings slot 0 back to 48,
        // which the checks after the loop rely on.
        const Shift shifts[] = {
            { area.getOctaveGroup(), true, 60 },
            { area.getTransposeGroup(), false, 59 },
            { area.getTransposeGroup(), true, 60 },
            { area.getOctaveGroup(), false, 48 },
        };

        for (const auto& s : shifts)
        {
            ui::test::click (s.up ? s.group.getUpButton() : s.group.getDownButton());
            EXPECT_EQ (notesOf (0)[0], s.expectedFirstNote);
        }

        // Only the 116 is too high: 100 + 12 = 112 and the notes of all other slots would fit.
        // Slot 0 staying at 48 shows that one note out of range blocks the shift for the whole
        // stock.
        slot (12)->setNotes ({ 100, 116 });
        ui::test::click (area.getOctaveGroup().getUpButton());
        EXPECT_EQ (notesOf (12), Notes ({ 100, 116 })) << "116 + 12 is beyond 127: nothing moves";
        EXPECT_EQ (notesOf (0)[0], 48);

        // The same rule at the lower end: 0 - 1 would be below the lowest MIDI note.
        slot (12)->setNotes ({ 0, 4 });
        ui::test::click (area.getTransposeGroup().getDownButton());
        EXPECT_EQ (notesOf (12), Notes ({ 0, 4 }));
        EXPECT_EQ (notesOf (0)[0], 48);
    }

    TEST_F (ChordStockPanel, KeyAndScaleBoxesFollowTheStateAndStepWithTheWheelWithoutPassingTheEnds)
    {
        auto& keyBox = area.getKeyGroup().getComboBox();
        auto& keyState = keyScale.getKeyStateManager();
        // Calls the handler directly with zeroed details apart from deltaY. A positive value steps
        // towards the first item, a negative one towards the last.
        const auto wheel = [&keyBox] (float deltaY)
        {
            juce::MouseWheelDetails details {};
            details.deltaY = deltaY;
            keyBox.mouseWheelMove (mouseEventAtCentre (keyBox), details);
        };

        // Item ids are the key plus one, because a juce::ComboBox uses id 0 for no selection. Key
        // 1 is therefore id 2 below.
        EXPECT_EQ (keyBox.getSelectedId(), keyState.getKey() + 1);
        keyState.setKey (0);
        wheel (1.0f);
        EXPECT_EQ (keyState.getKey(), 0) << "no item before the first";
        wheel (-1.0f);
        EXPECT_EQ (keyState.getKey(), 1);
        EXPECT_EQ (keyBox.getSelectedId(), 2);

        keyState.setKey (keyBox.getNumItems() - 1);
        wheel (-1.0f);
        EXPECT_EQ (keyState.getKey(), keyBox.getNumItems() - 1) << "no item after the last";

        auto& scaleBox = area.getScaleGroup().getComboBox();
        // This is the opposite direction, from box to state: id 3 must arrive as scale 2. The
        // synchronous notification makes the state current by the next line.
        scaleBox.setSelectedId (3, juce::sendNotificationSync);
        EXPECT_EQ (keyScale.getScaleStateManager().getScale(), 2);
    }

    TEST_F (ChordStockPanel, SlotsDrawWhiteInScaleGreyOutOfScaleAndTheCurrentChordFollowsTheFocus)
    {
        keyScale.getKeyStateManager().setKey (0);
        keyScale.getScaleStateManager().setScale (1); // major
        slot (0)->setNotes ({ 60, 64, 67 }); // C E G
        // F belongs to C major, but C# and G# do not, so one fitting note is not enough to count
        // as in scale.
        slot (1)->setNotes ({ 61, 65, 68 }); // C# F G#

        auto& stock = area.getButtonArea();
        // Takes the pixel near the lower left corner as the fill colour.
        const auto fillAt = [] (juce::Component& c)
        { return ui::test::render (c).getPixelAt (4, c.getHeight() - 4); };

        EXPECT_EQ (fillAt (stock.getButton (0)), juce::Colour (0xffffffff));
        EXPECT_EQ (fillAt (stock.getButton (1)), juce::Colour (0xffd2d2d2));

        graph().chordsetDataFocusManager.focusSingle (1);
        auto& view = area.getViewCurrentChord();
        // The display counts from one, so slot index 1 reads as 2 of 13.
        EXPECT_EQ (view.getNumberText(), "2");
        EXPECT_EQ (view.getCountText(), "/ 13");
        EXPECT_EQ (view.getChordNameText(), splitChordLabel (slot (1)->getName(), ChordLabelStyle::chordStock).mainText);
    }

    TEST_F (ChordStockPanel, ChildrenSitWhereTheLayoutPutsThemAtEveryWindowWidth)
    {
        for (const auto width : { 1024, 1536, 2048 })
        {
            area.setBounds (0, 0, width, width * 150 / 1024);
            // Multiplies before dividing, as integer division drops the fraction: at width 1536, 9
            // becomes 13824 / 1024 = 13. Dividing first would give a factor of 1 and leave 9
            // unscaled.
            const auto s = [width] (int design)
            { return design * width / 1024; };

            EXPECT_EQ (area.getButtonArea().getBounds(), juce::Rectangle<int> (s (9), s (10), s (1006), s (60)));
            EXPECT_EQ (area.getButtonsGroup().getBounds(), juce::Rectangle<int> (s (256), s (85), s (158), s (50)));
            // Measured from the octave group's actual right edge, not from a scaled position of
            // its own, so rounding in that group moves this one along with it.
            EXPECT_EQ (area.getTransposeGroup().getX(), area.getOctaveGroup().getRight() + s (10));
            EXPECT_EQ (area.getScaleGroup().getBounds(), juce::Rectangle<int> (s (824), s (85), s (180), s (51)));
        }
    }
} // namespace
} // namespace chord_velvane::test
