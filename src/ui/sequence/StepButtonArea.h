#pragma once

#include "ui/sequence/PlayingStepHighlight.h"
#include "ui/sequence/StepButton.h"

#include <array>

namespace chord_velvane::ui::simple
{

/** The sixteen steps of the shown page as a 4 x 4 grid, numbered row by row. While the
    sequencer plays that page, only the two buttons whose highlight moves are repainted. */
class StepButtonArea : public juce::Component
{
public:
    static constexpr int numSteps = 16;

    explicit StepButtonArea (const SequenceContext& context);
    ~StepButtonArea() override;

    StepButton& getButton (int stepIndex) { return *buttons[(size_t) stepIndex]; }
    const PlayingStepHighlight& getHighlight() const noexcept { return highlight; }

    void resized() override;

private:
    void repaintStep (int stepIndex);

    LayoutScaler scaler { *this, 252 };
    PlayingStepHighlight highlight;
    std::array<std::unique_ptr<StepButton>, numSteps> buttons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StepButtonArea)
};

} // namespace chord_velvane::ui::simple
