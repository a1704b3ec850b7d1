/*
 * Declares the captioned mode selector, which holds the mode manager by reference and listens to
 * it privately, so the manager must outlive the component.
 */
#pragma once

#include "recommend/ChordRecommendModeManager.h"
#include "ui/look/ComboBoxLooks.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** The "MODE" selector of the top bar: "Standard" (item 1) or "Performance Mode" (item 2). */
class RecommendModeGroup : public juce::Component
    , private ChordRecommendModeManager::Listener
{
public:
    explicit RecommendModeGroup (ChordRecommendModeManager& modeManager);
    ~RecommendModeGroup() override;

    void resized() override;

    juce::ComboBox& getComboBox() noexcept { return comboBox; }

private:
    void recommendModeChanged (int newMode) override;

    ChordRecommendModeManager& modeManager;
    // 198 is the right edge of the box in resized(): x 48 plus width 150.
    LayoutScaler scaler { *this, 198 };
    // Declared before comboBox, so it is destroyed after the box that uses it.
    MainAreaComboBoxLook comboLook { *this, 198 };
    juce::Label caption { {}, "MODE" };
    juce::ComboBox comboBox;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RecommendModeGroup)
};

} // namespace chord_velvane::ui::simple
