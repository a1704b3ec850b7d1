#include "plugin/KestrixVelvanePluginAudioProcessor.h"

namespace chord_velvane
{

namespace
{
    constexpr auto pluginName = "ChordVelvanePlugin";

    // JUCE's LV2 build step loads the plug-in into this program of its own and constructs one
    // processor to write the bundle's description.
    constexpr auto lv2DescriptionWriterName = "juce_lv2_helper";

    bool isWritingTheLv2Description (juce::AudioProcessor::WrapperType wrapperType)
    {
        if (wrapperType != juce::AudioProcessor::wrapperType_LV2)
            return false;

        const auto program = juce::File::getSpecialLocation (juce::File::hostApplicationPath);
        return program.getFileNameWithoutExtension() == lv2DescriptionWriterName;
    }
} // namespace

KestrixVelvanePluginAudioProcessor::BusesProperties KestrixVelvanePluginAudioProcessor::makeBusesProperties()
{
    return BusesProperties()
        .withInput ("Input", juce::AudioChannelSet::stereo(), true)
        .withOutput ("Output", juce::AudioChannelSet::stereo(), true);
}

KestrixVelvanePluginAudioProcessor::KestrixVelvanePluginAudioProcessor (EditorFactory factory)
    : juce::AudioProcessor (makeBusesProperties())
    , editorFactory (std::move (factory))
    , userFilesInUse (!isWritingTheLv2Description (wrapperType))
    , messageThreadLock (std::in_place)
{
    completeStartUp();
    soundOnSwitch.referTo (graph.sequenceStateManager.getSoundOnValue());
    soundOnSwitch.addListener (this);
    shortBlockMidi.ensureSize ((size_t) NoteArrays::midiBytesPerBlock);
    messageThreadLock.reset();
}

void KestrixVelvanePluginAudioProcessor::completeStartUp()
{
    // The first instance of the process loads the library; its state then loads the working
    // copies (or restores a state the host gave it) and focuses chord-stock slot 0.
    sharedController->addListener (&graph.pluginState);
    sharedController->completeStartupOnce (userFilesInUse ? LibraryFiles() : LibraryFiles (juce::File()));

    graph.sequenceDataSelector.selectFirst();
    graph.chordsetDataSelector.selectFirst();

    // Later instances get the same focus as the first one did.
    if (graph.stepDataFocusManager.getFocusList().empty())
        graph.stepDataFocusManager.focusChordSlot (0);

    graph.undoManager->clearUndoHistory();
    graph.playbackSequenceFeeder.publishNow();
    graph.mainController.publishHostKeyChords();
}

KestrixVelvanePluginAudioProcessor::~KestrixVelvanePluginAudioProcessor()
{
    messageThreadLock.emplace();
    soundOnSwitch.removeListener (this);
    sharedController->removeListener (&graph.pluginState);
}

const juce::String KestrixVelvanePluginAudioProcessor::getName() const
{
    return pluginName;
}

void KestrixVelvanePluginAudioProcessor::prepareToPlay (double newSampleRate, int)
{
    graph.timing.sampleRate = newSampleRate;

    graph.previewSynth.clearVoices();
    for (int i = 0; i < numPreviewVoices; ++i)
        graph.previewSynth.addVoice (new NoteExclusiveVoice());
    graph.previewSynth.setCurrentPlaybackSampleRate (newSampleRate);

    preparedToPlay = true;
    requestPreviewSounds (graph.previewSynth.isSoundOn());
}

void KestrixVelvanePluginAudioProcessor::requestPreviewSounds (bool soundOn)
{
    if (!preparedToPlay || !soundOn)
        return;

    previewSounds->prepareInBackground();
    previewSoundsRequested = true;

    // Ready already (another instance asked first): the synthesiser has them from the start.
    if (previewSounds->isReady())
        graph.previewSynth.adoptSoundsIfNone (previewSounds->getSounds());
}

void KestrixVelvanePluginAudioProcessor::valueChanged (juce::Value& soundOn)
{
    requestPreviewSounds ((bool) soundOn.getValue());
}

void KestrixVelvanePluginAudioProcessor::releaseResources()
{
}

//==============================================================================
void KestrixVelvanePluginAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    const juce::ScopedNoDenormals noDenormals; // 1
    graph.audioActivity.blockProcessed();

    clearOutputsWithoutInput (buffer); // 2
    handOffHostMidi (midi); // 3, 4

    if (buffer.getNumSamples() == 0)
    {
        // No time passes and no event fits; the keys' chords start in the next block.
        actOnHostKeys();
        return;
    }

    const auto wasPlaying = graph.sequenceStateManager.isPlaying();
    followTransport(); // 5
    const auto blockSteps = advanceClock (buffer.getNumSamples()); // 6

