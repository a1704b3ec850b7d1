/*
 * Holds the editor's geometry to fixed numbers and then to itself: the computed layout is compared
 * with a table, the real children with the layout their editor reports, and the child order with
 * the stacking the overlays need. The table check needs only a bare component of the right size,
 * while the others open a whole editor. A changed design number has to be changed in each row of
 * the table too.
 */
#include "UiTestSupport.h"

#include <gtest/gtest.h>

namespace chord_velvane::ui::test
{
namespace
{

    using simple::EditorLayout;

    // One window size with the rectangles expected at it. The two recommendation areas share an
    // entry because they take the same place, and the overlays have none because they are compared
    // with the whole window.
    struct LayoutCase
    {
        int width, height;
        juce::Rectangle<int> mainArea, recommendArea, sequenceArea, chordStockArea, keyboard, sizeButton, informationButton, helpButton;
    };

    // Each design number scaled on its own: 1.5 × and 2 × the 1024-wide design.
    const LayoutCase layoutCases[] = {
        { 1024, 800, { 0, 0, 1024, 100 }, { 0, 100, 740, 506 }, { 740, 100, 284, 506 }, { 0, 606, 1024, 150 }, { 8, 756, 1008, 44 }, { 798, 10, 40, 24 }, { 948, 10, 24, 24 }, { 980, 10, 24, 24 } },
        { 1536, 1200, { 0, 0, 1536, 150 }, { 0, 150, 1110, 759 }, { 1110, 150, 426, 759 }, { 0, 909, 1536, 225 }, { 12, 1134, 1512, 66 }, { 1197, 15, 60, 36 }, { 1422, 15, 36, 36 }, { 1470, 15, 36, 36 } },
        { 2048, 1600, { 0, 0, 2048, 200 }, { 0, 200, 1480, 1012 }, { 1480, 200, 568, 1012 }, { 0, 1212, 2048, 300 }, { 16, 1512, 2016, 88 }, { 1596, 20, 80, 48 }, { 1896, 20, 48, 48 }, { 1960, 20, 48, 48 } },
    };

    // The areas stack to the full height: at 1024 x 800, 100 + 506 + 150 + 44 make 800, and the
    // widths 740 + 284 make 1024. In the second row 506 becomes 759 and 740 becomes 1110.
    TEST (EditorLayout, PlacesEveryAreaAtAllThreeWindowSizes)
    {
        for (const auto& c : layoutCases)
        {
            SCOPED_TRACE (juce::String (c.width) + " x " + juce::String (c.height));
            juce::Component editor;
            // The component gets its size before the scaler sees it; the width against the
            // design's 1024 gives the scale, 1536 / 1024 = 1.5 in the second row.
            editor.setSize (c.width, c.height);
            const simple::LayoutScaler scaler (editor, 1024);
            const auto layout = EditorLayout::compute (scaler, c.width, c.height);

            EXPECT_EQ (layout.mainArea, c.mainArea);
            EXPECT_EQ (layout.smRecommendArea, c.recommendArea);
            EXPECT_EQ (layout.pmRecommendArea, c.recommendArea);
            EXPECT_EQ (layout.sequenceArea, c.sequenceArea);
            EXPECT_EQ (layout.chordStockArea, c.chordStockArea);
            EXPECT_EQ (layout.keyboard, c.keyboard);
            EXPECT_EQ (layout.windowSizeController, c.sizeButton);
            EXPECT_EQ (layout.informationButton, c.informationButton);
            EXPECT_EQ (layout.helpButton, c.helpButton);
            EXPECT_EQ (layout.overlays, juce::Rectangle<int> (c.width, c.height));
        }
    }

    TEST (EditorLayout, TheEditorPlacesItsChildrenFromTheLayout)
    {
        EditorFixture fixture;
        auto& editor = fixture.getEditor();
        for (int mode = 0; mode < 3; ++mode)
        {
            // Read anew in each pass because the toggle at the end of the loop changes the size.
            // The first pass checks the size the editor opens at, the later ones that the
            // children, overlays included, have followed.
            const auto layout = editor.getLayout();
            EXPECT_EQ (editor.getSequenceArea().getBounds(), layout.sequenceArea);
            EXPECT_EQ (editor.getChordStockArea().getBounds(), layout.chordStockArea);
            EXPECT_EQ (editor.getWindowSizeController().getBounds(), layout.windowSizeController);
            EXPECT_EQ (editor.getInformationButton().getBounds(), layout.informationButton);
            EXPECT_EQ (editor.getHelpButton().getBounds(), layout.helpButton);
            EXPECT_EQ (editor.getHelpWindow().getBounds(), editor.getLocalBounds());
            EXPECT_EQ (editor.getInformationWindow().getBounds(), editor.getLocalBounds());
            EXPECT_EQ (editor.getPopupWindow().getBounds(), editor.getLocalBounds());
            editor.getWindowSizeController().toggleMode();
        }
    }

    TEST (EditorLayout, OverlaysLieAboveEverythingWithThePopupOnTop)
    {
        EditorFixture fixture;
        auto& editor = fixture.getEditor();
        // The overlays are built when first asked for, here top one first, so that each must
        // find its place below those built before it.
        EXPECT_EQ (editor.getBuiltPopupWindow(), nullptr);
        editor.getPopupWindow();
        editor.getHelpWindow();
        editor.getInformationWindow();
        // Counted only once the three overlays exist, as building them adds children. JUCE paints
        // children in index order, so the highest index is in front.
        const int count = editor.getNumChildComponents();
        ASSERT_GE (count, 3);
        // Only the tooltip window, which JUCE keeps always on top, lies above the popup.
        EXPECT_EQ (editor.getChildComponent (count - 1), &editor.getTooltipWindow());
        EXPECT_EQ (editor.getChildComponent (count - 2), &editor.getPopupWindow());
        EXPECT_LT (editor.getIndexOfChildComponent (&editor.getInformationWindow()), editor.getIndexOfChildComponent (&editor.getHelpWindow()));
        EXPECT_LT (editor.getIndexOfChildComponent (&editor.getHelpButton()), editor.getIndexOfChildComponent (&editor.getInformationWindow()));
        EXPECT_FALSE (editor.getPopupWindow().isVisible());
        EXPECT_FALSE (editor.getHelpWindow().isVisible());
        EXPECT_FALSE (editor.getInformationWindow().isVisible());
    }

} // namespace
} // namespace chord_velvane::ui::test
