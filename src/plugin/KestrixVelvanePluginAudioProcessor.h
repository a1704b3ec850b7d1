#pragma once

#include "controller/MainController.h"
#include "controller/RecommendationPageCounter.h"
#include "controller/SharedController.h"
#include "engine/MidiMessageBridge.h"
#include "engine/MidiMessageBroadcaster.h"
#include "engine/NoteArrays.h"
#include "engine/PlaybackSequenceFeeder.h"
#include "engine/PlaybackSequencePublisher.h"
#include "engine/RecordSlot.h"
#include "engine/RecordedNotePoster.h"
#include "engine/RunningDirectionModeManager.h"
#include "engine/SequenceRecordedNoteWriter.h"
#include "engine/SequenceStateManager.h"
#include "engine/SequencerTiming.h"
#include "engine/StepSequencer.h"
#include "model/focus/ChordsetDataFocusManager.h"
#include "model/focus/ChordsetDataSelector.h"
#include "model/focus/SequenceDataFocusManager.h"
#include "model/focus/SequenceDataSelector.h"
#include "model/focus/StepClipboard.h"
#include "model/focus/StepDataFocusManager.h"
#include "preview/NoteExclusiveSynthesiser.h"
#include "preview/PreviewSoundLibrary.h"
#include "recommend/ChordRecommendFilterManager.h"
#include "recommend/ChordRecommendModeManager.h"
#include "recommend/PageStateManager.h"
#include "recommend/PerformanceModeRecommendManager.h"

#include <array>
#include <functional>

#include <juce_audio_processors/juce_audio_processors.h>

namespace chord_velvane
{

/** The object the host loads: declares the plug-in's identity and buses, owns one instance's
    whole object graph and runs the audio callback. */
class KestrixVelvanePluginAudioProcessor : public juce::AudioProcessor
{
public:
    /** Makes the instance's editor; the editor library lives above this one, so the plug-in's
        entry point hands the processor the way to build it. */
    using EditorFactory = std::function<juce::AudioProcessorEditor*(KestrixVelvanePluginAudioProcessor&)>;

    /** Without a factory the instance has no editor (tests, tools). */
    explicit KestrixVelvanePluginAudioProcessor (EditorFactory editorFactory = {});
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

    // The instance's objects, for the editor (which owns none of them) and for tests.
    const std::shared_ptr<juce::UndoManager>& getUndoManager() const noexcept { return undoManager; }
    SequenceDataList& getSequenceDataList() noexcept { return sequenceDataList; }
    ChordsetArrayData& getChordsetArrayData() noexcept { return chordsetArrayData; }
    StepClipboard& getStepClipboard() noexcept { return stepClipboard; }
    SequenceDataSelector& getSequenceDataSelector() noexcept { return sequenceDataSelector; }
    SequenceDataFocusManager& getSequenceDataFocusManager() noexcept { return sequenceDataFocusManager; }
    ChordsetDataSelector& getChordsetDataSelector() noexcept { return chordsetDataSelector; }
    ChordsetDataFocusManager& getChordsetDataFocusManager() noexcept { return chordsetDataFocusManager; }
    StepDataFocusManager& getStepDataFocusManager() noexcept { return stepDataFocusManager; }
    ChordRecommendModeManager& getChordRecommendModeManager() noexcept { return chordRecommendModeManager; }
    ChordRecommendFilterManager& getChordRecommendFilterManager() noexcept { return chordRecommendFilterManager; }
    PerformanceModeRecommendManager& getPerformanceModeRecommendManager() noexcept { return performanceModeRecommendManager; }
    PageStateManager& getPageStateManager() noexcept { return pageStateManager; }
    PageStateManager& getPmPageStateManager (int pane) noexcept { return pmPageStateManagers[pane == 0 ? 0u : 1u]; }
    MainController& getMainController() noexcept { return mainController; }

