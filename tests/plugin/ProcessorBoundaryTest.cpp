/*
 * Tests what crosses the border between host and processor: channel layouts, input audio, and MIDI
 * in both directions. Processors are set up directly, without the harness, so that the buffers
 * passed to processBlock can be filled and inspected by hand. The same MIDI buffer carries the
 * host's events in and the processor's events out, so a test reads it after the call and clears it
 * before using it again. Messages for listeners arrive later, once the message loop runs.
 */
#include "plugin/KestrixVelvanePluginAudioProcessor.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace chord_velvane;

namespace
{

juce::AudioProcessor::BusesLayout makeLayout (const juce::AudioChannelSet& in, const juce::AudioChannelSet& out)
{
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (in);
    layout.outputBuses.add (out);
    return layout;
}

struct LayoutCase
{
    juce::AudioChannelSet input, output;
    bool supported;
};

TEST (ProcessorBoundary, AcceptsOnlyMonoOrStereoOutputsWithAMatchingInput)
{
    using Set = juce::AudioChannelSet;
    // Input and output must be the same set and either mono or stereo. Matching alone is not
    // enough, as 5.1 on both sides shows, and neither is a stereo output whose input is disabled.
    const LayoutCase cases[] = {
        { Set::stereo(), Set::stereo(), true },
        { Set::mono(), Set::mono(), true },
        { Set::stereo(), Set::mono(), false },
        { Set::mono(), Set::stereo(), false },
        { Set::disabled(), Set::stereo(), false },
        { Set::create5point1(), Set::create5point1(), false },
    };

    KestrixVelvanePluginAudioProcessor processor;
    for (const auto& c : cases)
        EXPECT_EQ (processor.checkBusesLayoutSupported (makeLayout (c.input, c.output)), c.supported)
            << c.input.getDescription() << " -> " << c.output.getDescription();
}

TEST (ProcessorBoundary, HandsHostMidiToTheMessageThreadAndRemovesItFromTheBlock)
{
    // Declared before the processor, so it outlives it, and it is taken off the listener list at
    // the end as well.
    struct Recorder : MidiMessageBroadcaster::Listener
    {
        juce::Array<juce::MidiMessage> received;
        void handleMidiMessages (const juce::Array<juce::MidiMessage>& messages) override { received.addArray (messages); }
    } recorder;

    KestrixVelvanePluginAudioProcessor processor;
    processor.setPlayConfigDetails (2, 2, 48000.0, 512);
    processor.prepareToPlay (48000.0, 512);
    processor.getInstanceGraph().midiMessageBroadcaster.addListener (&recorder);

    juce::AudioBuffer<float> buffer (2, 512);
    buffer.clear();
    juce::MidiBuffer midi;
    // Channel 5 and the odd sample positions make it possible to tell the host's own messages from
    // the chord the processor sends on channel 1.
    midi.addEvent (juce::MidiMessage::noteOn (5, 74, (juce::uint8) 90), 17);
    midi.addEvent (juce::MidiMessage::noteOff (5, 74), 300);
    processor.processBlock (buffer, midi);

    // What comes out is the key's chord, on channel 1, from the key's sample to the release's.
    for (const auto metadata : midi)
    {
        EXPECT_EQ (metadata.getMessage().getChannel(), 1);
        EXPECT_EQ (metadata.samplePosition, metadata.getMessage().isNoteOn() ? 17 : 300);
    }
    EXPECT_TRUE (recorder.received.isEmpty()); // delivered later, on the message thread

    // Runs the message loop until both messages have arrived. It must be an ASSERT, because the
    // lines below index into the array.
    ASSERT_TRUE (test::runMessageLoopUntil ([&]
                                            { return recorder.received.size() == 2; }));
    EXPECT_TRUE (recorder.received[0].isNoteOn());
    EXPECT_EQ (recorder.received[0].getNoteNumber(), 74);
    EXPECT_EQ (recorder.received[0].getChannel(), 5);
    // The time stamp carries the sample position inside the block, so listeners can still tell
    // when the key was played.
    EXPECT_DOUBLE_EQ (recorder.received[0].getTimeStamp(), 17.0);
    EXPECT_DOUBLE_EQ (recorder.received[1].getTimeStamp(), 300.0);

    processor.getInstanceGraph().midiMessageBroadcaster.removeListener (&recorder);
}

TEST (ProcessorBoundary, InputAudioLeavesAtOneFifth)
{
    KestrixVelvanePluginAudioProcessor processor;
    processor.setPlayConfigDetails (2, 2, 48000.0, 512);
    processor.prepareToPlay (48000.0, 512);

    // Different constant levels on the two channels show that each keeps its own signal and sign.
    // With a gain of 0.2, 0.8 becomes 0.16 and -0.5 becomes -0.1. No note is triggered, so the
    // preview adds nothing.
    juce::AudioBuffer<float> buffer (2, 512);
    for (int i = 0; i < 512; ++i)
    {
        buffer.setSample (0, i, 0.8f);
        buffer.setSample (1, i, -0.5f);
    }
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);

