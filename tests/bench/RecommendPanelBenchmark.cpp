// The recommendation panels from the click to the end of the repaint, headless, at the size
// they have in the 1024 × 800 window: a played chord's panel update has to fit in a frame.

#include "LongestRecommendationLists.h"
#include "plugin/KestrixVelvanePluginAudioProcessor.h"
#include "ui/recommend/PMRecommendArea.h"
#include "ui/InstanceRecommendContext.h"
#include "ui/MouseEvents.h"
#include "ui/recommend/SMRecommendArea.h"

#include <benchmark/benchmark.h>

using namespace chord_velvane;
using namespace chord_velvane::ui::simple;

namespace
{

/** A plug-in instance with both recommendation areas at their 1024 × 800 size. */
struct Panels
{
    Panels()
    {
        processor.setPlayConfigDetails (2, 2, 48000.0, 512);
        processor.prepareToPlay (48000.0, 512);
        processor.getInstanceGraph().chordsetDataFocusManager.getWorkingChordset()->getChord (0)->setNotes (chordWithMostVoicings());
        processor.getInstanceGraph().chordsetDataFocusManager.focusSingle (0);
        standardArea.setBounds (0, 0, 740, 506);
        performanceArea.setBounds (0, 0, 740, 506);
    }

    /** Lets the audio side start and end the notes a click scheduled. */
    void runBlock()
    {
        juce::AudioBuffer<float> buffer (2, 512);
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
    }

    static void repaint (juce::Component& area) { benchmark::DoNotOptimize (area.createComponentSnapshot (area.getLocalBounds())); }

    KestrixVelvanePluginAudioProcessor processor;
    KeyScaleStateManager keyScale;
    StepDataDragPayload dragPayload;
    RecommendPanelContext context = test::recommendContextFor (processor, keyScale, dragPayload, nullptr);
    SMRecommendArea standardArea { context };
    PMRecommendArea performanceArea { context };
};

// A click on "Voicing" rebuilds the Standard list into the longest list there is, and the
// panel repaints.
void BM_StandardPanelLargestListClickToRepaint (benchmark::State& state)
{
    Panels panels;
    auto& filterButton = panels.standardArea.getPane().getFilterModeButton();

    for (auto _ : state)
    {
        test::clickOn (filterButton.getVoicingButton());
        Panels::repaint (panels.standardArea);

        state.PauseTiming();
        test::clickOn (filterButton.getVelvaneButton());
        state.ResumeTiming();
    }

    test::clickOn (filterButton.getVoicingButton());
    state.counters["chords"] = panels.processor.getInstanceGraph().chordRecommendFilterManager.getNumRecommendations();
}
BENCHMARK (BM_StandardPanelLargestListClickToRepaint)->Unit (benchmark::kMillisecond);

// A chord chosen in the left Performance pane fills the right pane, and the panel repaints.
void BM_PerformancePaneSwitchClickToRepaint (benchmark::State& state)
{
    Panels panels;
    panels.processor.getInstanceGraph().chordRecommendModeManager.setMode (ChordRecommendModeManager::performanceMode);
    auto& leftButtons = panels.performanceArea.getPane (0).getButtonArea();
    int position = 0;

    for (auto _ : state)
    {
        test::clickOn (leftButtons.getButton (position));
        Panels::repaint (panels.performanceArea);

        state.PauseTiming();
        position = (position + 1) % 4;
        panels.runBlock();
        state.ResumeTiming();
    }

    state.counters["rightPaneChords"] = panels.processor.getInstanceGraph().performanceModeRecommendManager.getNumShown (1);
}
BENCHMARK (BM_PerformancePaneSwitchClickToRepaint)->Unit (benchmark::kMillisecond);

} // namespace
