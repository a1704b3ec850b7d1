#include "MouseEvents.h"
#include "UiTestSupport.h"

#include "chords/ChordLabel.h"
#include "model/PageData.h"
#include "model/StepData.h"
#include "ui/audit/EditorTextFitAudit.h"
#include "ui/look/ScaledLook.h"
#include "ui/look/TextFit.h"

#include <gtest/gtest.h>

namespace chord_velvane::ui::test
{
namespace
{
    using namespace simple;

    juce::String describeAll (const std::vector<TextFitProblem>& problems)
    {
        juce::String text;
        for (const auto& problem : problems)
            text << problem.describe() << "\n";
        return text;
    }

    // Every text of the editor, at six sizes, in both modes, with every factory chordset and
    // with the widest chord names of the table, over the overlays and in a message box: none cut,
    // shortened or overlapping. render_editor --audit prints the same findings.
    TEST (TextFitAudit, NoTextOfTheEditorIsCutShortenedOrOverlapping)
    {
        chord_velvane::test::ScratchFolder settingsFolder;
        KestrixVelvanePluginAudioProcessor processor;
        const auto report = auditEditorTextFit (processor, processor.getInstanceGraph(), UserSettingsFile (settingsFolder.getFolder()),
                                                [] { chord_velvane::test::dispatchPendingMessages (5); });

        // 6 sizes (the button's three, 768, 1280 and 1792 wide) × 2 modes × (18 chordsets, their
        // chords on the steps too, + 14 views of the widest names) + 6 × 5 overlays.
        EXPECT_EQ (report.scenarios, 6 * 2 * (18 + 14) + 6 * 5);
        juce::String text;
        for (const auto& finding : report.findings)
            text << finding.scenario << ": " << finding.problem.describe() << "\n";
        EXPECT_TRUE (report.findings.empty()) << report.findings.size() << " findings:\n" << text;
    }

    // The audit itself catches what it is there for.
    TEST (TextFitAudit, FindsCutShortenedAndOverlappingText)
    {
        juce::Component root;
        root.setSize (300, 100);

        juce::Label cut ("cut", "A label far too long for its box");
        cut.setFont (LayoutScaler::fontOfHeight (12.0f, juce::Font::plain));
        cut.setMinimumHorizontalScale (1.0f);
        root.addAndMakeVisible (cut);
        cut.setBounds (0, 0, 60, 20);

        juce::Label clipped ("clipped", "Tall");
        clipped.setFont (LayoutScaler::fontOfHeight (12.0f, juce::Font::plain));
        clipped.setBorderSize ({});
        root.addAndMakeVisible (clipped);
        clipped.setBounds (100, 0, 80, 8); // the ink of "Tall" needs about 10 pixels at this size

        juce::Label first ("first", "Over"), second ("second", "Lap");
        for (auto* label : { &first, &second })
        {
            label->setFont (LayoutScaler::fontOfHeight (12.0f, juce::Font::plain));
            root.addAndMakeVisible (*label);
        }
        first.setBounds (0, 50, 80, 20);
        second.setBounds (10, 50, 80, 20);

        const auto problems = auditTextFit (root);
        const auto all = describeAll (problems);
        EXPECT_TRUE (all.contains ("/cut \"")) << all;
        EXPECT_TRUE (all.contains ("ellipsis")) << all;
        EXPECT_TRUE (all.contains ("/clipped \"Tall\": cut off")) << all;
        EXPECT_TRUE (all.contains ("overlaps the text of /second") || all.contains ("overlaps the text of /first")) << all;

        // The same texts drawn by the fitting rule fit.
        ScaledLook look (root, 300); // draws its labels by the fitting rule
        for (auto* label : { &cut, &clipped })
            label->setLookAndFeel (&look);
        second.setVisible (false);
        const auto fitted = describeAll (auditTextFit (root));
        EXPECT_FALSE (fitted.contains ("/cut")) << fitted;
        EXPECT_FALSE (fitted.contains ("/clipped")) << fitted;
        for (auto* label : { &cut, &clipped })
            label->setLookAndFeel (nullptr);
    }

