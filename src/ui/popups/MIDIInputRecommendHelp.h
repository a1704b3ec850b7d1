#pragma once

#include "ui/popups/ModeHelpOverlay.h"

namespace chord_velvane::ui::simple
{

/** Help overlay over the recommendation buttons: the keys 72..103 on the 32 Standard buttons,
    or 72..87 and 96..111 on the two Performance panes. Laid out for the current mode whenever it
    becomes visible; presses go up to the help window. */
class MIDIInputRecommendHelp : public ModeHelpOverlay
{
public:
    static constexpr int designWidth = 712;
    static constexpr int numLabels = 32;

    explicit MIDIInputRecommendHelp (const ChordRecommendModeManager&);

    void paint (juce::Graphics&) override;

private:
    void layOutForMode() override;
};

} // namespace chord_velvane::ui::simple
