/*
 * Picks which of six page labels belong to the current mode. The base class calls layOutForMode()
 * on showing and resizing to place or hide them, and paint() switches the mode's labels on; both
 * rely on isShownInMode().
 */
#include "ui/popups/MIDIInputPageHelp.h"

namespace chord_velvane::ui::simple
{

namespace
{
    // With middle C in octave 3 these read "A3(69)" and "B3(71)".
    constexpr int pageDownKey = 69, pageUpKey = 71;

    struct PageLabel
    {
        int key, x;
    };

    // In LabelIndex order.
    constexpr PageLabel pageLabels[] = { { pageDownKey, 588 }, { pageUpKey, 690 }, { pageDownKey, 588 }, { pageUpKey, 690 }, { pageDownKey, 236 }, { pageUpKey, 338 } };
} // namespace

MIDIInputPageHelp::MIDIInputPageHelp (const ChordRecommendModeManager& modes)
    : ModeHelpOverlay (modes, designWidth)
{
    setName ("MIDIInputPageHelp");
    // The order must match LabelIndex, since a label's position here also selects its pageLabels
    // entry.
    labels.create (*this, { "StandardPageDown", "StandardPageUP", "PerformPageDown1", "PerformPageUP1", "PerformPageDown2", "PerformPageUP2" });
}

bool MIDIInputPageHelp::isShownInMode (int index, int mode) const
{
    if (mode == ChordRecommendModeManager::standardMode)
        return index == standardPageDown || index == standardPageUp;
    if (mode == ChordRecommendModeManager::performanceMode)
        return index >= performPageDown1;
    return false;
}

void MIDIInputPageHelp::layOutForMode()
{
    const int mode = modeManager.getMode();
    for (int i = 0; i < labels.size(); ++i)
    {
        // place() also makes the label visible, so only the others need hiding.
        if (isShownInMode (i, mode))
            labels.place (i, pageLabels[i].key, pageLabels[i].x, 0, scaler);
        else
            labels[i].setVisible (false);
    }
}

void MIDIInputPageHelp::paint (juce::Graphics&)
{
    const int mode = modeManager.getMode();
    for (int i = 0; i < labels.size(); ++i)
        if (isShownInMode (i, mode))
            labels[i].setVisible (true);
}

} // namespace chord_velvane::ui::simple
