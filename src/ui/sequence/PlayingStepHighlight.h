#pragma once

#include "engine/SequenceStateManager.h"
#include "model/editing/SequenceDataFocusManager.h"
#include "model/editing/StepPlacement.h"

#include <functional>

namespace chord_velvane::ui::simple
{

/** Which of the sixteen step buttons shows the step the sequencer is playing: the playing step
    when the sequencer plays the page that is shown, else none (-1). It follows the sequencer's
    posted notifications and the shown page, so nothing polls while nothing plays, and it
    reports only the two buttons whose look changes. */
class PlayingStepHighlight : private SequenceStateManager::Listener
    , private SequenceDataFocusManager::Listener
{
public:
    PlayingStepHighlight (SequenceStateManager& state, SequenceDataFocusManager& sequenceFocus);
    ~PlayingStepHighlight() override;

    /** The highlighted step of the shown page, or -1. */
    int getHighlightedStep() const noexcept { return highlightedStep; }

    /** Called with the step that lost and the step that gained the highlight (either may be -1). */
    std::function<void (int previousStep, int currentStep)> onHighlightMoved;

private:
    void playingChanged (bool) override { update(); }
    void playingStepChanged (int) override { update(); }
    void focusedPageChanged (std::shared_ptr<PageData>, std::shared_ptr<PageData>) override { update(); }

    int computeHighlightedStep() const;
    void update();

    SequenceStateManager& state;
    SequenceDataFocusManager& sequenceFocus;
    int highlightedStep = -1;

    JUCE_DECLARE_NON_COPYABLE (PlayingStepHighlight)
};

} // namespace chord_velvane::ui::simple
