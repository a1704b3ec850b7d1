#pragma once

#include "ui/recommend/SMPane.h"

namespace chord_velvane::ui::simple
{

/** The Standard-mode recommendation area: one pane of 32 buttons over a ringed panel. Shown
    only in Standard mode. */
class SMRecommendArea : public juce::Component
    , private ChordRecommendModeManager::Listener
    , private ChordRecommendFilterManager::Listener
{
public:
    explicit SMRecommendArea (const RecommendPanelContext& context);
    ~SMRecommendArea() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    SMPane& getPane() noexcept { return pane; }

private:
    void recommendModeChanged (int newMode) override;
    void recommendationsChanged() override { repaint(); }

    ChordRecommendModeManager& modeManager;
    ChordRecommendFilterManager& list;
    LayoutScaler scaler { *this, 740 };
    SMPane pane;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SMRecommendArea)
};

} // namespace chord_velvane::ui::simple
