// The keyboard brings the notes of a newly selected chord into view, by the fewest white keys.

#include "UiTestSupport.h"

#include "plugin/InstanceGraph.h"

#include <gtest/gtest.h>

namespace chord_velvane::ui::test
{
namespace
{
    // `notes` must be in ascending order, because the test takes the first and last as the chord's
    // range.
    struct ScrollCase
    {
        const char* name;
        juce::Array<int> notes;
        int expectedLowestVisibleKey;
    };

    // The parameter is the editor's width in pixels.
    class KeyboardScroll : public ::testing::TestWithParam<int>
    {
    protected:
        KeyboardScroll()
        {
            auto& sizes = fixture.getEditor().getWindowSizeController();
            // Steps through the window sizes until the width matches, so the parameter must be a
            // width that toggling reaches; with another value the loop would not end.
            while (fixture.getEditor().getWidth() != GetParam())
                sizes.toggleMode();
        }

        simple::KestrixVelvanePluginMidiKeyboardComponent& keyboard() { return fixture.getEditor().getKeyboard(); }
        ChordData& slot (int index) { return *fixture.getGraph().chordsetDataFocusManager.getWorkingChordset()->getChord (index); }

        EditorFixture fixture;
    };

    TEST_P (KeyboardScroll, AChordOutsideTheVisibleKeysIsBroughtIntoViewByTheFewestKeys)
    {
        // The strip starts on a white key, so a black bass note moves it one key lower: 42 gives
        // 41, and 20 gives 19.
        const ScrollCase cases[] = {
            { "already visible: stays", { 60, 64, 67 }, 48 },
            { "bass below: down to its white key", { 42, 53, 58, 61 }, 41 },
            { "white bass below", { 45, 52 }, 45 },
            { "one key below", { 47, 62 }, 47 },
            { "top above: up until its key ends inside", { 100, 110, 119, 121 }, 52 },
            { "wider than the strip: from the bottom", { 20, 120 }, 19 },
        };

        fixture.getGraph().chordsetDataFocusManager.focusSingle (5);
        for (const auto& c : cases)
        {
            // Starts each case from the same place, so one result doesn't depend on the case
            // before.
            keyboard().setLowestVisibleKey (48);
            slot (5).setNotes (c.notes);
            EXPECT_EQ (keyboard().getLowestVisibleKey(), c.expectedLowestVisibleKey) << c.name;
            // A chord spanning less than 60 semitones must be wholly visible, such as 100 to 121.
            // The last case spans 100 and can't be.
            if (c.notes.getLast() - c.notes.getFirst() < 60)
            {
                EXPECT_TRUE (keyboard().areNotesVisible (c.notes)) << c.name;
            }
        }

        // Selecting another slot scrolls too (F#1 is black: the strip starts on F1); the wheel
        // then scrolls freely.
        keyboard().setLowestVisibleKey (48);
        // Slot 7 isn't focused yet, so the scroll comes from the selection that follows, not from
        // setting the notes.
        slot (7).setNotes ({ 30, 34, 37 });
        fixture.getGraph().chordsetDataFocusManager.focusSingle (7);
        EXPECT_EQ (keyboard().getLowestVisibleKey(), 29);

        juce::MouseWheelDetails wheel {};
        wheel.deltaY = -0.5f;
        keyboard().mouseWheelMove (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                                     &keyboard(), &keyboard(), juce::Time::getCurrentTime(), {}, juce::Time::getCurrentTime(), 0, false),
                                   wheel);
        const auto scrolled = keyboard().getLowestVisibleKey();
        EXPECT_NE (scrolled, 29);
        // A new layout must keep the place the wheel chose and not jump back to the chord.
        keyboard().resized();
        EXPECT_EQ (keyboard().getLowestVisibleKey(), scrolled);
    }

    TEST_P (KeyboardScroll, AnEditorOpenedOnAChordWithALowBassShowsIt)
    {
        // The chord is set and focused before the editor is rebuilt, so the new keyboard has to
        // find it by itself.
        slot (0).setNotes ({ 42, 53, 58, 61 });
        fixture.getGraph().chordsetDataFocusManager.focusSingle (0);
        fixture.reopenEditor();
        // The reopened editor has its own size controller, so the width is set again from there.
        auto& sizes = fixture.getEditor().getWindowSizeController();
        while (fixture.getEditor().getWidth() != GetParam())
            sizes.toggleMode();

        EXPECT_EQ (keyboard().getLowestVisibleKey(), 41);
        EXPECT_TRUE (keyboard().areNotesVisible ({ 42, 53, 58, 61 }));
    }

    // Runs each test at all three widths, as the first visible key must not depend on the window
    // size.
    INSTANTIATE_TEST_SUITE_P (WindowWidths, KeyboardScroll, ::testing::Values (1024, 1536, 2048));
} // namespace
} // namespace chord_velvane::ui::test
