#pragma once

#include "engine/SequenceStateManager.h"
#include "ui/look/LayoutScaler.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** Play (design 40 × 30) and record (30 × 30, round to the mouse) for the sequencer. The
    buttons only ask: the sequencer starts, stops and arms recording on the audio side and the
    buttons show what it reports. */
class SequencePlayRecGroup : public juce::Component
    , private SequenceStateManager::Listener
{
public:
    explicit SequencePlayRecGroup (SequenceStateManager& state);
    ~SequencePlayRecGroup() override;

    juce::Button& getPlayButton() noexcept { return *playButton; }
    juce::Button& getRecordButton() noexcept { return *recordButton; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void playingChanged (bool) override;
    void recordingChanged (bool isRecording) override;

    SequenceStateManager& state;
    LayoutScaler scaler { *this, 250 };
    std::unique_ptr<juce::Button> playButton, recordButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SequencePlayRecGroup)
};

} // namespace chord_velvane::ui::simple
