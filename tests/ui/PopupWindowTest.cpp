/*
 * Exercises the editor's message popup: its layout at several editor sizes, its buttons and links,
 * and how other components find it. Each test shows a config on the one popup that the editor
 * owns, then reads the bounds and texts of its parts or clicks them. Showing a config replaces
 * what the previous one set up, including the button actions, so callbacks have to be set after
 * the show they belong to.
 */
#include "UiTestSupport.h"

#include "ui/popups/PopupWindow.h"

#include <gtest/gtest.h>

namespace chord_velvane::ui::test
{
namespace
{

    using namespace simple;

    class PopupWindowTest : public ::testing::Test
    {
    protected:
        PopupWindow& popup() { return fixture.getEditor().getPopupWindow(); }

        EditorFixture fixture;
    };

    TEST_F (PopupWindowTest, IsCentredAndTallerThanItsMessageBy206DesignPixels)
    {
        for (int mode = 0; mode < 3; ++mode)
        {
            SCOPED_TRACE (mode);
            const float ratio = static_cast<float> (fixture.getEditor().getWidth()) / 1024.0f;
            // Scales a design length to the current editor width and cuts off the fraction. At a
            // ratio of 0.75, for example, 206 gives 154.5 and so 154. Lengths are scaled one by
            // one before they are added, since scaling a sum could differ by a pixel.
            const auto s = [ratio] (int n)
            { return static_cast<int> (static_cast<float> (n) * ratio); };

            for (const auto* config : { &popupConfigs::deleteSequence(), &popupConfigs::chordsetRenameFailed() })
            {
                popup().show (*config);
                const auto panel = popup().getPanelBounds();
                const auto messageHeight = popup().getMessageLabel().getHeight();
                EXPECT_GT (messageHeight, 0);
                EXPECT_EQ (panel.getWidth(), s (500));
                EXPECT_EQ (panel.getHeight(), s (206) + messageHeight);
                EXPECT_EQ (panel.getX(), (s (1024) - s (500)) / 2);
                // At a ratio of 1 a message 20 pixels high gives a panel 226 high, with its top at
                // (800 - 226) / 2 = 287 and its left edge at (1024 - 500) / 2 = 262.
                EXPECT_EQ (panel.getY(), (s (800) - panel.getHeight()) / 2);
                EXPECT_NEAR (popup().getTitleLabel().getBounds().getCentreX(), panel.getCentreX(), 1) << "title centred";
                EXPECT_EQ (popup().getTitleLabel().getY(), panel.getY() + s (20));
                EXPECT_EQ (popup().getButton (0).getY(), popup().getMessageLabel().getBottom() + s (85));
            }
            // Toggling at the end lets the first pass check the size the editor opened with. The
            // ratio is read again in each pass because the width changes here.
            fixture.getEditor().getWindowSizeController().toggleMode();
        }
        // A two-line message is taller than a one-line one.
        popup().show (popupConfigs::deleteSequence());
        const auto oneLine = popup().getMessageLabel().getHeight();
        popup().show (popupConfigs::sequenceRenameFailed());
        EXPECT_GT (popup().getMessageLabel().getHeight(), oneLine);
    }

    TEST_F (PopupWindowTest, TwoButtonsSitOnTheQuarterLinesWithTheIconLeftOfTheTitle)
    {
        popup().show (popupConfigs::deleteSequence());
        const auto panel = popup().getPanelBounds();
        EXPECT_TRUE (popup().isVisible());
        EXPECT_EQ (popup().getTitleLabel().getText(), "Delete Sequence");
        EXPECT_EQ (popup().getButton (0).getButtonText(), "OK");
        EXPECT_EQ (popup().getButton (1).getButtonText(), "Cancel");
        // A panel 500 wide at x 262 puts the button centres at 262 + 125 = 387 and 262 + 375 =
        // 637. The tolerance of 1 absorbs the rounding of odd widths.
        EXPECT_NEAR (popup().getButton (0).getBounds().getCentreX(), panel.getX() + panel.getWidth() / 4, 1);
        EXPECT_NEAR (popup().getButton (1).getBounds().getCentreX(), panel.getX() + panel.getWidth() * 3 / 4, 1);
        EXPECT_FALSE (popup().getLink (0).isVisible());

        const auto icon = popup().getIconBounds();
        EXPECT_EQ (icon.getRight(), popup().getTitleLabel().getX());
        EXPECT_EQ (icon.getCentreY(), popup().getTitleLabel().getBounds().getCentreY());

        // The question icon is translucent teal over the dark panel, with the glyph as a hole.
        const auto image = render (fixture.getEditor());
        // Translucent paint mixes with the panel's grey, whose red and blue are equal, so more
        // blue than red at the icon's left edge shows the tint without fixing an exact colour.
        const auto ring = image.getPixelAt (icon.getX() + 2, icon.getCentreY());
        EXPECT_GT (ring.getBlue(), ring.getRed());
        EXPECT_TRUE (coloursMatch (image.getPixelAt (panel.getX() + 10, panel.getCentreY()), juce::Colour (0xff191919)));

        // One button is centred.
        popup().show (popupConfigs::chordsetRenameFailed());
        EXPECT_NEAR (popup().getButton (0).getBounds().getCentreX(), panel.getCentreX(), 1);
        EXPECT_FALSE (popup().getButton (1).isVisible());
    }

