/*
 * Opens the help window over a live editor and checks its key labels, placement, closing and
 * colours against fixed values. The label tests turn each visible label into a text-and-position
 * string through one helper, so a wrong note, order or place shows up as a plain string mismatch.
 * Where a test needs another mode or window size, it sets that before showing the window.
 */
#include "UiTestSupport.h"

#include <gtest/gtest.h>

namespace chord_velvane::ui::test
{
namespace
{

    using namespace simple;

    class HelpWindowTest : public ::testing::Test
    {
    protected:
        HelpWindow& help() { return fixture.getEditor().getHelpWindow(); }
        ChordRecommendModeManager& modes() { return fixture.getGraph().chordRecommendModeManager; }

        /** The visible labels of an overlay as "text@x,y" in the overlay's design pixels. */
        static juce::StringArray shownLabels (juce::Component& overlay, MidiInputHelpLabels& labels, int designWidth)
        {
            // At a scale of 1 or more, rounding up undoes the truncation: at 1.5, design x 109
            // becomes 163, and 163 ÷ 1.5 = 108.67 goes back to 109. The tiny subtraction keeps an
            // exact result from being pushed up a pixel by floating-point error.
            juce::StringArray shown;
            // Back from real to design pixels (the overlay scaled them down, truncating).
            const auto toDesign = [&overlay, designWidth] (int real)
            { return static_cast<int> (std::ceil (static_cast<double> (real) * designWidth / overlay.getWidth() - 1.0e-9)); };
            // Hidden labels are skipped, so an index into the result counts visible labels and may
            // differ from the index in `labels`.
            for (int i = 0; i < labels.size(); ++i)
                if (labels[i].isVisible())
                    shown.add (labels[i].getText() + "@" + juce::String (toDesign (labels[i].getX())) + "," + juce::String (toDesign (labels[i].getY())));
            return shown;
        }

        EditorFixture fixture;
    };

    TEST_F (HelpWindowTest, StandardModeLabelsEveryControlWithItsKey)
    {
        click (fixture.getEditor().getHelpButton());
        ASSERT_TRUE (help().isVisible());
        EXPECT_TRUE (help().getTitleLabel().isVisible());
        EXPECT_EQ (help().getTitleLabel().getText(), "MIDI Signal Operation Chart");

        const auto recommend = shownLabels (help().getRecommendHelp(), help().getRecommendHelp().getLabels(), 712);
        // Eight columns by four rows, 88 design pixels apart both ways, with note 72 + index:
        // entry 31 is note 103 at x = 21 + 7 × 88 = 637, y = 10 + 3 × 88 = 274.
        ASSERT_EQ (recommend.size(), 32);
        EXPECT_EQ (recommend[0], "C4(72)@21,10");
        EXPECT_EQ (recommend[7], "G4(79)@637,10");
        EXPECT_EQ (recommend[8], "G#4(80)@21,98");
        EXPECT_EQ (recommend[31], "G6(103)@637,274");

        EXPECT_EQ (shownLabels (help().getPageHelp(), help().getPageHelp().getLabels(), 742).joinIntoString (" "), "A3(69)@588,0 B3(71)@690,0");

        const auto stock = shownLabels (help().getStockHelp(), help().getStockHelp().getLabels(), 1006);
        ASSERT_EQ (stock.size(), 13);
        EXPECT_EQ (stock[0], "C2(48)@8,2");
        EXPECT_EQ (stock[12], "C3(60)@944,2");
    }

    TEST_F (HelpWindowTest, PerformanceModeLabelsBothPanes)
    {
        modes().setMode (ChordRecommendModeManager::performanceMode);
        help().show();

        const auto recommend = shownLabels (help().getRecommendHelp(), help().getRecommendHelp().getLabels(), 712);
        // Still 32 labels, but as two panes of four columns. The first 16 run from note 72 to 87;
        // entry 16 starts the second pane at note 96 and x = 21 + 4 × 88 = 373.
        ASSERT_EQ (recommend.size(), 32);
        EXPECT_EQ (recommend[0], "C4(72)@21,10");
        EXPECT_EQ (recommend[3], "D#4(75)@285,10");
        EXPECT_EQ (recommend[4], "E4(76)@21,98");
        EXPECT_EQ (recommend[15], "D#5(87)@285,274");
        EXPECT_EQ (recommend[16], "C6(96)@373,10");
        EXPECT_EQ (recommend[31], "D#7(111)@637,274");

        // The second pane's pair comes first; the other pair repeats the same keys 352 pixels, or
        // four columns, further left.
        EXPECT_EQ (shownLabels (help().getPageHelp(), help().getPageHelp().getLabels(), 742).joinIntoString (" "), "A3(69)@588,0 B3(71)@690,0 A3(69)@236,0 B3(71)@338,0");
        EXPECT_EQ (help().getPageHelp().getLabels()[4].getName(), "PerformPageDown2");
    }

    TEST_F (HelpWindowTest, LabelsScaleWithTheWindow)
    {
        fixture.getEditor().getWindowSizeController().toggleMode();
        help().show();
        EXPECT_EQ (help().getRecommendHelp().getBounds(), juce::Rectangle<int> (15, 312, 1068, 540));
        const auto& label = help().getRecommendHelp().getLabels()[9];
        EXPECT_EQ (label.getBounds(), juce::Rectangle<int> (163, 147, 81, 30)); // (109, 98, 54, 20) × 1068 ÷ 712, truncated
        EXPECT_NEAR (label.getFont().getHeight(), 12.0f * 1.5f * 1.5f, 0.01f);
    }

    TEST_F (HelpWindowTest, PressingAnywhereIncludingOnALabelClosesIt)
    {
        auto& editor = fixture.getEditor();
        // The label pointers are taken once and used across showing and closing, so the overlays
        // must keep their label objects alive.
        for (const auto* label : { &help().getRecommendHelp().getLabels()[5], &help().getStockHelp().getLabels()[0] })
        {
            help().show();
            const auto centre = editor.getLocalPoint (label, label->getLocalBounds().getCentre());
            clickAt (editor, centre);
            EXPECT_FALSE (help().isVisible());
            EXPECT_FALSE (help().getRecommendHelp().isVisible());
            // `isShowing` also looks at the parents, so it is false once the overlay is hidden,
            // even if the label's own visible flag stays set.
            EXPECT_FALSE (label->isShowing());
        }

        help().show();
        clickAt (editor, { 500, 30 });
        EXPECT_FALSE (help().isVisible());
    }

    TEST_F (HelpWindowTest, VeilsTheEditorInHalfTransparentBlack)
    {
        help().show();
        const auto image = render (fixture.getEditor());
        // The window's 0xffebebeb under 50 % black, left of the keyboard.
        EXPECT_TRUE (coloursMatch (image.getPixelAt (3, 790), juce::Colour (0xff757575), 3));
        // A label: white text on grey.
        const auto& label = help().getStockHelp().getLabels()[3];
        // One pixel in from the corner, to sample the label's grey background rather than its
        // white text.
        const auto topLeft = fixture.getEditor().getLocalPoint (&label, juce::Point<int> (1, 1));
        EXPECT_TRUE (coloursMatch (image.getPixelAt (topLeft.x, topLeft.y), juce::Colour (0xff7d7d7d), 3));
    }

} // namespace
} // namespace chord_velvane::ui::test
