#pragma once

#include "ui/sequence/BarsGroup.h"
#include "ui/sequence/DirectionGroup.h"
#include "ui/sequence/GateLengthSliderGroup.h"
#include "ui/sequence/PageInfoLabel.h"
#include "ui/sequence/PlayingStepLabel.h"
#include "ui/sequence/SequenceGroup.h"
#include "ui/sequence/SequencePlayRecGroup.h"
#include "ui/sequence/StepButtonArea.h"
#include "ui/sequence/VelocitySliderGroup.h"

namespace chord_velvane::ui::simple
{

/** The right-hand column: the sequence selector, play and record, the bar and step readouts,
    the bars, the running direction, the sixteen steps of the shown bar and the gate-length and
    velocity sliders for the focused steps. */
class SequenceArea : public juce::Component
{
public:
    /** `files` is where the sequence library is written (the user's library folder unless
        given). */
    explicit SequenceArea (const SequenceContext& context, LibraryFiles files = {});
    ~SequenceArea() override;

    SequenceGroup& getSequenceGroup() noexcept { return sequenceGroup; }
    SequencePlayRecGroup& getPlayRecGroup() noexcept { return playRecGroup; }
    PageInfoLabel& getPageInfoLabel() noexcept { return pageInfoLabel; }
    PlayingStepLabel& getPlayingStepLabel() noexcept { return playingStepLabel; }
    BarsGroup& getBarsGroup() noexcept { return barsGroup; }
    DirectionGroup& getDirectionGroup() noexcept { return directionGroup; }
    StepButtonArea& getStepButtonArea() noexcept { return stepButtonArea; }
    GateLengthSliderGroup& getGateLengthSliderGroup() noexcept { return gateLengthSliderGroup; }
    VelocitySliderGroup& getVelocitySliderGroup() noexcept { return velocitySliderGroup; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    LayoutScaler scaler { *this, 284 };
    SequenceGroup sequenceGroup;
    SequencePlayRecGroup playRecGroup;
    PageInfoLabel pageInfoLabel;
    PlayingStepLabel playingStepLabel;
    BarsGroup barsGroup;
    DirectionGroup directionGroup;
    StepButtonArea stepButtonArea;
    GateLengthSliderGroup gateLengthSliderGroup;
    VelocitySliderGroup velocitySliderGroup;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SequenceArea)
};

} // namespace chord_velvane::ui::simple
