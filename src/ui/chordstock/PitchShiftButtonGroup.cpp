#include "ui/chordstock/PitchShiftButtonGroup.h"

#include "keys/ChordsetShift.h"

namespace chord_velvane::ui::simple
{

PitchShiftButtonGroup::PitchShiftButtonGroup (const juce::String& titleToUse, int semitoneStepToUse, ChordsetDataFocusManager& chordsetFocusToUse)
    : title (titleToUse)
    , semitoneStep (semitoneStepToUse)
    , chordsetFocus (chordsetFocusToUse)
{
    setName (title.isEmpty() ? juce::String ("PitchShiftFrame") : title);

    if (title.isEmpty())
    {
        setInterceptsMouseClicks (false, false);
        return;
    }

    titleLabel.setText (title, juce::dontSendNotification);
    titleLabel.setJustificationType (juce::Justification::centred);
    titleLabel.setInterceptsMouseClicks (false, false);
    downButton.onClick = [this]
    { shift (-1); };
    upButton.onClick = [this]
    { shift (1); };

    for (auto* child : std::initializer_list<juce::Component*> { &titleLabel, &downButton, &upButton })
        addAndMakeVisible (*child);
}

PitchShiftButtonGroup::~PitchShiftButtonGroup() = default;

bool PitchShiftButtonGroup::shift (int steps)
{
    return shiftChordset (*chordsetFocus.getWorkingChordset(), steps * semitoneStep);
}

void PitchShiftButtonGroup::paint (juce::Graphics&) {}

void PitchShiftButtonGroup::resized() {}

} // namespace chord_velvane::ui::simple
