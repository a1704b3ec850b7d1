/*
 * Builds the row of page buttons around one shared look and turns wheel movement into page changes
 * on the focus manager, which the buttons then follow as its listeners.
 */
#include "ui/sequence/BarsGroup.h"

namespace chord_velvane::ui::simple
{

BarsGroup::BarsGroup (SequenceDataFocusManager& sequenceFocusToUse)
    : sequenceFocus (sequenceFocusToUse)
{
    setName ("BarsGroup");

    for (int i = 0; i < numBars; ++i)
    {
        buttons[(size_t) i] = std::make_unique<BarButton> (i, sequenceFocus, look);
        addAndMakeVisible (*buttons[(size_t) i]);
    }
}

BarsGroup::~BarsGroup() = default;

// Only the sign of the movement counts: one event moves one page, however large its delta.
void BarsGroup::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // The focus manager keeps the page within the sequence's pages.
    if (wheel.deltaY > 0.0f)
        sequenceFocus.setPage (sequenceFocus.getCurrentPage() - 1);
    else if (wheel.deltaY < 0.0f)
        sequenceFocus.setPage (sequenceFocus.getCurrentPage() + 1);
}

void BarsGroup::resized()
{
    // Each bar starts 32 after the one before, so bar 7 spans 224 to 250, the full design width.
    for (int i = 0; i < numBars; ++i)
        buttons[(size_t) i]->setBounds (scaler.scale (i * (26 + 6), 0, 26, 20));
}

} // namespace chord_velvane::ui::simple
