/*
 * Checks the size at which the editor opens, how the button and toggleMode step through the sizes,
 * and what is kept after closing. Mode 0 is 1024 × 800, mode 1 is 1536 × 1200 and mode 2 is 2048 ×
 * 1600; the step after mode 2 returns to mode 0. The mode reaches the settings file only when the
 * editor closes, so the storage tests close or reopen it through EditorFixture before they read
 * the file.
 */
#include "UiTestSupport.h"

#include <gtest/gtest.h>

namespace chord_velvane::ui::test
{
namespace
{

    // Leaves the position out, so the result equals a rectangle made from a width and height
    // alone.
    juce::Rectangle<int> sizeOf (juce::Component& c) { return { c.getWidth(), c.getHeight() }; }

    TEST (WindowSize, OpensAtTheStandardSizeWithNoSettings)
    {
        EditorFixture fixture;
        EXPECT_EQ (sizeOf (fixture.getEditor()), juce::Rectangle<int> (1024, 800));
        EXPECT_EQ (fixture.getEditor().getWindowSizeController().getButton().getShownMode(), 0);
    }

    TEST (WindowSize, TheButtonStepsThroughTheSizesAndTheLastOneIsRestored)
    {
        EditorFixture fixture;
        const juce::Rectangle<int> expected[] = { { 1536, 1200 }, { 2048, 1600 }, { 1024, 800 } };
        auto& button = fixture.getEditor().getWindowSizeController().getButton();
        // The bytes \xc3\x97 are the multiplication sign in UTF-8, so the literal has to pass
        // through CharPointer_UTF8. The text names the present size and the next one.
        EXPECT_EQ (button.getTooltip(), juce::String (juce::CharPointer_UTF8 ("Window size 1024 \xc3\x97 800: click for 1536 \xc3\x97 1200")));
        for (const auto& size : expected)
        {
            click (button);
            EXPECT_EQ (sizeOf (fixture.getEditor()), size);
            EXPECT_TRUE (button.getTooltip().startsWith ("Window size " + juce::String (size.getWidth())));
        }

        // Only closing stores the mode.
        click (fixture.getEditor().getWindowSizeController().getButton());
        // Three clicks came back to mode 0 and the fourth chose mode 1, yet the file still has no
        // size, which reads as -1.
        EXPECT_EQ (fixture.getSettings().readWindowSize(), -1);

        fixture.reopenEditor();
        EXPECT_EQ (fixture.getSettings().readWindowSize(), 1);
        EXPECT_EQ (sizeOf (fixture.getEditor()), juce::Rectangle<int> (1536, 1200));
        // The button is fetched again because reopening destroyed the editor that owned the
        // earlier one.
        EXPECT_EQ (fixture.getEditor().getWindowSizeController().getButton().getShownMode(), 1);
    }

    TEST (WindowSize, ResizingKeepsTheWindowsPosition)
    {
        EditorFixture fixture;
        fixture.getEditor().setTopLeftPosition (30, 40);
        fixture.getEditor().getWindowSizeController().toggleMode();
        EXPECT_EQ (fixture.getEditor().getBounds(), juce::Rectangle<int> (30, 40, 1536, 1200));
    }

    TEST (WindowSize, DamagedOrOutOfRangeSettingsOpenTheStandardSize)
    {
        // The modes run from 0 to 2, so 7 and -2 are numbers out of range. The other cases include
        // a word in place of a number, a missing attribute and text that is not XML.
        const char* settingsFiles[] = {
            "<?xml version=\"1.0\"?>\n<UserSettings AppVersion=\"65538\" WindowSize=\"7\"/>",
            "<?xml version=\"1.0\"?>\n<UserSettings AppVersion=\"65538\" WindowSize=\"-2\"/>",
            "<?xml version=\"1.0\"?>\n<UserSettings AppVersion=\"65538\" WindowSize=\"large\"/>",
            "<?xml version=\"1.0\"?>\n<UserSettings AppVersion=\"65538\"/>",
            "\x01\x02 not xml at all",
            "",
        };

        for (const auto* content : settingsFiles)
        {
            SCOPED_TRACE (content);
            EditorFixture fixture;
            // The editor closes before the file is replaced; if it were still open, closing it
            // later would overwrite the damaged content before it was ever read.
            fixture.closeEditor();
            ASSERT_TRUE (fixture.getSettings().getSettingsFile().replaceWithText (content));

            fixture.reopenEditor();
            EXPECT_EQ (sizeOf (fixture.getEditor()), juce::Rectangle<int> (1024, 800));

            // Closing writes a sound file again.
            fixture.getEditor().getWindowSizeController().toggleMode();
            // One step from the standard size stores mode 1, whatever value the damaged file held.
            fixture.closeEditor();
            EXPECT_EQ (fixture.getSettings().readWindowSize(), 1);
            fixture.reopenEditor();
        }
    }

    TEST (WindowSize, AMissingSettingsFolderIsCreatedOnClosing)
    {
        EditorFixture fixture;
        fixture.closeEditor();
        // Deleting the folder while the editor is closed makes the next opening start without it.
        // Two steps from mode 0 then give mode 2, and closing has to create the folder to store
        // it.
        fixture.getSettingsFolder().deleteRecursively();

        fixture.reopenEditor();
        fixture.getEditor().getWindowSizeController().toggleMode();
        fixture.getEditor().getWindowSizeController().toggleMode();
        fixture.closeEditor();
        EXPECT_EQ (fixture.getSettings().readWindowSize(), 2);
        fixture.reopenEditor();
    }

    TEST (WindowSize, EveryOpeningStartsInStandardMode)
    {
        EditorFixture fixture;
        auto& modes = fixture.getGraph().chordRecommendModeManager;
        // The mode manager belongs to the processor's graph and outlives the editor, so the
        // reference stays valid and the reset must come from opening the new editor.
        modes.setMode (ChordRecommendModeManager::performanceMode);
        fixture.reopenEditor();
        EXPECT_EQ (modes.getMode(), ChordRecommendModeManager::standardMode);
    }

    TEST (WindowSizeToggleButton, HighlightsTheGlyphOfTheShownMode)
    {
        // The glyphs of the 40 × 24 button, large to small, at the 1024-wide size.
        const juce::Point<int> glyphCentres[] = { { 29 + 4, 11 + 3 }, { 17 + 5, 9 + 4 }, { 3 + 6, 7 + 5 } }; // modes 0, 1, 2

        simple::WindowSizeToggleButton button;
        button.setSize (40, 24);
        for (int shown = 0; shown < 3; ++shown)
        {
            button.setShownMode (shown);
            const auto image = render (button);
            for (int mode = 0; mode < 3; ++mode)
            {
                // Every glyph is filled grey; the shown one has a dark outline at its left edge.
                const auto centre = glyphCentres[mode];
                // The centre is grey whether or not the glyph is shown, so it proves only that the
                // glyph is drawn there; the edge pixel tells the modes apart.
                EXPECT_TRUE (coloursMatch (image.getPixelAt (centre.x, centre.y), juce::Colour (0xffafafaf)));
                const int leftEdge = mode == 0 ? 29 : (mode == 1 ? 17 : 3);
                // The grey fill has a brightness of about 0.69 (175 of 255), well above the limit
                // of 0.3, so only a dark outline counts.
                const bool outlined = image.getPixelAt (leftEdge, centre.y).getBrightness() < 0.3f;
                EXPECT_EQ (outlined, mode == shown) << "mode " << mode << " shown " << shown;
            }
        }
    }

} // namespace
} // namespace chord_velvane::ui::test
