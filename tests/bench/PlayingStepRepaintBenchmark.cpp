// The open editor while a sequence plays: the sequencer's position moves on every sixteenth note
// (12 times a second at 180 BPM) and the editor follows it from the message thread. The window
// is put on the display (Xvfb in the test run) at 2048 x 1600, so the real peer paints exactly
// the regions the components invalidate. Each iteration runs the message loop in real time for
// a stretch of simulated playback and reports the share of one core the message thread used,
// handling the notifications and painting (goal: under 2 %), and for comparison the same
// stretch with nothing playing, which shows that no timer keeps the thread busy.

#include "plugin/KestrixVelvanePluginAudioProcessor.h"
#include "ui/editor/KestrixVelvanePluginAudioProcessorEditor.h"

#include <benchmark/benchmark.h>

#include <ctime>

using namespace chord_velvane;

namespace
{

double threadCpuSeconds()
{
    timespec now {};
    ::clock_gettime (CLOCK_THREAD_CPUTIME_ID, &now);
    return (double) now.tv_sec + (double) now.tv_nsec * 1.0e-9;
}

constexpr double beatsPerMinute = 180.0;
constexpr double stepsPerSecond = beatsPerMinute / 60.0 * 4.0;
constexpr double secondsPerRun = 2.0;

class OpenEditorOnDisplay
{
public:
    OpenEditorOnDisplay()
    {
        settings.writeWindowSize (2);
        editor = std::make_unique<ui::simple::KestrixVelvanePluginAudioProcessorEditor> (processor, processor.getInstanceGraph(), settings);
        editor->addToDesktop (juce::ComponentPeer::windowIsTemporary);
        editor->setVisible (true);
        runMessageLoopFor (0.5); // the first full paint
    }

    ~OpenEditorOnDisplay()
    {
        editor.reset();
        settingsFolder.deleteRecursively();
    }

    bool isOnDisplay() const { return editor->getPeer() != nullptr; }
    SequenceStateManager& sequencerState() { return processor.getInstanceGraph().sequenceStateManager; }

    /** Runs the message loop in real time; `onStep` is called at each sixteenth note. Returns the
        share of one core the thread used. */
    double runFor (double seconds, const std::function<void (int stepCounter)>& onStep)
    {
        const auto start = juce::Time::getMillisecondCounterHiRes() / 1000.0;
        const auto cpuStart = threadCpuSeconds();
        int counter = 0;

        for (auto now = start; now - start < seconds; now = juce::Time::getMillisecondCounterHiRes() / 1000.0)
        {
            if (onStep != nullptr && now - start >= counter / stepsPerSecond)
                onStep (counter++);

            juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
        }

        return (threadCpuSeconds() - cpuStart) / seconds;
    }

    void runMessageLoopFor (double seconds) { runFor (seconds, {}); }

private:
    juce::File settingsFolder = juce::File::getSpecialLocation (juce::File::tempDirectory).getNonexistentChildFile ("cv-bench-settings", "", false);
    UserSettingsFile settings { settingsFolder };
    KestrixVelvanePluginAudioProcessor processor;
    std::unique_ptr<ui::simple::KestrixVelvanePluginAudioProcessorEditor> editor;
};

void followPlayingSequenceAt180Bpm (benchmark::State& state)
{
    OpenEditorOnDisplay open;

    if (!open.isOnDisplay())
    {
        state.SkipWithError ("no display to put the editor on");
        return;
    }

    auto& sequencer = open.sequencerState();
    double playingShare = 0.0, idleShare = 0.0;

    for (auto _ : state)
    {
        idleShare = open.runFor (secondsPerRun, {});

        sequencer.start();
        playingShare = open.runFor (secondsPerRun, [&sequencer] (int counter)
                                    { sequencer.setPositions (counter, counter % 16, 0, 0); });
        sequencer.stop();
        sequencer.resetPositions();

        state.SetIterationTime (secondsPerRun);
    }

    state.counters["playing_core_percent"] = playingShare * 100.0;
    state.counters["idle_core_percent"] = idleShare * 100.0;
}

} // namespace

BENCHMARK (followPlayingSequenceAt180Bpm)->Iterations (1)->UseManualTime()->Unit (benchmark::kMillisecond);