    EXPECT_FLOAT_EQ (buffer.getSample (0, 0), 0.16f);
    EXPECT_FLOAT_EQ (buffer.getSample (0, 511), 0.16f);
    EXPECT_FLOAT_EQ (buffer.getSample (1, 300), -0.1f);
}

TEST (ProcessorBoundary, ClearsOutputChannelsThatHaveNoInput)
{
    // Our own layout rule never gives fewer inputs than outputs, so a permissive subclass
    // stands in for a host that forces such a layout anyway.
    struct PermissiveProcessor : KestrixVelvanePluginAudioProcessor
    {
        bool isBusesLayoutSupported (const BusesLayout&) const override { return true; }
    } processor;
    processor.setPlayConfigDetails (1, 2, 48000.0, 256);
    processor.prepareToPlay (48000.0, 256);

    // Both channels start at 1.0. The first is real input and leaves at 0.2, while the second has
    // no input and stands for leftover data that must not reach the output.
    juce::AudioBuffer<float> buffer (2, 256);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 256; ++i)
            buffer.setSample (ch, i, 1.0f);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);

    EXPECT_FLOAT_EQ (buffer.getSample (0, 10), 0.2f);
    EXPECT_EQ (buffer.getMagnitude (1, 0, 256), 0.0f);
}

TEST (ProcessorBoundary, ScheduledChordComesOutOnChannelOneAtTheSpecifiedPositions)
{
    KestrixVelvanePluginAudioProcessor processor;
    processor.setPlayConfigDetails (2, 2, 48000.0, 512);
    processor.prepareToPlay (48000.0, 512);
    // Static, so its address stays valid as the identity of the chord.
    static const int tag = 0;

    auto& bridge = processor.getInstanceGraph().midiMessageBridge;
    bridge.schedule (&tag, chordTriggerKind, 60, 100, -1.0, 0.0);

    juce::AudioBuffer<float> buffer (2, 512);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 30, (juce::uint8) 1), 3); // host MIDI never comes back
    processor.processBlock (buffer, midi);

    // One event in total means the chord note came out and the host's note 30 did not.
    ASSERT_EQ (midi.getNumEvents(), 1);
    const auto on = (*midi.begin()).getMessage();
    EXPECT_TRUE (on.isNoteOn());
    EXPECT_EQ (on.getNoteNumber(), 60);
    EXPECT_EQ (on.getChannel(), 1);
    EXPECT_EQ ((*midi.begin()).samplePosition, 0);

    bridge.release (&tag);
    // Without this the note-on from the last block would go in again as if the host had sent it.
    midi.clear();
    processor.processBlock (buffer, midi);
    // The release ends the note at the first sample of the next block, and the note-on is not
    // repeated.
    ASSERT_EQ (midi.getNumEvents(), 1);
    EXPECT_TRUE ((*midi.begin()).getMessage().isNoteOff());
    EXPECT_EQ ((*midi.begin()).samplePosition, 0);
}

} // namespace
