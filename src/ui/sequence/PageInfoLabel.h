#pragma once

#include "engine/SequenceStateManager.h"
#include "model/editing/SequenceDataFocusManager.h"

#include "ui/look/LayoutScaler.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** The bar the sequencer plays and the number of bars in use, "2/4", or "-/4" while no bar of
    the sequence plays. */
class PageInfoLabel : public juce::Component
    , private SequenceStateManager::Listener
    , private SequenceData::Listener
{
public:
    PageInfoLabel (SequenceStateManager& state, SequenceDataFocusManager& sequenceFocus);
    ~PageInfoLabel() override;

    /** The readout, as "2/4". */
    juce::String getReadout() const { return number.getText(); }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void playingStepChanged (int) override { update(); }
    void playingChanged (bool) override { update(); }
    void pageSizeChanged (int) override { update(); }

    void update();

    SequenceStateManager& state;
    SequenceDataFocusManager& sequenceFocus;
    LayoutScaler scaler { *this, 54 };
    juce::Label number, caption;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PageInfoLabel)
};

} // namespace chord_velvane::ui::simple
