#pragma once

#include "engine/MidiMessageBridge.h"
#include "engine/MidiMessageBroadcaster.h"
#include "engine/NoteArrays.h"
#include "engine/PlaybackSequencePublisher.h"
#include "engine/RecordSlot.h"
#include "engine/RecordedNotePoster.h"
#include "engine/RunningDirectionModeManager.h"
#include "engine/SequenceStateManager.h"
#include "engine/SequencerTiming.h"
#include "engine/StepSequencer.h"
#include "preview/NoteExclusiveSynthesiser.h"
#include "preview/PreviewSoundLibrary.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace chord_velvane
{

/** The object the host loads: declares the plug-in's identity and buses, owns one instance's
    whole object graph and runs the audio callback. */
class KestrixVelvanePluginAudioProcessor : public juce::AudioProcessor
{
public:
    KestrixVelvanePluginAudioProcessor();
    ~KestrixVelvanePluginAudioProcessor() override;

    const juce::String getName() const override;
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using juce::AudioProcessor::processBlock;

    bool isBusesLayoutSupported (const BusesLayout&) const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;
    double getTailLengthSeconds() const override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int) override;
    const juce::String getProgramName (int) override;
    void changeProgramName (int, const juce::String&) override;

    bool hasEditor() const override;
    juce::AudioProcessorEditor* createEditor() override;

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    //==============================================================================
    static constexpr float outputGain = 0.2f;

    MidiMessageBroadcaster& getMidiMessageBroadcaster() noexcept { return midiMessageBroadcaster; }
    MidiMessageBridge& getMidiMessageBridge() noexcept { return midiMessageBridge; }
    double getSampleRateForSequencer() const noexcept { return timing.sampleRate; }
    double getTempoBpm() const noexcept { return timing.tempoBpm; }

    // Sequencer playback and preview sound
    static constexpr int numPreviewVoices = 16;
    SequenceStateManager& getSequenceStateManager() noexcept { return sequenceStateManager; }
    RunningDirectionModeManager& getRunningDirectionModeManager() noexcept { return runningDirectionModeManager; }
    /** Where the message thread publishes the working sequence for playback. */
    PlaybackSequencePublisher& getPlaybackSequence() noexcept { return playbackSequence; }
    /** Who puts live-recorded notes into the working sequence (message thread; may be nullptr). */
    void setRecordedNoteWriter (RecordedNoteWriter* writer) noexcept { recordedNotePoster.setWriter (writer); }
    NoteExclusiveSynthesiser& getPreviewSynth() noexcept { return previewSynth; }

private:
    static BusesProperties makeBusesProperties();

    // processBlock phases, in the order they run
    void clearOutputsWithoutInput (juce::AudioBuffer<float>&) const;
    void handOffHostMidi (juce::MidiBuffer&);
    void followTransport();
    double advanceClock (int numSamples);
    void advanceStep (juce::MidiBuffer&, double blockSteps);
    void runNotePhases (juce::MidiBuffer&, double blockSteps);
    void cleanUpAfterStop (juce::MidiBuffer&, bool wasPlaying);
    void renderPreview (juce::AudioBuffer<float>&, const juce::MidiBuffer&);

    //==============================================================================
    // Members in construction order; the audio thread only touches the timing state, the note
    // arrays and the preview synthesiser.
    MidiMessageBroadcaster midiMessageBroadcaster;
    MidiMessageBridge midiMessageBridge { noteArrays };

    // Sequencer playback and preview sound
    SequenceStateManager sequenceStateManager;
    RunningDirectionModeManager runningDirectionModeManager;
    PlaybackSequencePublisher playbackSequence;
    RecordedNotePoster recordedNotePoster;
    SequencerTiming timing;

    NoteArrays noteArrays;
    juce::Array<SoundingNote> newSoundingNotes;
    RecordSlots recordSlots;
    // The sequencer's notes carry the playback sequence's address as their source tag (the tag
    // of whatever holds the working sequence).
    StepSequencer stepSequencer { { sequenceStateManager, runningDirectionModeManager, timing, recordSlots,
                                    noteArrays, playbackSequence, recordedNotePoster, &playbackSequence } };

    juce::SharedResourcePointer<PreviewSoundLibrary> previewSounds;
    NoteExclusiveSynthesiser previewSynth;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KestrixVelvanePluginAudioProcessor)
};

} // namespace chord_velvane
