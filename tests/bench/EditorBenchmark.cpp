// The plug-in window: opening it (construction plus the first full paint) at the smallest and the
// largest window size, and a full repaint of the largest. The goals are under 150 ms to open at
// 1024 x 800 and under 16 ms (one frame) to repaint at 2048 x 1600. The memory the open editor
// adds (decoded images, the font faces, the components) is reported as a counter.

#include "plugin/KestrixVelvanePluginAudioProcessor.h"
#include "ui/editor/KestrixVelvanePluginAudioProcessorEditor.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>

using namespace chord_velvane;

namespace
{

/** Resident memory of the process in kilobytes (Linux), 0 elsewhere. */
long residentKilobytes()
{
    std::ifstream statm ("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident))
        return 0;
    return resident * 4;
}

class EditorBench
{
public:
    explicit EditorBench (int sizeMode)
    {
        settings.writeWindowSize (sizeMode);
    }

    ~EditorBench() { settingsFolder.deleteRecursively(); }

    std::unique_ptr<ui::simple::KestrixVelvanePluginAudioProcessorEditor> open()
    {
        return std::make_unique<ui::simple::KestrixVelvanePluginAudioProcessorEditor> (processor, processor.getInstanceGraph(), settings);
    }

    static void paintFully (juce::Component& editor, juce::Image& image)
    {
        juce::Graphics g (image);
        editor.paintEntireComponent (g, true);
    }

private:
    juce::File settingsFolder = juce::File::getSpecialLocation (juce::File::tempDirectory).getNonexistentChildFile ("cv-bench-settings", "", false);
    UserSettingsFile settings { settingsFolder };
    KestrixVelvanePluginAudioProcessor processor;
};

void openEditorAndPaint (benchmark::State& state)
{
    const auto sizeMode = static_cast<int> (state.range (0));
    EditorBench bench (sizeMode);
    const auto size = ui::simple::WindowSizeController::sizeOfMode (sizeMode);
    const auto before = residentKilobytes();
    long added = 0;

    for (auto _ : state)
    {
        auto editor = bench.open();
        juce::Image image (juce::Image::ARGB, size.getWidth(), size.getHeight(), true);
        EditorBench::paintFully (*editor, image);
        benchmark::DoNotOptimize (image.getPixelAt (0, 0));

        state.PauseTiming();
        added = juce::jmax (added, residentKilobytes() - before);
        editor.reset();
        state.ResumeTiming();
    }

    state.counters["open_editor_kB"] = static_cast<double> (added);
}

void repaintEditor (benchmark::State& state)
{
    EditorBench bench (2);
    auto editor = bench.open();
    juce::Image image (juce::Image::ARGB, editor->getWidth(), editor->getHeight(), true);
    EditorBench::paintFully (*editor, image);

    for (auto _ : state)
    {
        EditorBench::paintFully (*editor, image);
        benchmark::DoNotOptimize (image.getPixelAt (0, 0));
    }
}

} // namespace

// Size modes: 0 is 1024 x 800, 2 is 2048 x 1600.
BENCHMARK (openEditorAndPaint)->Arg (0)->Arg (2)->Unit (benchmark::kMillisecond);
BENCHMARK (repaintEditor)->Unit (benchmark::kMillisecond);
