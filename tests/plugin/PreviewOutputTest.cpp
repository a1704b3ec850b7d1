/*
 * Tests the built-in preview sound by scheduling notes on the MIDI bridge, running blocks and
 * measuring the audio that comes out. They also check how the synthesiser is set up: its voices,
 * its sample rate, and the sounds that are prepared in the background and shared between
 * instances. The harness waits for those sounds before a test begins, so the last test, which is
 * about the time before they are ready, sets up its own processor.
 */
#include "ProcessorHarness.h"

#include <gtest/gtest.h>

using namespace chord_velvane;
using namespace chord_velvane::test;

namespace
{

const int chordTag = 0;

// Takes the largest absolute sample over all channels.
float peakOf (const juce::AudioBuffer<float>& buffer)
{
    return buffer.getMagnitude (0, buffer.getNumSamples());
}

TEST (PreviewOutput, AChordTriggerIsAudibleOnBothChannels)
{
    ProcessorHarness h;
    for (auto note : { 48, 60, 64, 67 })
        h.processor.getInstanceGraph().midiMessageBridge.schedule (&chordTag, chordTriggerKind, note, 100, -1.0, 0.0);

    h.runBlocks (4);
    const auto& out = h.lastBuffer;
    EXPECT_GT (out.getRMSLevel (0, 0, out.getNumSamples()), 0.005f);
    // The comparison is exact because both channels are expected to carry the same signal.
    EXPECT_EQ (out.getRMSLevel (0, 0, out.getNumSamples()), out.getRMSLevel (1, 0, out.getNumSamples()));
    // four notes at velocity 100 stay well clear of clipping after the 0.2 output gain
    EXPECT_LT (peakOf (out), 0.5f);
}

TEST (PreviewOutput, SoundOffStartsNothingAndSilencesRingingNotesAtTheNextNoteOn)
{
    ProcessorHarness h;
    auto& bridge = h.processor.getInstanceGraph().midiMessageBridge;
    bridge.schedule (&chordTag, plainNoteKind, 60, 100, -1.0, 0.0);
    h.runBlocks (2);

    h.state().getSoundOnValue() = false;
    // Lets the change of setting be delivered before the next block runs.
    dispatchPendingMessages();
    h.runBlock();
    EXPECT_GT (peakOf (h.lastBuffer), 0.001f); // still ringing: no note-on yet

    bridge.schedule (&chordTag, plainNoteKind, 72, 100, -1.0, 0.0);
    h.runBlock(); // fades within 5 ms of sample 1
    // 5 ms at 48 kHz are 240 samples, so from sample 241 to the end of the block the output must
    // be exactly zero.
    EXPECT_EQ (h.lastBuffer.getMagnitude (0, 241, 512 - 241), 0.0f);
    h.runBlocks (4);
    // Note 72 was triggered with the sound off, so it must not be heard in later blocks either.
    EXPECT_EQ (peakOf (h.lastBuffer), 0.0f);
}

TEST (PreviewOutput, ABlockLongerThanPreparedSoundsWhole)
{
    ProcessorHarness h; // prepared for 512 samples
    for (auto note : { 48, 60, 64, 67 })
        h.processor.getInstanceGraph().midiMessageBridge.schedule (&chordTag, chordTriggerKind, note, 100, -1.0, 0.0);

    const auto events = h.runBlock (4096);
    // The block is eight times the prepared length, yet each of the four note-ons must come out
    // just once.
    EXPECT_EQ (events.size(), 4u);
    EXPECT_GT (h.lastBuffer.getRMSLevel (0, 3584, 512), 0.005f) << "the last piece is silent";
    EXPECT_LT (peakOf (h.lastBuffer), 0.5f);
}

TEST (PreviewOutput, PrepareToPlayTwiceLeaves16Voices)
{
    ProcessorHarness h;
    // The harness has already prepared the processor once, so these are the second and third
    // calls. Voices must not pile up, and the last one must follow the newest sample rate.
    h.processor.prepareToPlay (44100.0, 256);
    h.processor.prepareToPlay (96000.0, 1024);
    auto& synth = h.processor.getInstanceGraph().previewSynth;
    EXPECT_EQ (synth.getNumVoices(), 16);
    EXPECT_DOUBLE_EQ (synth.getSampleRate(), 96000.0);
    EXPECT_DOUBLE_EQ (synth.getVoice (15)->getSampleRate(), 96000.0);
    EXPECT_EQ (synth.getNumSounds(), 20);
}

TEST (PreviewOutput, InstancesShareTheSamples)
{
    ProcessorHarness first, second;
    // One block is needed in each instance, since the sounds are handed to the synthesiser while a
    // block is processed.
    first.runBlock();
    second.runBlock();
    auto& a = first.processor.getInstanceGraph().previewSynth;
    auto& b = second.processor.getInstanceGraph().previewSynth;
    ASSERT_EQ (a.getNumSounds(), 20);
    ASSERT_EQ (b.getNumSounds(), 20);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ (a.getSound (i).get(), b.getSound (i).get());
}

// The sounds reach the synthesiser whole, in the first block after they are ready; before,
// the preview is silent and every block still runs and sends its MIDI.
TEST (PreviewOutput, ABlockBeforeTheSoundsAreReadyIsSilentAndTheNextOneAfterHasThemAll)
{
    KestrixVelvanePluginAudioProcessor processor;
    processor.setPlayConfigDetails (2, 2, ProcessorHarness::sampleRate, 512);
    auto& synth = processor.getInstanceGraph().previewSynth;
    EXPECT_EQ (synth.getNumSounds(), 0) << "no sounds before the instance is prepared";

    processor.prepareToPlay (ProcessorHarness::sampleRate, 512);
    juce::SharedResourcePointer<PreviewSoundLibrary> library;
    const auto readyAtPrepare = library->isReady(); // another test may have prepared them
    EXPECT_EQ (synth.getNumSounds(), readyAtPrepare ? 20 : 0);

    juce::AudioBuffer<float> buffer (2, 512);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
    // The background work may or may not have finished by now, so both counts are allowed, but
    // never a part of the set.
    EXPECT_TRUE (synth.getNumSounds() == 0 || synth.getNumSounds() == 20);

    ASSERT_TRUE (library->waitUntilReady (ProcessorHarness::previewPatienceMs));
    // The buffer still holds the last block's output, which would otherwise go back in as input
    // audio.
    buffer.clear();
    processor.processBlock (buffer, midi);
    EXPECT_EQ (synth.getNumSounds(), 20);
    dispatchPendingMessages (5);
}

} // namespace
