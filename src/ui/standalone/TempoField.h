#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace chord_velvane::ui::simple
{

/** The tempo of the Standalone app's own clock, in the app's title bar: "Tempo", then the BPM
    in a box to type into, with arrows beside it that step it by one (drag them or use the mouse
    wheel for bigger steps). The value stays a whole number inside the range; a typed value
    outside it is brought to its nearer end, text that is no number leaves it as it was. Each
    change is handed on at once. */
class TempoField : public juce::Component
{
public:
    using OnChange = std::function<void (double bpm)>;

    TempoField (double minBpm, double maxBpm, double initialBpm, OnChange onChange);

    double getTempo() const { return slider.getValue(); }

    juce::Slider& getSlider() noexcept { return slider; }

    void paint (juce::Graphics&) override;
    void resized() override;

    /** The caption's width before the box. */
    static constexpr int captionWidth = 46;

private:
    juce::Slider slider { juce::Slider::IncDecButtons, juce::Slider::TextBoxLeft };
    OnChange onChange;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TempoField)
};

} // namespace chord_velvane::ui::simple
