#pragma once

#include "ui/recommend/PMPane.h"

namespace chord_velvane::ui::simple
{

/** The Performance-mode recommendation area: the left and the right pane over one ringed panel,
    whose rings light up over the active pane. Shown only in Performance mode. */
class PMRecommendArea : public juce::Component
    , private ChordRecommendModeManager::Listener
    , private PerformanceModeRecommendManager::Listener
{
public:
    explicit PMRecommendArea (const RecommendPanelContext& context);
    ~PMRecommendArea() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    PMPane& getPane (int pane) noexcept { return pane == 0 ? leftPane : rightPane; }

private:
    void recommendModeChanged (int newMode) override;
    void paneChanged (int) override { repaint(); }

    ChordRecommendModeManager& modeManager;
    PerformanceModeRecommendManager& lists;
    LayoutScaler scaler { *this, 740 };
    PMPane leftPane;
    PMPane rightPane;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PMRecommendArea)
};

} // namespace chord_velvane::ui::simple
