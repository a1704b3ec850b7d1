// The audio callback while the sequencer plays six-note chords and the preview synthesiser
// sounds 16 voices, and the memory a second plug-in instance adds.

#include "plugin/KestrixVelvanePluginAudioProcessor.h"
#include "preview/PreviewSoundLibrary.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <malloc.h>
#include <unistd.h>

using namespace chord_velvane;

namespace
{

constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

/** Every step holds a different six-note chord with a long gate, so voices keep being started
    and all 16 stay busy. */
PlaybackSequenceSnapshot busySequence()
{
    PlaybackSequenceSnapshot sequence;
    sequence.pageCount = 2;
    for (int page = 0; page < 2; ++page)
        for (int step = 0; step < 16; ++step)
            for (int n = 0; n < 6; ++n)
                sequence.addNote (page, step, 36 + (step * 5 + n * 7 + page * 3) % 60, 100, 4);
    return sequence;
}

void BM_ProcessBlockWhilePlayingWith16Voices (benchmark::State& state)
{
    KestrixVelvanePluginAudioProcessor processor;
    processor.setPlayConfigDetails (2, 2, sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);
    juce::SharedResourcePointer<PreviewSoundLibrary>()->waitUntilReady (10000);
    processor.getInstanceGraph().playbackSequence.publish (busySequence());
    processor.getInstanceGraph().sequenceStateManager.setPlayRequested (true);

    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    auto runBlock = [&]
    {
        buffer.clear();
        midi.clear();
        processor.processBlock (buffer, midi);
    };

    for (int i = 0; i < 200; ++i) // warm up: every voice busy
        runBlock();

    int activeVoices = 0;
    auto& synth = processor.getInstanceGraph().previewSynth;
    for (int i = 0; i < synth.getNumVoices(); ++i)
        activeVoices += synth.getVoice (i)->isVoiceActive() ? 1 : 0;

    for (auto _ : state)
    {
        runBlock();
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }

    const auto budgetSeconds = blockSize / sampleRate;
    state.counters["activeVoices"] = activeVoices;
    // time per block as a percentage of the block's real-time budget (10.67 ms)
    state.counters["budgetPercent"] = benchmark::Counter ((double) state.iterations() * budgetSeconds / 100.0,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK (BM_ProcessBlockWhilePlayingWith16Voices)->Unit (benchmark::kMicrosecond);

size_t heapInUse()
{
    const auto info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

/** Resident memory of the process: what it has touched and the system keeps in memory for it,
    heap and constant data of the binary alike. */
size_t residentBytes()
{
    long pages = 0, resident = 0;
    if (auto* statm = std::fopen ("/proc/self/statm", "r"))
    {
        if (std::fscanf (statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose (statm);
    }
    return (size_t) resident * (size_t) sysconf (_SC_PAGESIZE);
}

// Heap and resident memory of the first instance (built, prepared and with its preview sounds
// ready) and of a second one. Run it alone (--benchmark_filter) for a first instance in the
// process; after other benchmarks the process has paid for the shared parts already.
void BM_MemoryAddedBySecondInstance (benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        const auto before = heapInUse();
        const auto residentBefore = residentBytes();
        auto first = std::make_unique<KestrixVelvanePluginAudioProcessor>();
        first->prepareToPlay (sampleRate, blockSize);
        juce::SharedResourcePointer<PreviewSoundLibrary> previewSounds;
        previewSounds->waitUntilReady (10000);
        const auto afterFirst = heapInUse();
        const auto residentAfterFirst = residentBytes();
        auto second = std::make_unique<KestrixVelvanePluginAudioProcessor>();
        second->prepareToPlay (sampleRate, blockSize);
        const auto afterSecond = heapInUse();
        const auto residentAfterSecond = residentBytes();

        size_t sampleHeap = 0;
        for (auto* sound : previewSounds->getSounds())
            sampleHeap += sound->getOwnedBytes();

        constexpr double mebibyte = 1024.0 * 1024.0;
        state.counters["firstInstanceMB"] = (double) (afterFirst - before) / mebibyte;
        state.counters["firstInstanceResidentMB"] = ((double) residentAfterFirst - (double) residentBefore) / mebibyte;
        state.counters["previewSamplesHeapMB"] = (double) sampleHeap / mebibyte;
        state.counters["secondInstanceKB"] = (double) (afterSecond - afterFirst) / 1024.0;
        state.counters["secondInstanceResidentKB"] = ((double) residentAfterSecond - (double) residentAfterFirst) / 1024.0;
        second.reset();
        first.reset();
        state.ResumeTiming();
    }
}
BENCHMARK (BM_MemoryAddedBySecondInstance)->Iterations (1)->Unit (benchmark::kMillisecond);

} // namespace
