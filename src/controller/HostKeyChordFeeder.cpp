/*
 * Subscribes to everything that decides which chord a host key plays and answers each callback by
 * having the controller publish the whole table again. Every source registered in the constructor
 * is released in the destructor, so all of them must outlive this object.
 */
#include "controller/HostKeyChordFeeder.h"

namespace chord_velvane
{

HostKeyChordFeeder::HostKeyChordFeeder (MainController& mainController,
                                        ChordRecommendModeManager& modes,
                                        ChordRecommendFilterManager& standard,
                                        PerformanceModeRecommendManager& performance,
                                        std::array<PageStateManager*, 3> pageStates,
                                        ChordsetDataFocusManager& chordsetFocus)
    : controller (mainController)
    , modeManager (modes)
    , standardList (standard)
    , performanceLists (performance)
    , pages (pageStates)
    , chordStockTree (chordsetFocus.getWorkingChordset()->getTree())
{
    modeManager.addListener (this);
    standardList.addListener (this);
    performanceLists.addListener (this);
    for (auto* pageState : pages)
        pageState->addListener (this);
    // JUCE ties listeners to this particular ValueTree object, so it has to remain a member.
    chordStockTree.addListener (this);

    // Provides a table at once, before the first change.
    publish();
}

HostKeyChordFeeder::~HostKeyChordFeeder()
{
    chordStockTree.removeListener (this);
    for (auto* pageState : pages)
        pageState->removeListener (this);
    performanceLists.removeListener (this);
    standardList.removeListener (this);
    modeManager.removeListener (this);
}

} // namespace chord_velvane
