#pragma once

#include "recommend/ChordRecommendModeManager.h"
#include "ui/popups/MidiInputHelpLabels.h"

namespace chord_velvane::ui::simple
{

/** Base of the help overlays whose labels depend on the recommendation mode: lays them out for
    the current mode whenever the overlay is shown or resized, hides them when it is hidden, and
    passes presses up to the help window, which closes on them. */
class ModeHelpOverlay : public juce::Component
{
public:
    ModeHelpOverlay (const ChordRecommendModeManager& modes, int designWidth)
        : modeManager (modes)
        , scaler (*this, designWidth)
    {
    }

    void mouseDown (const juce::MouseEvent& event) override
    {
        if (auto* parent = getParentComponent())
            parent->mouseDown (event.getEventRelativeTo (parent));
    }

    void resized() override
    {
        if (isVisible())
            layOutForMode();
    }

    void visibilityChanged() override
    {
        if (isVisible())
            layOutForMode();
        else
            labels.hideAll();
    }

    MidiInputHelpLabels& getLabels() noexcept { return labels; }

protected:
    virtual void layOutForMode() = 0;

    const ChordRecommendModeManager& modeManager;
    LayoutScaler scaler;
    MidiInputHelpLabels labels;
};

} // namespace chord_velvane::ui::simple
