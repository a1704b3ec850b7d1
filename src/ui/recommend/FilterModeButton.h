#pragma once

#include "recommend/StandardFilterModeManager.h"
#include "ui/look/RecommendLooks.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** The filter-mode switch of a recommendation pane: the round "Velvane" button (the chords that
    may follow) above the round "Voicing" button (other voicings of the chord). The button of the
    current mode is on. */
class FilterModeButton : public juce::Component
    , private StandardFilterModeManager::Listener
{
public:
    explicit FilterModeButton (StandardFilterModeManager& filterMode);
    ~FilterModeButton() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    juce::Button& getVelvaneButton() noexcept { return velvaneButton; }
    juce::Button& getVoicingButton() noexcept { return voicingButton; }

private:
    void filterModeChanged (StandardFilterModeManager&) override { refresh(); }
    void refresh();
    juce::Rectangle<int> velvaneCaptionBounds() const;

    StandardFilterModeManager& filterMode;
    LayoutScaler scaler { *this, 38 };
    FilterModeButtonLook look { *this };
    juce::TextButton velvaneButton { "Velvane" };
    juce::TextButton voicingButton { "Voicing" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilterModeButton)
};

} // namespace chord_velvane::ui::simple
