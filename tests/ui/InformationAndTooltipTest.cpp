/*
 * Checks the information window, its links to files on disk, and where tooltips are placed. Tests
 * that need real clicks through the editor build a full fixture, while the link and placement
 * tests construct the component directly, with a scratch folder or a plain parent component, so
 * that files and sizes are under their control.
 */
#include "UiTestSupport.h"

#include "ui/look/TooltipWindowLook.h"

#include <gtest/gtest.h>

namespace chord_velvane::ui::test
{
namespace
{

    using namespace simple;

    TEST (InformationWindow, OpensFromTheButtonAndClosesOutsideThePanelOrOnTheCross)
    {
        EditorFixture fixture;
        auto& editor = fixture.getEditor();
        auto& information = editor.getInformationWindow();

        click (editor.getInformationButton());
        ASSERT_TRUE (information.isVisible());
        // The 500 × 300 panel is centred in a 1024 × 800 editor: (1024 - 500) ÷ 2 = 262 and (800 -
        // 300) ÷ 2 = 250.
        EXPECT_EQ (information.getPanelBounds(), juce::Rectangle<int> (262, 250, 500, 300));

        clickAt (editor, { 300, 300 }); // inside the panel, on no link
        EXPECT_TRUE (information.isVisible());
        clickAt (editor, { 100, 100 });
        EXPECT_FALSE (information.isVisible());

        // The outside click has just closed the window, so it is opened again to test the cross by
        // itself.
        click (editor.getInformationButton());
        click (information.getCloseButton());
        EXPECT_FALSE (information.isVisible());
    }

    TEST (InformationWindow, ShowsTheVersionAndFindsTheLicenceFileOnlyWhereItIs)
    {
        EXPECT_EQ (InformationWindow::versionText(), "1.0.2");

        chord_velvane::test::ScratchFolder folder;
        // With no such file in the folder the result is a default `juce::File`, which callers can
        // compare against.
        EXPECT_EQ (InformationWindow::findLicenceFile (folder.getFolder()), juce::File());
        ASSERT_TRUE (folder.getChildFile ("THIRD_PARTY_LICENSES.txt").replaceWithText ("licences"));
        EXPECT_EQ (InformationWindow::findLicenceFile (folder.getFolder()), folder.getChildFile ("THIRD_PARTY_LICENSES.txt"));
    }

    TEST (InformationWindow, TheLinksOpenTheGuideAndLicenceBesideTheBinaryAndAreGreyedWithoutThem)
    {
        chord_velvane::test::ScratchFolder folder;
        // Declared before both windows because their callback holds it by reference.
        juce::Array<juce::File> opened;
        const auto recordOpened = [&opened] (const juce::File& file)
        { opened.add (file); };

        {
            // This window is built while the folder is still empty, and is gone before the files
            // are written.
            InformationWindow bare (folder.getFolder(), recordOpened);
            for (auto* link : { &bare.getEnglishLink(), &bare.getJapaneseLink(), &bare.getLicenceLink() })
            {
                EXPECT_FALSE (link->isEnabled()) << link->getButtonText();
                // Calls the link's action directly, past the disabled state that would stop a real
                // click, to show that the action itself opens nothing when the file is missing.
                link->clickAction();
            }
            EXPECT_TRUE (opened.isEmpty());
        }

        for (const auto* name : { "User_Guide_en.html", "User_Guide_ja.html", "THIRD_PARTY_LICENSES.txt" })
            ASSERT_TRUE (folder.getChildFile (name).replaceWithText ("page"));

        // A new window built after the files exist, so the test doesn't depend on an open window
        // noticing files that appear later.
        InformationWindow information (folder.getFolder(), recordOpened);
        information.setSize (1024, 800);
        for (auto* link : { &information.getEnglishLink(), &information.getJapaneseLink(), &information.getLicenceLink() })
        {
            EXPECT_TRUE (link->isEnabled()) << link->getButtonText();
            click (*link);
        }
        // Array equality also checks the order, so each link must open its own file, exactly once.
        EXPECT_EQ (opened, juce::Array<juce::File> ({ folder.getChildFile ("User_Guide_en.html"), folder.getChildFile ("User_Guide_ja.html"),
                                                      folder.getChildFile ("THIRD_PARTY_LICENSES.txt") }));
    }