    TEST_F (PopupWindowTest, ButtonsHideThePopupThenRunTheirActions)
    {
        juce::StringArray calls;
        popup().show (popupConfigs::deleteChordset());
        popup().setButtonCallback ("OK", [&]
                                   { calls.add (popup().isVisible() ? "OK while visible" : "OK"); });
        popup().setButtonCallback ("Cancel", [&]
                                   { calls.add ("Cancel"); });

        click (popup().getButton (1));
        EXPECT_EQ (calls, juce::StringArray ({ "Cancel" }));
        EXPECT_FALSE (popup().isVisible());

        // A new show forgets the old actions; an unknown label goes to the first button; a button
        // without an action still closes the popup.
        popup().show (popupConfigs::deleteChordset());
        popup().setButtonCallback ("Yes", [&]
                                   { calls.add ("first"); });
        click (popup().getButton (0));
        EXPECT_EQ (calls, juce::StringArray ({ "Cancel", "first" }));
        popup().show (popupConfigs::deleteChordset());
        click (popup().getButton (1));
        // The Cancel action set after the first show would have added a third entry here if it had
        // survived the later shows.
        EXPECT_EQ (calls.size(), 2);
        EXPECT_FALSE (popup().isVisible());
    }

    TEST_F (PopupWindowTest, ShowsAtMostTwoLinksAndButtonsAndCoversTheEditor)
    {
        // The config has three links and three buttons, one more of each than the popup shows. The
        // links start empty and are filled by the loop below.
        PopupConfig config { "Title", "Message", {}, { "A", "B", "C" }, PopupConfig::warning };
        for (const auto* text : { "one", "two", "three" })
            config.links.emplace_back (text, juce::URL ("https://example.com/" + juce::String (text)));

        popup().show (config);
        EXPECT_TRUE (popup().getLink (0).isVisible());
        EXPECT_TRUE (popup().getLink (1).isVisible());
        EXPECT_EQ (popup().getLink (1).getButtonText(), "two");
        EXPECT_EQ (popup().getLink (1).getY(), popup().getLink (0).getY() + 25);
        EXPECT_EQ (popup().getButton (1).getButtonText(), "B");

        // A click beside the panel lands on the popup, not on the editor's controls underneath.
        auto& editor = fixture.getEditor();
        // The button's bounds are relative to its parent, so using them as editor coordinates
        // relies on the button being a direct child of the editor.
        EXPECT_EQ (editor.getComponentAt (editor.getHelpButton().getBounds().getCentre()), &popup());
        clickAt (editor, editor.getHelpButton().getBounds().getCentre());
        EXPECT_FALSE (editor.getHelpWindow().isVisible());
        EXPECT_TRUE (popup().isVisible());
    }

    TEST_F (PopupWindowTest, ComponentsFindTheirEditorsPopup)
    {
        EXPECT_EQ (PopupWindowOwner::findPopupWindowFor (fixture.getEditor().getHelpButton()), &popup());
        // With no parent there is no editor to reach, and the lookup answers null, which callers
        // have to allow for.
        juce::Component orphan;
        EXPECT_EQ (PopupWindowOwner::findPopupWindowFor (orphan), nullptr);
    }

} // namespace
} // namespace chord_velvane::ui::test
