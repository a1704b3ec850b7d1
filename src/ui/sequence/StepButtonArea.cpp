/*
 * Builds the grid of step buttons, which all share one playing highlight, and repaints just the
 * step it leaves and the one it reaches.
 */
#include "ui/sequence/StepButtonArea.h"

namespace chord_velvane::ui::simple
{

StepButtonArea::StepButtonArea (const SequenceContext& context)
    : highlight (context.state, context.sequenceFocus)
{
    // The area itself lets clicks through, also in the gaps, while its buttons still take them.
    setInterceptsMouseClicks (false, true);

    for (int i = 0; i < numSteps; ++i)
    {
        buttons[(size_t) i] = std::make_unique<StepButton> (i, context, highlight);
        addAndMakeVisible (*buttons[(size_t) i]);
    }

    highlight.onHighlightMoved = [this] (int previous, int current)
    {
        repaintStep (previous);
        repaintStep (current);
    };
}

StepButtonArea::~StepButtonArea()
{
    highlight.onHighlightMoved = nullptr;
}

void StepButtonArea::repaintStep (int stepIndex)
{
    // An index outside the grid is skipped.
    if (juce::isPositiveAndBelow (stepIndex, numSteps))
        buttons[(size_t) stepIndex]->repaint();
}

// Step 6 is in column 2 of row 1, so it sits at (128, 64).
void StepButtonArea::resized()
{
    // Design: 60 x 60 steps, 4 apart, four to a row, in a square 252 wide.
    for (int i = 0; i < numSteps; ++i)
        buttons[(size_t) i]->setBounds (scaler.scale (64 * (i % 4), 64 * (i / 4), 60, 60));
}

} // namespace chord_velvane::ui::simple
