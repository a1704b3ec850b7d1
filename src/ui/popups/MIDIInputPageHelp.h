#pragma once

#include "ui/popups/ModeHelpOverlay.h"

namespace chord_velvane::ui::simple
{

/** Help overlay over the page buttons: 69 turns a recommendation page down and 71 up; in
    Performance mode both panes have their own pair. */
class MIDIInputPageHelp : public ModeHelpOverlay
{
public:
    static constexpr int designWidth = 742;

    explicit MIDIInputPageHelp (const ChordRecommendModeManager&);

    void paint (juce::Graphics&) override;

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

    void layOutForMode() override;
    bool isShownInMode (int index, int mode) const;
};

} // namespace chord_velvane::ui::simple
