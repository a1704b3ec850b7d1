#pragma once

#include "ui/popups/MidiInputHelpLabels.h"

namespace chord_velvane::ui::simple
{

/** Help overlay over the 13 chord-stock slots: keys 48..60 (C2(48) .. C3(60)), in every mode. */
class MIDIInputStockHelp : public juce::Component
{
public:
    static constexpr int designWidth = 1006;
    static constexpr int numLabels = 13;

    MIDIInputStockHelp();

    void mouseDown (const juce::MouseEvent&) override;
    void resized() override;

    MidiInputHelpLabels& getLabels() noexcept { return labels; }

private:
    LayoutScaler scaler { *this, designWidth };
    MidiInputHelpLabels labels;
};

} // namespace chord_velvane::ui::simple
