#pragma once

#include "recommend/ChordRecommendModeManager.h"
#include "ui/popups/MidiInputHelpLabels.h"

namespace chord_velvane::ui::simple
{

/** Help overlay over the recommendation buttons: the keys 72..103 on the 32 Standard buttons,
    or 72..87 and 96..111 on the two Performance panes. Laid out for the current mode whenever it
    becomes visible; presses go up to the help window. */
class MIDIInputRecommendHelp : public juce::Component
{
public:
    static constexpr int designWidth = 712;
    static constexpr int numLabels = 32;

    explicit MIDIInputRecommendHelp (const ChordRecommendModeManager&);

    void mouseDown (const juce::MouseEvent&) override;
    void resized() override;
    void visibilityChanged() override;
    void paint (juce::Graphics&) override;

    MidiInputHelpLabels& getLabels() noexcept { return labels; }

private:
    void layOutForMode();

    const ChordRecommendModeManager& modeManager;
    LayoutScaler scaler { *this, designWidth };
    MidiInputHelpLabels labels;
};

} // namespace chord_velvane::ui::simple