    TEST (InformationWindow, LinkCaptionsAreNeverCutAtAnyWindowSize)
    {
        for (const int width : { 1024, 1536, 2048 })
        {
            InformationWindow information;
            // Keeps the 1024 : 800 proportions: 1536 gives 1200 and 2048 gives 1600.
            information.setSize (width, width * 800 / 1024);
            int links = 0;
            for (auto* child : information.getChildren())
                if (auto* link = dynamic_cast<ThemedHyperlinkButton*> (child))
                {
                    // Counted so that the test can't pass merely because no child was recognised
                    // as a link.
                    ++links;
                    const auto captionWidth = link->getLinkFont().getStringWidthFloat (link->getButtonText());
                    // The caption is measured in the link's own font and must leave two pixels
                    // spare.
                    EXPECT_LE (captionWidth, (float) link->getWidth() - 2.0f) << link->getButtonText() << " at " << width;
                }
            EXPECT_EQ (links, 3);
        }
    }

    TEST (TooltipWindowLook, OpensOnTheSideFacingTheMiddleOfTheEditor)
    {
        juce::Component editor;
        editor.setSize (1024, 800);
        TooltipWindowLook look (editor);
        const juce::Rectangle<int> parent (0, 0, 1024, 800);
        // The huge parent area puts no edge near the tip, so this is its width without being
        // pushed inwards.
        const auto size = look.getTooltipBounds ("C3 E3 G3", { 500, 400 }, { -10000, -10000, 20000, 20000 }).getWidth();
        ASSERT_GT (size, 14);

        const struct
        {
            juce::Point<int> mouse;
            bool left, above;
        } cases[] = { { { 900, 700 }, true, true }, { { 100, 700 }, false, true }, { { 900, 100 }, true, false }, { { 100, 100 }, false, false } };

        // The gap is 12 pixels left of the mouse, 24 right of it, and 6 above or below. For the
        // mouse at (900, 700) the tip's right edge is 888 and its bottom 694; for (100, 100) its
        // left edge is 124 and its top 106.
        for (const auto& c : cases)
        {
            const auto tip = look.getTooltipBounds ("C3 E3 G3", c.mouse, parent);
            SCOPED_TRACE (c.mouse.toString());
            EXPECT_EQ (tip.getRight() <= c.mouse.x, c.left);
            EXPECT_EQ (tip.getBottom() <= c.mouse.y, c.above);
            EXPECT_EQ (c.left ? c.mouse.x - tip.getRight() : tip.getX() - c.mouse.x, c.left ? 12 : 24);
            EXPECT_EQ (c.above ? c.mouse.y - tip.getBottom() : tip.getY() - c.mouse.y, 6);
        }

        // Kept inside the editor in the very corner.
        EXPECT_TRUE (parent.contains (look.getTooltipBounds ("C3 E3 G3", { 1020, 798 }, parent)));
        // The opposite corner, with a text long enough to wrap, so that a tall tip is tested as
        // well as a narrow one.
        EXPECT_TRUE (parent.contains (look.getTooltipBounds ("a long tip that wraps at four hundred design pixels and then some more words to wrap", { 2, 2 }, parent)));
    }

    TEST (StickyTooltipWindow, ShowsGivenTextsInsideTheEditorAndIgnoresPresses)
    {
        EditorFixture fixture;
        auto& editor = fixture.getEditor();
        auto& tooltip = editor.getTooltipWindow();
        EXPECT_EQ (tooltip.getParentComponent(), &editor);

        // `displayTip` is given a screen position, so the editor point is converted first. It lies
        // near the bottom right corner, where the tip has to open up and to the left to fit.
        tooltip.displayTip (editor.localPointToGlobal (juce::Point<int> (1000, 780)), "Paste: Cmaj7");
        ASSERT_TRUE (tooltip.isVisible());
        EXPECT_TRUE (editor.getLocalBounds().contains (tooltip.getBounds()));
        EXPECT_LT (tooltip.getBottom(), 780);

        // The press is handed straight to the tooltip, so the result doesn't depend on where the
        // real mouse is.
        tooltip.mouseDown (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 1.0f, 0, 0, 0, 0, &tooltip, &tooltip,
                                             juce::Time::getCurrentTime(), {}, juce::Time::getCurrentTime(), 1, false));
        EXPECT_TRUE (tooltip.isVisible());
        tooltip.hideTip();
        EXPECT_FALSE (tooltip.isVisible());
    }

} // namespace
} // namespace chord_velvane::ui::test
