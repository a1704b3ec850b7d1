#pragma once

#include "model/editing/ChordsetDataFocusManager.h"
#include "ui/look/TextButtonLooks.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** "OCTAVE" or "TRANSPOSE": "-" and "+" shift every chord of the working chordset by the group's
    step (12 or 1 semitones). A shift that would push any note out of 0..127 does nothing.
    With an empty title the group is only the rounded frame behind the chord stock's controls. */
class PitchShiftButtonGroup : public juce::Component
{
public:
    PitchShiftButtonGroup (const juce::String& title, int semitoneStep, ChordsetDataFocusManager& chordsetFocus);
    ~PitchShiftButtonGroup() override;

    juce::TextButton& getDownButton() noexcept { return downButton; }
    juce::TextButton& getUpButton() noexcept { return upButton; }

    /** Shifts by steps × the group's step; returns whether the chords moved. */
    bool shift (int steps);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    bool isFrame() const noexcept { return title.isEmpty(); }

    const juce::String title;
    const int semitoneStep;
    ChordsetDataFocusManager& chordsetFocus;
    const int designWidth;
    LayoutScaler scaler { *this, designWidth };
    PitchShiftButtonLook buttonLook { *this };
    juce::Label titleLabel;
    juce::TextButton downButton { "-" }, upButton { "+" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PitchShiftButtonGroup)
};

} // namespace chord_velvane::ui::simple
