// Cost of one 512-sample block at 48 kHz with a number of notes sounding. The real-time budget
// of such a block is 10.67 ms; the goal is to stay under 1% of it.

#include "plugin/KestrixVelvanePluginAudioProcessor.h"
#include "preview/PreviewSoundLibrary.h"

#include <benchmark/benchmark.h>

using namespace chord_velvane;

namespace
{

void processBlockWithSoundingNotes (benchmark::State& state)
{
    const auto numNotes = (int) state.range (0);
    KestrixVelvanePluginAudioProcessor processor;
    processor.setPlayConfigDetails (2, 2, 48000.0, 512);
    processor.prepareToPlay (48000.0, 512);
    juce::SharedResourcePointer<PreviewSoundLibrary>()->waitUntilReady (10000); // the notes sound

    static int tags[128];
    for (int i = 0; i < numNotes; ++i)
        processor.getInstanceGraph().midiMessageBridge.schedule (&tags[i], plainNoteKind, i % 128, 100, -1.0, 0.0);

    juce::AudioBuffer<float> buffer (2, 512);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi); // starts the notes

    for (auto _ : state)
    {
        buffer.clear();
        midi.clear();
        processor.processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }
}

} // namespace

BENCHMARK (processBlockWithSoundingNotes)->Arg (0)->Arg (16)->Arg (128)->Unit (benchmark::kMicrosecond);