    MidiMessageBroadcaster& getMidiMessageBroadcaster() noexcept { return midiMessageBroadcaster; }
    MidiMessageBridge& getMidiMessageBridge() noexcept { return midiMessageBridge; }
    double getTempoBpm() const noexcept { return timing.tempoBpm; }

    // Sequencer playback and preview sound
    static constexpr int numPreviewVoices = 16;
    SequenceStateManager& getSequenceStateManager() noexcept { return sequenceStateManager; }
    RunningDirectionModeManager& getRunningDirectionModeManager() noexcept { return runningDirectionModeManager; }
    /** Where the message thread publishes the working sequence for playback. */
    PlaybackSequencePublisher& getPlaybackSequence() noexcept { return playbackSequence; }
    NoteExclusiveSynthesiser& getPreviewSynth() noexcept { return previewSynth; }
    /** Who puts live-recorded notes into a sequence; the working sequence's writer by default. */
    void setRecordedNoteWriter (RecordedNoteWriter* writer) noexcept { recordedNotePoster.setWriter (writer); }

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

    void completeStartUp();

    EditorFactory editorFactory;

    //==============================================================================
    // Members in construction order. The audio thread only touches the sequencer state, the
    // timing, the playback copy of the working sequence, the note arrays and the synthesiser.

    // The process-wide library and its loader, shared by every instance in the process.
    SharedControllerPointer sharedController;

    std::shared_ptr<juce::UndoManager> undoManager;
    SequenceDataList& sequenceDataList;
    ChordsetArrayData& chordsetArrayData;
    MidiMessageBroadcaster midiMessageBroadcaster;
    MidiMessageBridge midiMessageBridge { noteArrays };
    StepClipboard stepClipboard;
    SequenceDataSelector sequenceDataSelector { undoManager, sequenceDataList };
    SequenceDataFocusManager sequenceDataFocusManager { undoManager };
    ChordsetDataSelector chordsetDataSelector { undoManager, chordsetArrayData };
    ChordsetDataFocusManager chordsetDataFocusManager { undoManager };
    StepDataFocusManager stepDataFocusManager { sequenceDataFocusManager, chordsetDataFocusManager };
    ChordRecommendModeManager chordRecommendModeManager;
    ChordRecommendFilterManager chordRecommendFilterManager { chordRecommendModeManager, sequenceDataFocusManager, chordsetDataFocusManager };
    PerformanceModeRecommendManager performanceModeRecommendManager { chordRecommendModeManager, chordsetDataFocusManager, stepDataFocusManager };
    SequenceStateManager sequenceStateManager;
    RunningDirectionModeManager runningDirectionModeManager;
    PageStateManager pageStateManager;
    std::array<PageStateManager, 2> pmPageStateManagers;
    MainController mainController;
    RecommendationPageCounter recommendationPageCounter;

    // Playback of the working sequence and live recording into it
    PlaybackSequencePublisher playbackSequence;
    PlaybackSequenceFeeder playbackSequenceFeeder { playbackSequence, sequenceDataFocusManager.getWorkingSequence()->getTree() };
    SequenceRecordedNoteWriter recordedNoteWriter { sequenceDataFocusManager.getWorkingSequence() };
    RecordedNotePoster recordedNotePoster;
    SequencerTiming timing;

    NoteArrays noteArrays;
    juce::Array<SoundingNote> newSoundingNotes;
    RecordSlots recordSlots;
    // The sequencer's notes carry the sequence focus manager (the holder of the working
    // sequence) as their source tag.
    StepSequencer stepSequencer { { sequenceStateManager, runningDirectionModeManager, timing, recordSlots,
                                    noteArrays, playbackSequence, recordedNotePoster, &sequenceDataFocusManager } };

    juce::SharedResourcePointer<PreviewSoundLibrary> previewSounds;
    NoteExclusiveSynthesiser previewSynth;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KestrixVelvanePluginAudioProcessor)
};

} // namespace chord_velvane
