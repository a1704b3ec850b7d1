// The open editor while a sequence plays: the sequencer's position moves on every sixteenth note
// (12 times a second at 180 BPM) and the editor follows it from the message thread. The window,
// 2048 x 1600, gets a peer of its own that, like a real window, collects the regions the
// components invalidate and paints exactly those into its image when asked, without a display.
// Each iteration runs the message loop in real time for a stretch of simulated playback and
// reports the share of one core the message thread spent painting (goal: under 2 %), the painted
// area per step, the thread's whole share with and without playback, and what was painted while
// nothing played (nothing: no timer keeps repainting).

#include "plugin/KestrixVelvanePluginAudioProcessor.h"
#include "support/OffscreenWindow.h"
#include "ui/editor/KestrixVelvanePluginAudioProcessorEditor.h"

#include <benchmark/benchmark.h>

using namespace chord_velvane;

namespace
{

using test::threadCpuSeconds;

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
        window.setBounds (editor->getLocalBounds());
        window.addAndMakeVisible (*editor);
        window.addToDesktop (0);
        window.setVisible (true);
        runMessageLoopFor (0.5); // the first full paint
        peer().takePaintedPixels();
        peer().takePaintingSeconds();
    }

    ~OpenEditorOnDisplay()
    {
        window.removeFromDesktop();
        editor.reset();
        settingsFolder.deleteRecursively();
    }

    test::OffscreenPeer& peer() { return *static_cast<test::OffscreenPeer*> (window.getPeer()); }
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
            peer().performAnyPendingRepaintsNow();
        }

        return (threadCpuSeconds() - cpuStart) / seconds;
    }

    void runMessageLoopFor (double seconds) { runFor (seconds, {}); }

private:
    juce::File settingsFolder = juce::File::getSpecialLocation (juce::File::tempDirectory).getNonexistentChildFile ("cv-bench-settings", "", false);
    UserSettingsFile settings { settingsFolder };
    KestrixVelvanePluginAudioProcessor processor;
    test::OffscreenWindow window;
    std::unique_ptr<ui::simple::KestrixVelvanePluginAudioProcessorEditor> editor;
};

void followPlayingSequenceAt180Bpm (benchmark::State& state)
{
    OpenEditorOnDisplay open;
    auto& sequencer = open.sequencerState();
    double playingShare = 0.0, idleShare = 0.0, paintingShare = 0.0, pixelsPerStep = 0.0, idlePixels = 0.0;

    for (auto _ : state)
    {
        idleShare = open.runFor (secondsPerRun, {});
        idlePixels = open.peer().takePaintedPixels();
        open.peer().takePaintingSeconds();

        sequencer.start();
        playingShare = open.runFor (secondsPerRun, [&sequencer] (int counter)
                                    { sequencer.setPositions (counter, counter % 16, 0, 0); });
        pixelsPerStep = open.peer().takePaintedPixels() / (secondsPerRun * stepsPerSecond);
        paintingShare = open.peer().takePaintingSeconds() / secondsPerRun;
        sequencer.stop();
        sequencer.resetPositions();

        state.SetIterationTime (secondsPerRun);
    }

    // painting_core_percent is the figure with the goal of 2 %; the two loop shares include the
    // benchmark's own polling of the message loop, so their difference is what playing adds.
    state.counters["painting_core_percent"] = paintingShare * 100.0;
    state.counters["playing_loop_core_percent"] = playingShare * 100.0;
    state.counters["idle_loop_core_percent"] = idleShare * 100.0;
    state.counters["painted_pixels_per_step"] = pixelsPerStep;
    state.counters["painted_pixels_idle"] = idlePixels;
}

} // namespace

BENCHMARK (followPlayingSequenceAt180Bpm)->Iterations (1)->UseManualTime()->Unit (benchmark::kMillisecond);
