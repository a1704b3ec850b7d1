#pragma once

#include "ui/look/ScaledLook.h"

namespace chord_velvane::ui::simple
{

/** The sequence panel's velocity and gate sliders (owner: each slider group, 252 wide): a thin
    grey track 200 design pixels long with a mint value bar and no thumb, and the value right of
    it. */
class SliderGroupLook : public ScaledLook
{
public:
    SliderGroupLook (const juce::Component& owner, int ownerDesignWidth = 252);

    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float minSliderPos, float maxSliderPos,
                           juce::Slider::SliderStyle, juce::Slider&) override;
    juce::Label* createSliderTextBox (juce::Slider&) override;
    juce::Slider::SliderLayout getSliderLayout (juce::Slider&) override;
};

} // namespace chord_velvane::ui::simple
