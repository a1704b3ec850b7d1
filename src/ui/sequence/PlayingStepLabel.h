/*
 * Declares a framed step readout that holds no playing position of its own, just the text last
 * derived from the sequencer state.
 */
#pragma once

#include "engine/SequenceStateManager.h"

#include "ui/look/LayoutScaler.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** The step the sequencer plays, 1..16, or "-" while none plays. */
class PlayingStepLabel : public juce::Component
    , private SequenceStateManager::Listener
{
public:
    explicit PlayingStepLabel (SequenceStateManager& state);
    ~PlayingStepLabel() override;

    juce::String getReadout() const { return number.getText(); }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    // Both notifications ignore their argument and read the state again, so the order in which
    // they arrive does not matter.
    void playingStepChanged (int) override { update(); }
    void playingChanged (bool) override { update(); }

    void update();

    SequenceStateManager& state;
    LayoutScaler scaler { *this, 48 };
    juce::Label caption, number;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PlayingStepLabel)
};

} // namespace chord_velvane::ui::simple
