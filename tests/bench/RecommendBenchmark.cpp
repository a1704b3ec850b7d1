#include "chords/ChordTable.h"
#include "recommend/RecommendFixture.h"

#include <benchmark/benchmark.h>

using namespace chord_velvane;

namespace
{

/** The table chord with the longest follow-up list. */
juce::Array<int> chordWithMostFollowUps()
{
    int best = 0;
    for (int i = 1; i < getNumChordProgressions(); ++i)
        if (getChordProgressionAt (i).nextCount > getChordProgressionAt (best).nextCount)
            best = i;
    return chordNotesOf (getChordProgressionAt (best));
}

/** A root-position G# major-family chord: that voicing list is the longest of the table. */
juce::Array<int> chordWithMostVoicings()
{
    for (int i = 0; i < getNumChordProgressions(); ++i)
    {
        const auto& record = getChordProgressionAt (i);
        if (record.category == eMaj && record.notes[0] % 12 == 8 && !juce::String (record.name).containsChar ('/'))
            return chordNotesOf (record);
    }
    return {};
}

struct Wiring : test::RecommendFixture
{
    Wiring (const juce::Array<int>& selectedChord, int mode, int filterMode)
    {
        chordsetFocus.getWorkingChordset()->getChord (0)->setNotes (selectedChord);
        standard.getFilterModeManager().setMode (filterMode);
        modeManager.setMode (mode);
        chordsetFocus.focusSingle (0);
    }
};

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

    if (source == voicings)
        wiring.performance.getFilterModeManager (0).setMode (StandardFilterModeManager::voicingFilter);

    for (auto _ : state)
        wiring.chordsetFocus.focusSingle (0);

    state.counters["chords"] = wiring.performance.getNumShown (0);
}
BENCHMARK (BM_PerformancePaneRebuild)->Arg (followUps)->Arg (voicings)->ArgName ("voicings")->Unit (benchmark::kMicrosecond);

} // namespace
