// Time the message thread takes to handle a MIDI key: its side effects (undo transaction, focus,
// override) and publishing again what every key plays. The key's notes are scheduled by the
// audio thread; the hand-off through the message queue is not included.

#include "plugin/KestrixVelvanePluginAudioProcessor.h"

#include <benchmark/benchmark.h>

using namespace chord_velvane;

namespace
{

void keyHandledOnMessageThread (benchmark::State& state)
{
    const auto key = (int) state.range (0);
    KestrixVelvanePluginAudioProcessor processor;
    auto& controller = processor.getInstanceGraph().mainController;
    const juce::Array<juce::MidiMessage> press { juce::MidiMessage::noteOn (1, key, (juce::uint8) 100) };

    for (auto _ : state)
    {
        controller.handleMidiMessages (press);

        state.PauseTiming();
        processor.getInstanceGraph().undoManager->clearUndoHistory();
        state.ResumeTiming();
    }
}

} // namespace

// 48: a chord-stock slot; 74: a Standard-mode recommendation.
BENCHMARK (keyHandledOnMessageThread)->Arg (48)->Arg (74)->Unit (benchmark::kMicrosecond);
