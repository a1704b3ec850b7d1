#pragma once

#include "controller/MainController.h"
#include "model/editing/ChordsetDataFocusManager.h"
#include "recommend/ChordRecommendFilterManager.h"
#include "recommend/ChordRecommendModeManager.h"
#include "recommend/PageStateManager.h"
#include "recommend/PerformanceModeRecommendManager.h"

#include <array>

namespace chord_velvane
{

/** Keeps the audio thread's table of what each host key plays up to date: whenever anything it
    depends on changes (the mode, a recommendation list, a page, the chord stock's notes), the
    controller publishes the table again, at once, so a key that follows the change already
    plays from it. Message thread only. */
class HostKeyChordFeeder : private ChordRecommendModeManager::Listener
    , private ChordRecommendFilterManager::Listener
    , private PerformanceModeRecommendManager::Listener
    , private PageStateManager::Listener
    , private juce::ValueTree::Listener
{
public:
    HostKeyChordFeeder (MainController& controller,
                        ChordRecommendModeManager& modeManager,
                        ChordRecommendFilterManager& standardList,
                        PerformanceModeRecommendManager& performanceLists,
                        std::array<PageStateManager*, 3> pages,
                        ChordsetDataFocusManager& chordsetFocus);
    ~HostKeyChordFeeder() override;

private:
    void publish() { controller.publishHostKeyChords(); }

    void recommendModeChanged (int) override { publish(); }
    void recommendationsChanged() override { publish(); }
    void paneChanged (int) override { publish(); }
    void currentPageChanged (int) override { publish(); }
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override { publish(); }
    void valueTreeChildAdded (juce::ValueTree&, juce::ValueTree&) override { publish(); }
    void valueTreeChildRemoved (juce::ValueTree&, juce::ValueTree&, int) override { publish(); }
    void valueTreeChildOrderChanged (juce::ValueTree&, int, int) override { publish(); }
    void valueTreeRedirected (juce::ValueTree&) override { publish(); }

    MainController& controller;
    ChordRecommendModeManager& modeManager;
    ChordRecommendFilterManager& standardList;
    PerformanceModeRecommendManager& performanceLists;
    std::array<PageStateManager*, 3> pages;
    juce::ValueTree chordStockTree;

    JUCE_DECLARE_NON_COPYABLE (HostKeyChordFeeder)
};

} // namespace chord_velvane
