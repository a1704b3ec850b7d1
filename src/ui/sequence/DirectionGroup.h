#pragma once

#include "engine/RunningDirectionModeManager.h"
#include "ui/sequence/DirectionButton.h"

#include <array>

namespace chord_velvane::ui::simple
{

/** How the sequencer runs through a page: four order buttons (right, down, clockwise,
    counter-clockwise; exactly one is on) and the reverse and switch-back switches. The buttons
    show the sequencer's settings and change them. */
class DirectionGroup : public juce::Component
    , private RunningDirectionModeManager::Listener
{
public:
    static constexpr int numOrderButtons = RunningDirectionModeManager::numDirections;

    explicit DirectionGroup (RunningDirectionModeManager& directions);
    ~DirectionGroup() override;

    /** The order buttons 0..3, then "ReverseBtn" (4) and "SwitchBackBtn" (5). */
    DirectionButton& getButton (int index) { return *buttons[(size_t) index]; }

    void resized() override;

private:
    void runningDirectionChanged() override { showSettings(); }
    void showSettings();

    RunningDirectionModeManager& directions;
    LayoutScaler scaler { *this, 268 };
    // One look for the six buttons, drawing each to its own width. Built before the buttons.
    DirectionGroupLook look { *this, 268 };
    std::array<std::unique_ptr<DirectionButton>, 6> buttons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DirectionGroup)
};

} // namespace chord_velvane::ui::simple