    TEST (TextFit, ShrinksToTheFloorThenNarrowsButNeverCuts)
    {
        const auto font = LayoutScaler::fontOfHeight (14.0f, juce::Font::plain);
        const juce::StringArray lines { "G#m7/C#" };
        const auto wide = textfit::widestLine (lines, font);

        // Room for 80 %: the font shrinks to it.
        const juce::Rectangle<float> box (0.0f, 0.0f, wide * 0.8f, 40.0f);
        EXPECT_NEAR (textfit::fontToFit (lines, font, box).getHeight(), font.getHeight() * 0.8f, 0.1f);
        EXPECT_TRUE (textfit::fits (lines, textfit::fontToFit (lines, font, box), box));

        // Room for 40 %: the font stops at the floor; drawing narrows it to the box.
        const juce::Rectangle<float> narrow (0.0f, 0.0f, wide * 0.4f, 40.0f);
        EXPECT_NEAR (textfit::fontToFit (lines, font, narrow).getHeight(), font.getHeight() * textfit::smallestFontScale, 0.1f);

        juce::Component root;
        root.setSize (200, 60);
        struct Drawn : juce::Component
        {
            juce::StringArray text;
            juce::Font designFont;
            void paint (juce::Graphics& g) override { textfit::drawLines (g, text, designFont, getLocalBounds().toFloat(), juce::Justification::centred); }
        } drawn;
        drawn.text = lines;
        drawn.designFont = font;
        root.addAndMakeVisible (drawn);
        drawn.setBounds (10, 10, juce::roundToInt (wide * 0.4f), 40);
        EXPECT_TRUE (auditTextFit (root).empty()) << describeAll (auditTextFit (root));
    }

    class TextFitEditorTest : public ::testing::Test
    {
    protected:
        EditorFixture fixture;
        KestrixVelvanePluginAudioProcessorEditor& editor = fixture.getEditor();
        InstanceGraph& graph = fixture.getGraph();
    };

    // Three characters did not fit the old 28-pixel value box: "46+" read "4...".
    TEST_F (TextFitEditorTest, MixedVelocitiesReadInFullWithThePlusAtEverySize)
    {
        auto& sequenceFocus = graph.sequenceDataFocusManager;
        const auto page = sequenceFocus.getCurrentPageData();
        page->getStep (0)->addOrUpdateNote (60, 46, 4);
        page->getStep (1)->addOrUpdateNote (64, 127, 32);
        page->getStep (1)->addOrUpdateNote (67, 100, 2);
        sequenceFocus.focusSingle (0);
        sequenceFocus.addToFocus (1, sequenceFocus.getCurrentPage());

        for (int mode = 0; mode < 3; ++mode)
        {
            SCOPED_TRACE (mode);
            auto& velocity = editor.getSequenceArea().getVelocitySliderGroup();
            auto& gate = editor.getSequenceArea().getGateLengthSliderGroup();
            EXPECT_EQ (velocity.getSlider().getTextFromValue (velocity.getSlider().getValue()), "46+");
            EXPECT_EQ (gate.getSlider().getTextFromValue (gate.getSlider().getValue()), "2+");
            EXPECT_TRUE (auditTextFit (velocity).empty()) << describeAll (auditTextFit (velocity));
            EXPECT_TRUE (auditTextFit (gate).empty()) << describeAll (auditTextFit (gate));
            editor.getWindowSizeController().toggleMode();
        }
    }

    // A held pad is neither a stock slot nor a step: the view shows no made-up "1 / 0".
    TEST_F (TextFitEditorTest, HoldingARecommendationPadShowsNoSlotNumber)
    {
        auto& pad = editor.getSMRecommendArea().getPane().getButtonArea().getButton (0);
        ASSERT_FALSE (pad.getChord()->isEmpty());
        auto& view = editor.getChordStockArea().getViewCurrentChord();

        pad.mouseDown (chord_velvane::test::mouseEventAtCentre (pad));
        EXPECT_EQ (view.getNumberText(), "-");
        EXPECT_EQ (view.getCountText(), "");
        EXPECT_EQ (view.getChordNameText(), splitChordLabel (pad.getChord()->getName(), ChordLabelStyle::chordStock).mainText);
        pad.mouseUp (chord_velvane::test::mouseEventAtCentre (pad, {}));

        EXPECT_EQ (view.getNumberText(), "1");
        EXPECT_EQ (view.getCountText(), "/ 13");
    }

} // namespace
} // namespace chord_velvane::ui::test
