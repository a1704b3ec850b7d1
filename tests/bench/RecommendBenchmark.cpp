/*
 * Times how long the recommendation lists take to rebuild when the same chord is focused again.
 * Each benchmark turns its argument into a chord picked for its long list, builds a Wiring around
 * it outside the timed loop and calls focusSingle inside it. The length of the resulting list is
 * reported beside the time, so a faster run can be told from a shorter list.
 */
#include "LongestRecommendationLists.h"
#include "recommend/RecommendFixture.h"

#include <benchmark/benchmark.h>

using namespace chord_velvane;

namespace
{

struct Wiring : test::RecommendFixture
{
    Wiring (const juce::Array<int>& selectedChord, int mode, int filterMode)
    {
        // Notes and modes are set before the focus call, so focusing works from the final
        // settings.
        chordsetFocus.getWorkingChordset()->getChord (0)->setNotes (selectedChord);
        standard.getFilterModeManager().setMode (filterMode);
        modeManager.setMode (mode);
        chordsetFocus.focusSingle (0);
    }
};

// Passed as the benchmark argument and cast back: voicings:0 in the output means followUps,
// voicings:1 means voicings.
enum Source
{
    followUps,
    voicings
};

juce::Array<int> chordFor (Source source)
{
    return source == followUps ? chordWithMostFollowUps() : chordWithMostVoicings();
}

// One rebuild of the Standard list after the chord-stock selection changed.
void BM_StandardListRebuild (benchmark::State& state)
{
    const auto source = static_cast<Source> (state.range (0));
    Wiring wiring { chordFor (source), ChordRecommendModeManager::standardMode,
                    source == followUps ? StandardFilterModeManager::velvaneFilter : StandardFilterModeManager::voicingFilter };

    for (auto _ : state)
        wiring.chordsetFocus.focusSingle (0);

    state.counters["chords"] = wiring.standard.getNumRecommendations();
}
BENCHMARK (BM_StandardListRebuild)->Arg (followUps)->Arg (voicings)->ArgName ("voicings")->Unit (benchmark::kMicrosecond);

// One restart of the Performance panes: the left pane's follow-up, voicing and shown lists are
// refilled and the right pane is cleared.
void BM_PerformancePaneRebuild (benchmark::State& state)
{
    const auto source = static_cast<Source> (state.range (0));
    Wiring wiring { chordFor (source), ChordRecommendModeManager::performanceMode, StandardFilterModeManager::velvaneFilter };

    // Wiring sets only the Standard filter; the left pane's own manager is switched here, before
    // timing starts.
    if (source == voicings)
        wiring.performance.getFilterModeManager (0).setMode (StandardFilterModeManager::voicingFilter);

    for (auto _ : state)
        wiring.chordsetFocus.focusSingle (0);

    state.counters["chords"] = wiring.performance.getNumShown (0);
}
BENCHMARK (BM_PerformancePaneRebuild)->Arg (followUps)->Arg (voicings)->ArgName ("voicings")->Unit (benchmark::kMicrosecond);

} // namespace
