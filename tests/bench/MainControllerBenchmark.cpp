// Time from a MIDI key reaching the controller on the message thread to its chord's notes being
// scheduled on the note bridge (the hand-off through the message queue is not included).

#include "plugin/KestrixVelvanePluginAudioProcessor.h"

#include <benchmark/benchmark.h>

using namespace chord_velvane;

namespace
{

void keyToScheduledNotes (benchmark::State& state)
{
    const auto key = (int) state.range (0);
    KestrixVelvanePluginAudioProcessor processor;
    auto& controller = processor.getInstanceGraph().mainController;
    const juce::Array<juce::MidiMessage> press { juce::MidiMessage::noteOn (1, key, (juce::uint8) 100) };

    for (auto _ : state)
    {
        controller.handleMidiMessages (press);

        state.PauseTiming();
        processor.getInstanceGraph().midiMessageBridge.cancel (controller.getKeySource (key));
        processor.getInstanceGraph().undoManager->clearUndoHistory();
        state.ResumeTiming();
    }
}

} // namespace

// 48: a chord-stock slot; 74: a Standard-mode recommendation.
BENCHMARK (keyToScheduledNotes)->Arg (48)->Arg (74)->Unit (benchmark::kMicrosecond);
