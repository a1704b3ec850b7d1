#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <optional>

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

    TEST (WindowSize, HostsAndTheWindowCornerResizeWithinTheLimitsKeepingTheProportions)
    {
        struct Case
        {
            juce::Rectangle<int> asked, given;
        };
        const Case cases[] = {
            { { 1280, 1000 }, { 1280, 1000 } }, // a size of its own, as the corner gives it
            { { 1300, 700 }, { 1300, 1016 } }, // the width leads, the height follows the proportions
            { { 500, 390 }, { 768, 600 } }, // never below 75 %
            { { 3000, 2400 }, { 2048, 1600 } }, // never above 200 %
        };

        EditorFixture fixture;
        auto& editor = fixture.getEditor();
        EXPECT_TRUE (editor.isResizable());
        ASSERT_NE (editor.getConstrainer(), nullptr);
        for (const auto& c : cases)
        {
            SCOPED_TRACE (c.asked.toString());
            editor.setBoundsConstrained (c.asked);
            EXPECT_EQ (sizeOf (editor), c.given);
            // Everything follows the scale: the sequence panel starts 740 design pixels in.
            EXPECT_EQ (editor.getSequenceArea().getX(), c.given.getWidth() * 740 / 1024);
        }

        // The last size given is the one the window reopens at.
        editor.setBoundsConstrained ({ 1280, 1000 });
        fixture.reopenEditor();
        EXPECT_EQ (fixture.getSettings().readWindowSize(), 1280);
        EXPECT_EQ (sizeOf (fixture.getEditor()), juce::Rectangle<int> (1280, 1000));
        EXPECT_EQ (fixture.getEditor().getWindowSizeController().getMode(), 0); // 1024 is the nearest
    }

    /** Some hosts set the editor's size as their window has it, without the constrainer (JUCE's
        VST3 wrapper passes Ardour's window size on so when its corner is dragged): the editor
        then takes the constrainer's size, which the wrapper reports back to the host. */
    TEST (WindowSize, ASizeSetWithoutTheConstrainerIsBroughtBackToTheProportionsAndLimits)
    {
        struct Case
        {
            juce::Rectangle<int> asked, given;
        };
        const Case cases[] = {
            { { 1400, 866 }, { 1400, 1094 } }, // the width leads, as with the constrainer
            { { 600, 500 }, { 768, 600 } },
            { { 2500, 1866 }, { 2048, 1600 } },
            { { 1536, 1200 }, { 1536, 1200 } }, // a size that keeps them stays
        };

        EditorFixture fixture;
        auto& editor = fixture.getEditor();
        for (const auto& c : cases)
        {
            SCOPED_TRACE (c.asked.toString());
            editor.setSize (c.asked.getWidth(), c.asked.getHeight());
            editor.getWindowSizeController().keepProportionsAndLimits();
            EXPECT_EQ (sizeOf (editor), c.given);
        }
    }

    TEST (WindowSize, ARememberedSizeTooLargeForTheScreenOpensReducedAndStaysRemembered)
    {
        EditorFixture fixture;
        auto& sizes = fixture.getEditor().getWindowSizeController();
        sizes.toggleMode();
        sizes.toggleMode(); // 2048 wide
        fixture.reopenEditor();

        // A 1920 × 1200 screen less a window's title bar: the height decides.
        auto& reopened = fixture.getEditor().getWindowSizeController();
        reopened.findRoomForEditor = []
        { return std::optional<juce::Rectangle<int>> ({ 1920, 1142 }); };
        reopened.fitToScreen();
        EXPECT_EQ (sizeOf (fixture.getEditor()), juce::Rectangle<int> (1462, 1142));
        EXPECT_EQ (reopened.largestWidthThatFits(), 1462);

        fixture.closeEditor();
        EXPECT_EQ (fixture.getSettings().readWindowSize(), 2);
    }

    TEST (WindowSize, TheButtonSkipsSizesThatDoNotFitTheScreen)
    {
        EditorFixture fixture;
        auto& sizes = fixture.getEditor().getWindowSizeController();
        sizes.findRoomForEditor = []
        { return std::optional<juce::Rectangle<int>> ({ 1600, 1250 }); };

        const int widths[] = { 1536, 1024, 1536 };
        for (const auto width : widths)
        {
            click (sizes.getButton());
            EXPECT_EQ (fixture.getEditor().getWidth(), width);
        }
        EXPECT_EQ (sizes.getButton().getTooltip(), juce::String (juce::CharPointer_UTF8 ("Window size 1536 \xc3\x97 1200: click for 1024 \xc3\x97 800")));

        // With no room for even the next step the button leaves the window alone.
        sizes.findRoomForEditor = []
        { return std::optional<juce::Rectangle<int>> ({ 1000, 780 }); };
        fixture.getEditor().setBoundsConstrained ({ 900, 703 });
        click (sizes.getButton());
        EXPECT_EQ (fixture.getEditor().getWidth(), 900);
    }

    TEST (WindowSize, TheKeyBoxKeepsItsTextThroughSizeChanges)
    {
        // The key box is the narrowest text box: its margin beside the arrow once grew with
        // the largest size and stayed, squeezing the key's name at the smaller sizes.
        EditorFixture fresh;
        auto& freshBox = fresh.getEditor().getChordStockArea().getKeyGroup().getComboBox();
        const auto expected = render (freshBox);

        EditorFixture cycled;
        for (int click = 0; click < 3; ++click)
            cycled.getEditor().getWindowSizeController().toggleMode();
        auto& cycledBox = cycled.getEditor().getChordStockArea().getKeyGroup().getComboBox();
        ASSERT_EQ (cycled.getEditor().getWidth(), 1024);

        const auto image = render (cycledBox);
        ASSERT_EQ (image.getBounds(), expected.getBounds());
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                ASSERT_EQ (image.getPixelAt (x, y), expected.getPixelAt (x, y)) << x << ", " << y;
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