    // Room for every note event of the block, so the phases that hold the note lock never make
    // the buffer grow (hosts reuse their buffer, so this allocates at most once).
    midi.ensureSize ((size_t) NoteArrays::midiBytesPerBlock);
    advanceStep (midi, blockSteps); // 7
    runNotePhases (midi, blockSteps); // 8, 9, 10
    actOnHostKeys();
    cleanUpAfterStop (midi, wasPlaying); // 11
    keepEventsInsideBlock (midi, buffer.getNumSamples());
    renderPreview (buffer, midi); // 12
    graph.stepSequencer.postFinishedRecordings();

    buffer.applyGain (outputGain); // 13
}

void KestrixVelvanePluginAudioProcessor::clearOutputsWithoutInput (juce::AudioBuffer<float>& buffer) const
{
    const auto numInputs = getTotalNumInputChannels();
    const auto numOutputs = getTotalNumOutputChannels();

    for (auto channel = numInputs; channel < numOutputs && channel < buffer.getNumChannels(); ++channel)
        buffer.clear (channel, 0, buffer.getNumSamples());
}

void KestrixVelvanePluginAudioProcessor::handOffHostMidi (juce::MidiBuffer& midi)
{
    if (midi.isEmpty())
        return;

    auto& broadcaster = graph.midiMessageBroadcaster;
    for (const auto metadata : midi)
    {
        takeHostKey (metadata);
        broadcaster.handOver (metadata);
    }

    broadcaster.endBlock();
    broadcaster.askForDelivery();
    midi.clear();
}

void KestrixVelvanePluginAudioProcessor::takeHostKey (const juce::MidiMessageMetadata& metadata)
{
    if (metadata.numBytes != 3)
        return;

    const auto status = metadata.data[0] & 0xf0;
    const int key = metadata.data[1] & 0x7f;
    const auto isNoteOn = status == 0x90 && metadata.data[2] > 0;
    if (!isNoteOn && status != 0x80 && status != 0x90)
        return;

    HostKeyAction action { graph.mainController.getKeySource (key), isNoteOn, {} };

    if (isNoteOn)
    {
        // Offline, a key plays from the lists as every earlier key left them; in real time it
        // plays from what the message thread has published so far, and never waits for it.
        if (isNonRealtime())
            catchUpWithHandedOverKeys();

        action.chord = graph.hostKeyChords.acquireLatest().keys[(size_t) key];
    }

    if (!graph.hostKeyActions.add (action))
        graph.noteArrays.refuse (action.chord.noteCount);
}

void KestrixVelvanePluginAudioProcessor::catchUpWithHandedOverKeys()
{
    auto& broadcaster = graph.midiMessageBroadcaster;
    if (broadcaster.hasDeliveredAll())
        return;

    if (juce::MessageManager::existsAndIsCurrentThread())
    {
        broadcaster.deliverPending();
        return;
    }

    broadcaster.askForDelivery();
    broadcaster.awaitDelivery (offlineCatchUpTimeoutMs);
}

void KestrixVelvanePluginAudioProcessor::actOnHostKeys()
{
    if (graph.hostKeyActions.isEmpty())
        return;

    {
        const juce::SpinLock::ScopedLockType lock (graph.noteArrays.lock);
        graph.midiMessageBridge.actOnHostKeys (graph.hostKeyActions);
    }
    graph.hostKeyActions.clearQuick();
}

void KestrixVelvanePluginAudioProcessor::followTransport()
{
    // The own clock's tempo, read once per block; a tempo the host reports replaces it.
    graph.timing.tempoBpm = getOwnClockTempo();
    auto* hostPlayHead = getPlayHead();
    graph.stepSequencer.followTransport (hostPlayHead != nullptr ? hostPlayHead->getPosition()
                                                                 : juce::Optional<juce::AudioPlayHead::PositionInfo>());
}

double KestrixVelvanePluginAudioProcessor::advanceClock (int numSamples)
{
    const auto blockSteps = graph.timing.stepsForSamples (numSamples);
    graph.timing.elapsedSteps += blockSteps;
    return blockSteps;
}

void KestrixVelvanePluginAudioProcessor::advanceStep (juce::MidiBuffer& midi, double blockSteps)
{
    graph.stepSequencer.advanceStep (midi, blockSteps, graph.newSoundingNotes);
}

