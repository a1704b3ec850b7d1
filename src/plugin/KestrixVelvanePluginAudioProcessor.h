#pragma once

#include "controller/SharedController.h"
#include "plugin/InstanceGraph.h"
#include "preview/PreviewSoundLibrary.h"

#include <functional>

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <optional>

namespace chord_velvane
{

/** The object the host loads: declares the plug-in's identity and buses, owns one instance's
    whole object graph and runs the audio callback. */
class KestrixVelvanePluginAudioProcessor : public juce::AudioProcessor
    , private juce::Value::Listener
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

    static constexpr int numPreviewVoices = 16;

    /** The longest an offline block waits for the message thread to handle the keys before it
        (a host may keep its main thread busy while it renders). */
    static constexpr int offlineCatchUpTimeoutMs = 500;

    /** The longest a host thread other than the message thread waits for it to save or restore
        the state or to make the editor. A host whose UI thread waits for that other thread
        would otherwise never get either back. */
    static constexpr int messageThreadTimeoutMs = 2000;

    /** False while JUCE's LV2 build step constructs the processor (and its editor) to describe
        the plug-in's bundle: that run belongs to a build, not to a user, so it reads and writes
        none of the user's files. The instance then starts from the factory chordsets alone. */
    bool usesUserFiles() const noexcept { return userFilesInUse; }

    /** The tempo the sequencer plays at when the host gives none (the Standalone app's own
        clock, set from its tempo field). Any thread; clamped to the range below. */
    void setOwnClockTempo (double bpm) noexcept;
    double getOwnClockTempo() const noexcept { return ownClockTempoBpm.load (std::memory_order_relaxed); }

    static constexpr double minOwnClockTempo = 40.0;
    static constexpr double maxOwnClockTempo = 240.0;
    static constexpr double defaultOwnClockTempo = 120.0;

    /** The instance's objects, for the editor (which owns none of them) and for tests. */
    InstanceGraph& getInstanceGraph() noexcept { return graph; }

private:
    static BusesProperties makeBusesProperties();

    // processBlock phases, in the order they run
    void clearOutputsWithoutInput (juce::AudioBuffer<float>&) const;
    void takeHostMidi (juce::MidiBuffer&, int numSamples);
    void takeHostKey (const juce::MidiMessageMetadata&, int numSamples);
    void catchUpWithHandedOverKeys();
    void followTransport();
    void playNotes (juce::MidiBuffer&, const BlockClock&);
    void actOnHostKey (const HostKeyAction&, int sample, juce::MidiBuffer&, const BlockClock&);
    static void putNoteOffsFirst (juce::MidiBuffer& midi, juce::MidiBuffer& scratch);
    void renderPreview (juce::AudioBuffer<float>&, const juce::MidiBuffer&);
    void adoptPreviewSoundsWhenReady();

    void completeStartUp();
    void restoreState (const void* data, int sizeInBytes);
    void rememberState (const void* data, size_t sizeInBytes);

    /** A state the host restored while the message thread could not be had: restored on the
        message thread's next turn, and meanwhile what the state reads as. */
    class PendingRestore : private juce::AsyncUpdater
    {
    public:
        explicit PendingRestore (KestrixVelvanePluginAudioProcessor& p) : processor (p) {}
        ~PendingRestore() override { cancelPendingUpdate(); }

        void restoreLater (const void* data, int sizeInBytes);

    private:
        void handleAsyncUpdate() override;

        KestrixVelvanePluginAudioProcessor& processor;
        juce::CriticalSection lock;
        juce::MemoryBlock bytes;
    };

    // The preview's samples are prepared when first needed: when the instance is prepared to
    // play with its sound on, or when the sound is switched on.
    void requestPreviewSounds (bool soundOn);
    void valueChanged (juce::Value&) override;

    EditorFactory editorFactory;
    const bool userFilesInUse;
    std::atomic<double> ownClockTempoBpm { defaultOwnClockTempo };

    //==============================================================================
    // Hosts on Linux may build and destroy us on their own main thread while JUCE's message loop
    // runs on another; the model must only ever see one thread at a time. Held while the members
    // below are built and the constructor runs, and again from the start of destruction until
    // every member below is gone: a delivery the message thread had queued (host MIDI, finished
    // notes, recordings) then runs before the teardown or after it, when its weak reference is
    // empty, never into half a graph.
    std::optional<juce::MessageManagerLock> messageThreadLock;

    // The process-wide library and its loader, shared by every instance in the process.
    SharedControllerPointer sharedController;
    InstanceGraph graph { sharedController->getSequenceDataList(), sharedController->getChordsetArrayData() };
    juce::SharedResourcePointer<PreviewSoundLibrary> previewSounds;
    juce::Value soundOnSwitch;
    std::atomic<bool> preparedToPlay { false };
    std::atomic<int> preparedBlockSize { 512 };
    std::atomic<bool> previewSoundsRequested { false };

    // Audio thread: where a block's events are put in order when they need it (reserved up front)
    juce::MidiBuffer sortedMidi;

    // The state as last saved or restored, for a host that asks while the message thread cannot
    // be had (never the audio thread).
    juce::CriticalSection lastStateLock;
    juce::MemoryBlock lastState;
    PendingRestore pendingRestore { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KestrixVelvanePluginAudioProcessor)
};

} // namespace chord_velvane
