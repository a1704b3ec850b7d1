/*
 * Combines the playing position with the shown page into one highlighted step, recomputes it on
 * each notification from either manager, and calls back only when the result differs.
 */
#include "ui/sequence/PlayingStepHighlight.h"

namespace chord_velvane::ui::simple
{

// The step is computed from both references, so they must stay declared before highlightedStep.
PlayingStepHighlight::PlayingStepHighlight (SequenceStateManager& stateToUse, SequenceDataFocusManager& sequenceFocusToUse)
    : state (stateToUse)
    , sequenceFocus (sequenceFocusToUse)
    , highlightedStep (computeHighlightedStep())
{
    state.addListener (this);
    sequenceFocus.addListener (this);
}

PlayingStepHighlight::~PlayingStepHighlight()
{
    sequenceFocus.removeListener (this);
    state.removeListener (this);
}

int PlayingStepHighlight::computeHighlightedStep() const
{
    const auto step = state.getPlayingStep();

    if (state.getPlayingPage() != sequenceFocus.getCurrentPage() || step < 0 || step >= StepPlacement::stepsPerPage)
        return -1;

    return step;
}

void PlayingStepHighlight::update()
{
    // Kept before the overwrite, so that the callback can name the button to clear.
    const auto previous = highlightedStep;
    highlightedStep = computeHighlightedStep();

    if (highlightedStep != previous && onHighlightMoved != nullptr)
        onHighlightMoved (previous, highlightedStep);
}

} // namespace chord_velvane::ui::simple