void KestrixVelvanePluginAudioProcessor::runNotePhases (juce::MidiBuffer& midi, double blockSteps)
{
    bool anyNoteEnded = false;
    {
        const juce::SpinLock::ScopedLockType lock (graph.noteArrays.lock);
        graph.midiMessageBridge.startDueNotes (midi, blockSteps, graph.newSoundingNotes);
        anyNoteEnded = graph.midiMessageBridge.stopFinishedNotes (midi, blockSteps);
        graph.midiMessageBridge.appendNewSoundingNotes (graph.newSoundingNotes);
    }

    graph.midiMessageBridge.runRecordingHooks (graph.stepSequencer);

    if (anyNoteEnded)
        graph.midiMessageBridge.postFinishedSourcesCheck();
}

void KestrixVelvanePluginAudioProcessor::cleanUpAfterStop (juce::MidiBuffer& midi, bool wasPlaying)
{
    graph.stepSequencer.cleanUpAfterStop (midi, wasPlaying);
}

void KestrixVelvanePluginAudioProcessor::keepEventsInsideBlock (juce::MidiBuffer& midi, int numSamples)
{
    // Note-ons go to sample 1, after the note-offs at sample 0. A one-sample block has no sample
    // 1: there its note-ons go to sample 0, still after the note-offs.
    if (numSamples > MidiMessageBridge::noteOnSamplePosition || midi.isEmpty())
        return;

    shortBlockMidi.clear();
    for (const auto metadata : midi)
        shortBlockMidi.addEvent (metadata.data, metadata.numBytes, juce::jmin (metadata.samplePosition, numSamples - 1));

    midi.clear();
    midi.addEvents (shortBlockMidi, 0, -1, 0);
}

void KestrixVelvanePluginAudioProcessor::renderPreview (juce::AudioBuffer<float>& buffer, const juce::MidiBuffer& midi)
{
    adoptPreviewSoundsWhenReady();
    graph.previewSynth.renderNextBlock (buffer, midi, 0, buffer.getNumSamples());
}

void KestrixVelvanePluginAudioProcessor::adoptPreviewSoundsWhenReady()
{
    if (graph.previewSynth.getNumSounds() > 0 || !previewSoundsRequested)
        return;

    // In real time the preview stays silent until its sounds are ready. Offline, every render
    // must sound the same, so the block waits for them (they are being prepared since
    // prepareToPlay, a matter of milliseconds).
    if (isNonRealtime())
        previewSounds->waitUntilReady (offlineCatchUpTimeoutMs);

    // They are handed over whole, once their preparing thread has published them.
    if (previewSounds->isReady())
        graph.previewSynth.adoptSoundsIfNone (previewSounds->getSounds());
}

//==============================================================================
void KestrixVelvanePluginAudioProcessor::setOwnClockTempo (double bpm) noexcept
{
    if (std::isfinite (bpm))
        ownClockTempoBpm.store (juce::jlimit (minOwnClockTempo, maxOwnClockTempo, bpm), std::memory_order_relaxed);
}

bool KestrixVelvanePluginAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();

    if (output != juce::AudioChannelSet::mono() && output != juce::AudioChannelSet::stereo())
        return false;

    return layouts.getMainInputChannelSet() == output;
}

bool KestrixVelvanePluginAudioProcessor::acceptsMidi() const { return true; }
bool KestrixVelvanePluginAudioProcessor::producesMidi() const { return true; }
bool KestrixVelvanePluginAudioProcessor::isMidiEffect() const { return false; }
double KestrixVelvanePluginAudioProcessor::getTailLengthSeconds() const { return 0.0; }

int KestrixVelvanePluginAudioProcessor::getNumPrograms() { return 1; }
int KestrixVelvanePluginAudioProcessor::getCurrentProgram() { return 0; }
void KestrixVelvanePluginAudioProcessor::setCurrentProgram (int) {}
// VST3 validators reject a program without a name, so the single program has one.
const juce::String KestrixVelvanePluginAudioProcessor::getProgramName (int) { return "Default"; }
void KestrixVelvanePluginAudioProcessor::changeProgramName (int, const juce::String&) {}

bool KestrixVelvanePluginAudioProcessor::hasEditor() const { return editorFactory != nullptr; }

juce::AudioProcessorEditor* KestrixVelvanePluginAudioProcessor::createEditor()
{
    if (editorFactory == nullptr)
        return nullptr;

    const juce::MessageManagerLock messageManagerLock;
    return editorFactory (*this);
}

//==============================================================================
void KestrixVelvanePluginAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    const juce::MessageManagerLock messageManagerLock;
    graph.pluginState.getStateInformation (destData);
}

void KestrixVelvanePluginAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const juce::MessageManagerLock messageManagerLock;
    graph.pluginState.setStateInformation (data, sizeInBytes);

    // A host may render straight after restoring a project: the audio thread gets the restored
    // sequence and key chords now rather than on the next turn of the message loop.
    graph.playbackSequenceFeeder.publishNow();
    graph.mainController.publishHostKeyChords();
}

} // namespace chord_velvane
