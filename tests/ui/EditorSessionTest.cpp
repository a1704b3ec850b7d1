// What the musician sets around the data outlives the window: key, scale and filters are still
// there when the editor opens again, and come back with a saved state; the mode does not.

#include "UiTestSupport.h"

#include "plugin/InstanceGraph.h"

#include <gtest/gtest.h>

namespace chord_velvane::ui::test
{
namespace
{
    juce::Point<int> centreInEditor (simple::KestrixVelvanePluginAudioProcessorEditor& editor, juce::Component& c)
    {
        return editor.getLocalPoint (&c, c.getLocalBounds().getCentre());
    }

    /** Chooses key D, scale AEOLIAN, root filter E and the Voicing list through the editor. */
    void setUpASession (simple::KestrixVelvanePluginAudioProcessorEditor& editor)
    {
        auto& chordStock = editor.getChordStockArea();
        chordStock.getKeyGroup().getComboBox().setSelectedId (3, juce::sendNotificationSync); // D
        chordStock.getScaleGroup().getComboBox().setSelectedId (7, juce::sendNotificationSync); // AEOLIAN

        auto& pane = editor.getSMRecommendArea().getPane();
        clickAt (editor, centreInEditor (editor, pane.getFiltersArea().getRootGroup().getButton (4))); // E
        clickAt (editor, centreInEditor (editor, pane.getFilterModeButton().getVoicingButton()));
    }

    void expectTheSession (simple::KestrixVelvanePluginAudioProcessorEditor& editor)
    {
        auto& chordStock = editor.getChordStockArea();
        EXPECT_EQ (chordStock.getKeyGroup().getComboBox().getSelectedId(), 3);
        EXPECT_EQ (chordStock.getScaleGroup().getComboBox().getSelectedId(), 7);
        EXPECT_EQ (editor.getKeyScaleStateManager().getKeyStateManager().getKey(), 2);

        auto& pane = editor.getSMRecommendArea().getPane();
        for (int pc = 0; pc < 12; ++pc)
            EXPECT_EQ (pane.getFiltersArea().getRootGroup().getButton (pc).getToggleState(), pc == 4) << pc;
        EXPECT_TRUE (pane.getFilterModeButton().getVoicingButton().getToggleState());
    }

    TEST (EditorSession, KeyScaleAndFiltersSurviveClosingAndReopeningTheWindow)
    {
        EditorFixture fixture;
        setUpASession (fixture.getEditor());

        fixture.reopenEditor();
        expectTheSession (fixture.getEditor());
    }

    TEST (EditorSession, ASavedStateReopensAsLeftButInStandardMode)
    {
        juce::MemoryBlock saved;
        {
            EditorFixture fixture;
            setUpASession (fixture.getEditor());
            fixture.getGraph().chordRecommendModeManager.setMode (ChordRecommendModeManager::performanceMode);
            fixture.getProcessor().getStateInformation (saved);
        }

        EditorFixture reopened;
        reopened.closeEditor();
        reopened.getProcessor().setStateInformation (saved.getData(), (int) saved.getSize());
        reopened.reopenEditor();

        EXPECT_EQ (reopened.getGraph().chordRecommendModeManager.getMode(), ChordRecommendModeManager::standardMode);
        expectTheSession (reopened.getEditor());
    }
} // namespace
} // namespace chord_velvane::ui::test
