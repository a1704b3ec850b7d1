/*
 * Drives the recommendation panels through the editor's mode box and the mouse, and reads the
 * outcome from the instance's managers and from which components are visible. One test follows the
 * bounds through the window sizes. The other is a single session whose order matters: each part
 * starts from the mode the part before it left, and the last reopens the window.
 */
#include "UiTestSupport.h"

#include <gtest/gtest.h>

namespace chord_velvane::ui::test
{
namespace
{
    // Clicks and hit tests take editor coordinates, so the centre is converted from the
    // component's own ones through the parents in between.
    juce::Point<int> centreInEditor (simple::KestrixVelvanePluginAudioProcessorEditor& editor, juce::Component& c)
    {
        return editor.getLocalPoint (&c, c.getLocalBounds().getCentre());
    }

    TEST (EditorRecommendWiring, TheTopBarAndThePanelsFillTheirPlacesAtEverySize)
    {
        EditorFixture fixture;
        auto& editor = fixture.getEditor();

        // No mode is chosen here, so the Performance area's bounds must be right even though it is
        // not the panel shown.
        for (int mode = 0; mode < 3; ++mode)
        {
            const auto layout = editor.getLayout();
            EXPECT_EQ (editor.getMainArea().getBounds(), layout.mainArea);
            EXPECT_EQ (editor.getSMRecommendArea().getBounds(), layout.smRecommendArea);
            EXPECT_EQ (editor.getPMRecommendArea().getBounds(), layout.pmRecommendArea);
            editor.getWindowSizeController().toggleMode();
        }
    }

    TEST (EditorRecommendWiring, ModeFilterModeAndTheButtonsAreReachedByTheMouse)
    {
        EditorFixture fixture;
        auto& editor = fixture.getEditor();
        auto& graph = fixture.getGraph();
        auto& standardPane = editor.getSMRecommendArea().getPane();

        // The mode box of the top bar switches the panels.
        auto& modeBox = editor.getMainArea().getRecommendModeGroup().getComboBox();
        // The synchronous notification runs the box's change callback before setSelectedId
        // returns, so the mode can be read at once without dispatching messages.
        modeBox.setSelectedId (ChordRecommendModeManager::performanceMode, juce::sendNotificationSync);
        EXPECT_EQ (graph.chordRecommendModeManager.getMode(), ChordRecommendModeManager::performanceMode);
        // The Performance area, built on entering the mode, lies just above the Standard one.
        const auto smIndex = editor.getIndexOfChildComponent (&editor.getSMRecommendArea());
        const auto* shown = dynamic_cast<simple::PMRecommendArea*> (editor.getChildComponent (smIndex + 1));
        ASSERT_NE (shown, nullptr);
        EXPECT_TRUE (shown->isVisible());
        EXPECT_EQ (shown->getBounds(), editor.getLayout().pmRecommendArea);
        EXPECT_TRUE (editor.getPMRecommendArea().isVisible());
        EXPECT_FALSE (editor.getSMRecommendArea().isVisible());

        modeBox.setSelectedId (ChordRecommendModeManager::standardMode, juce::sendNotificationSync);
        EXPECT_TRUE (editor.getSMRecommendArea().isVisible());
        EXPECT_FALSE (editor.getPMRecommendArea().isVisible());

        // The Voicing filter is a click away.
        auto& voicing = standardPane.getFilterModeButton().getVoicingButton();
        clickAt (editor, centreInEditor (editor, voicing));
        EXPECT_EQ (graph.chordRecommendFilterManager.getFilterModeManager().getMode(), StandardFilterModeManager::voicingFilter);

        // A recommendation button is what the mouse finds over it.
        auto& button = standardPane.getButtonArea().getButton (0);
        // getComponentAt gives the frontmost, innermost visible component, so a panel lying over
        // the button would be found in its place.
        EXPECT_EQ (editor.getComponentAt (centreInEditor (editor, button)), &button);

        // Reopening the window starts over in Standard mode with the processor's lists.
        modeBox.setSelectedId (ChordRecommendModeManager::performanceMode, juce::sendNotificationSync);
        fixture.reopenEditor();
        // The graph outlasts the editor, but the new window's mode box has to be fetched through
        // the fixture again.
        EXPECT_EQ (graph.chordRecommendModeManager.getMode(), ChordRecommendModeManager::standardMode);
        EXPECT_EQ (fixture.getEditor().getMainArea().getRecommendModeGroup().getComboBox().getSelectedId(), ChordRecommendModeManager::standardMode);
    }

} // namespace
} // namespace chord_velvane::ui::test
