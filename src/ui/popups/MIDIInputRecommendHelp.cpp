/*
 * Gives 32 labels their note and cell: one grid of eight columns in Standard mode, two panes of
 * four columns in Performance mode. Another mode hides them all.
 */
#include "ui/popups/MIDIInputRecommendHelp.h"

namespace chord_velvane::ui::simple
{

MIDIInputRecommendHelp::MIDIInputRecommendHelp (const ChordRecommendModeManager& modes)
    : ModeHelpOverlay (modes, designWidth)
{
    setName ("MIDIInputRecommendHelp");
    labels.create (*this, "MIDIInputRecommendLabel", numLabels);
}

void MIDIInputRecommendHelp::layOutForMode()
{
    const int mode = modeManager.getMode();
    for (int k = 0; k < numLabels; ++k)
    {
        if (mode == ChordRecommendModeManager::standardMode)
        {
            // For k = 10, column 2 and row 1 give note 82 at x = 21 + 176 = 197, y = 98.
            labels.place (k, 72 + k, 21 + 88 * (k % 8), 10 + 88 * (k / 8), scaler);
        }
        else if (mode == ChordRecommendModeManager::performanceMode)
        {
            // Labels 0..15 over the left pane, 16..31 over the right one, four per row.
            const int pane = k / 16, row = (k % 16) / 4, column = k % 4;
            // For k = 21, pane 1, row 1 and column 1 give note 96 + 4 + 1 = 101 at x = 373 + 88 =
            // 461, y = 98.
            labels.place (k, (pane == 0 ? 72 : 96) + 4 * row + column, (pane == 0 ? 21 : 373) + 88 * column, 10 + 88 * row, scaler);
        }
        else
        {
            labels[k].setVisible (false);
        }
    }
}

void MIDIInputRecommendHelp::paint (juce::Graphics&)
{
    // The mode may have changed while the help was open.
    const int mode = modeManager.getMode();
    if (mode == ChordRecommendModeManager::standardMode || mode == ChordRecommendModeManager::performanceMode)
        for (int k = 0; k < numLabels; ++k)
            labels[k].setVisible (true);
}

} // namespace chord_velvane::ui::simple
