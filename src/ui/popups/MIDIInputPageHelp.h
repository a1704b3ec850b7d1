#pragma once

#include "recommend/ChordRecommendModeManager.h"
#include "ui/popups/MidiInputHelpLabels.h"

namespace chord_velvane::ui::simple
{

/** Help overlay over the page buttons: 69 turns a recommendation page down and 71 up; in
    Performance mode both panes have their own pair. */
class MIDIInputPageHelp : public juce::Component
{
public:
    static constexpr int designWidth = 742;

    explicit MIDIInputPageHelp (const ChordRecommendModeManager&);

    void mouseDown (const juce::MouseEvent&) override;
    void resized() override;
    void visibilityChanged() override;
    void paint (juce::Graphics&) override;

    MidiInputHelpLabels& getLabels() noexcept { return labels; }

private:
    enum LabelIndex
    {
        standardPageDown,
        standardPageUp,
        performPageDown1,
        performPageUp1,
        performPageDown2,
        performPageUp2
    };

    void layOutForMode();
    bool isShownInMode (int index, int mode) const;

    const ChordRecommendModeManager& modeManager;
    LayoutScaler scaler { *this, designWidth };
    MidiInputHelpLabels labels;
};

} // namespace chord_velvane::ui::simple
