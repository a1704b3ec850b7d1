#include "plugin/KestrixVelvanePluginAudioProcessor.h"

#include "plugin/BoundedMessageManagerLock.h"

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
    sortedMidi.ensureSize ((size_t) NoteArrays::midiBytesPerBlock);

    // So that even the first save answers with the instance's state when the message thread
    // cannot be had.
    graph.pluginState.getStateInformation (lastState);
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

void KestrixVelvanePluginAudioProcessor::prepareToPlay (double newSampleRate, int maximumExpectedSamplesPerBlock)
{
    graph.timing.sampleRate = newSampleRate;
    preparedBlockSize = juce::jmax (1, maximumExpectedSamplesPerBlock);

    graph.previewSynth.clearVoices();
    for (int i = 0; i < numPreviewVoices; ++i)
        graph.previewSynth.addVoice (new NoteExclusiveVoice());
    graph.previewSynth.setCurrentPlaybackSampleRate (newSampleRate);

    preparedToPlay = true;
    requestPreviewSounds (graph.previewSynth.isSoundOn());

    // Ready already (another instance asked first): the synthesiser has them from the start.
    // The host does not process while it prepares, so the synthesiser is free to take them.
    if (previewSoundsRequested && previewSounds->isReady())
        graph.previewSynth.adoptSoundsIfNone (previewSounds->getSounds());
}

void KestrixVelvanePluginAudioProcessor::requestPreviewSounds (bool soundOn)
{
    if (!preparedToPlay || !soundOn)
        return;

    // The audio thread adopts them once they are ready (adoptPreviewSoundsWhenReady): the
    // message thread never touches the synthesiser while audio may run.
    previewSounds->prepareInBackground();
    previewSoundsRequested = true;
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

    const auto numSamples = buffer.getNumSamples();
    clearOutputsWithoutInput (buffer); // 2
    takeHostMidi (midi, numSamples); // 3, 4

    // No time passes and no event fits; the keys' chords start on the next block's first sample.
    if (numSamples == 0)
        return;

    const auto wasPlaying = graph.sequenceStateManager.isPlaying();
    followTransport(); // 5
    const auto clock = BlockClock::forTempo (numSamples, graph.timing.sampleRate, graph.timing.tempoBpm);

    // Room for every note event of the block, so adding them never makes the buffer grow
    // (hosts reuse their buffer, so this allocates at most once).
    midi.ensureSize ((size_t) NoteArrays::midiBytesPerBlock);
    graph.midiMessageBridge.beginBlock (midi, clock);
    graph.stepSequencer.cleanUpAfterStop (midi, wasPlaying);
    graph.stepSequencer.beginBlock (clock);
    playNotes (midi, clock); // 6 to 11
    graph.stepSequencer.endBlock (clock);
    graph.midiMessageBridge.endBlock (clock);
    graph.hostKeyActions.clearQuick();
    putNoteOffsFirst (midi, sortedMidi);

    renderPreview (buffer, midi); // 12
    buffer.applyGain (outputGain); // 13
}

void KestrixVelvanePluginAudioProcessor::clearOutputsWithoutInput (juce::AudioBuffer<float>& buffer) const
{
    const auto numInputs = getTotalNumInputChannels();
    const auto numOutputs = getTotalNumOutputChannels();

    for (auto channel = numInputs; channel < numOutputs && channel < buffer.getNumChannels(); ++channel)
        buffer.clear (channel, 0, buffer.getNumSamples());
}

void KestrixVelvanePluginAudioProcessor::takeHostMidi (juce::MidiBuffer& midi, int numSamples)
{
    if (midi.isEmpty())
        return;

    auto& broadcaster = graph.midiMessageBroadcaster;
    for (const auto metadata : midi)
    {
        takeHostKey (metadata, numSamples);
        broadcaster.handOver (metadata);
    }

    broadcaster.endBlock();
    midi.clear();
}

void KestrixVelvanePluginAudioProcessor::takeHostKey (const juce::MidiMessageMetadata& metadata, int numSamples)
{
    if (metadata.numBytes != 3)
        return;

    const auto status = metadata.data[0] & 0xf0;
    const int key = metadata.data[1] & 0x7f;
    const auto isNoteOn = status == 0x90 && metadata.data[2] > 0;
    if (!isNoteOn && status != 0x80 && status != 0x90)
        return;

    // An event a host put past the block's end happens on its last sample.
    const auto sample = juce::jlimit (0, juce::jmax (0, numSamples - 1), metadata.samplePosition);
    HostKeyAction action { graph.mainController.getKeySource (key), isNoteOn, {}, sample };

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

void KestrixVelvanePluginAudioProcessor::followTransport()
{
    auto* hostPlayHead = getPlayHead();
    const auto position = hostPlayHead != nullptr ? hostPlayHead->getPosition()
                                                  : juce::Optional<juce::AudioPlayHead::PositionInfo>();

    // Without a tempo from the host (the Standalone app), the own clock's tempo, read once per
    // block.
    if (!position.hasValue() || !position->getBpm().hasValue())
        graph.timing.tempoBpm = getOwnClockTempo();

    graph.stepSequencer.followTransport (position);
}

void KestrixVelvanePluginAudioProcessor::playNotes (juce::MidiBuffer& midi, const BlockClock& clock)
{
    // From one event to the next, in time order: at each sample the notes due to end end, the
    // step due starts, then the scheduled notes and the host keys of that sample.
    auto& bridge = graph.midiMessageBridge;
    auto& sequencer = graph.stepSequencer;
    const auto& keys = graph.hostKeyActions;
    int nextKey = 0;

    for (int sample = 0;;)
    {
        sequencer.moveClockTo (sample, clock);
        bridge.endNotesDueBy (sample, midi, clock);
        sequencer.startStepsDueBy (sample, midi, clock);
        bridge.startScheduledNotesDueBy (sample, midi, clock);

        for (; nextKey < keys.size() && keys.getReference (nextKey).samplePosition <= sample; ++nextKey)
            actOnHostKey (keys.getReference (nextKey), sample, midi, clock);

        auto next = juce::jmin (bridge.nextEventAfter (sample, clock), sequencer.nextStepSample());
        if (nextKey < keys.size())
            next = juce::jmin (next, (int) keys.getReference (nextKey).samplePosition);

        if (next >= clock.numSamples)
            break;

        sample = juce::jmax (sample + 1, next);
    }
}

void KestrixVelvanePluginAudioProcessor::actOnHostKey (const HostKeyAction& key, int sample, juce::MidiBuffer& midi,
                                                      const BlockClock& clock)
{
    // The same as the message thread's trigger and release, at the key's own sample.
    if (key.isNoteOn)
        graph.midiMessageBridge.startHostKeyChord (sample, midi, clock, key.source, key.chord);
    else
        graph.midiMessageBridge.endNotesOf (key.source, sample, midi);
}

void KestrixVelvanePluginAudioProcessor::putNoteOffsFirst (juce::MidiBuffer& midi, juce::MidiBuffer& scratch)
{
    // At one sample every note-off goes before every note-on, so a chord played again at the
    // sample where the last one ends is first switched off, then on. Events are added in time
    // order, but within one sample a cut can add a note-off after a note-on.
    bool needsSorting = false;
    int lastSample = -1;
    bool onSeenAtSample = false;

    for (const auto metadata : midi)
    {
        if (metadata.samplePosition != lastSample)
        {
            lastSample = metadata.samplePosition;
            onSeenAtSample = false;
        }

        const auto isOff = (metadata.data[0] & 0xf0) == 0x80;
        if (isOff && onSeenAtSample)
        {
            needsSorting = true;
            break;
        }
        onSeenAtSample = onSeenAtSample || !isOff;
    }

    if (!needsSorting)
        return;

    scratch.clear();
    for (auto start = midi.cbegin(); start != midi.cend();)
    {
        const auto sample = (*start).samplePosition;
        auto end = start;
        while (end != midi.cend() && (*end).samplePosition == sample)
            ++end;

        for (auto pass : { true, false })
            for (auto it = start; it != end; ++it)
                if ((((*it).data[0] & 0xf0) == 0x80) == pass)
                    scratch.addEvent ((*it).data, (*it).numBytes, sample);

        start = end;
    }

    midi.swapWith (scratch);
}

void KestrixVelvanePluginAudioProcessor::renderPreview (juce::AudioBuffer<float>& buffer, const juce::MidiBuffer& midi)
{
    adoptPreviewSoundsWhenReady();

    // A host may send a block longer than it prepared us for (some do around buffer-size
    // changes): the preview renders it in pieces no longer than the prepared size.
    const auto piece = juce::jmax (1, preparedBlockSize.load());
    for (int start = 0; start < buffer.getNumSamples(); start += piece)
        graph.previewSynth.renderNextBlock (buffer, midi, start, juce::jmin (piece, buffer.getNumSamples() - start));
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

    // A host that cannot let the message thread run gets no editor rather than a hang.
    const BoundedMessageManagerLock messageThread (messageThreadTimeoutMs);
    return messageThread.isLocked() ? editorFactory (*this) : nullptr;
}

//==============================================================================
void KestrixVelvanePluginAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    const BoundedMessageManagerLock messageThread (messageThreadTimeoutMs);
    if (!messageThread.isLocked())
    {
        // The message thread is held up: the state as last saved or restored is the best answer.
        const juce::ScopedLock lock (lastStateLock);
        destData = lastState;
        return;
    }

    // What the audio thread has handed over and the message thread has not collected yet (notes
    // just recorded, keys just played) belongs in the saved state too.
    graph.audioEventPoller.deliverNow();
    graph.pluginState.getStateInformation (destData);
    rememberState (destData.getData(), destData.getSize());
}

void KestrixVelvanePluginAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const BoundedMessageManagerLock messageThread (messageThreadTimeoutMs);
    if (!messageThread.isLocked())
    {
        pendingRestore.restoreLater (data, sizeInBytes);
        return;
    }

    restoreState (data, sizeInBytes);
}

void KestrixVelvanePluginAudioProcessor::restoreState (const void* data, int sizeInBytes)
{
    graph.pluginState.setStateInformation (data, sizeInBytes);
    rememberState (data, (size_t) juce::jmax (0, sizeInBytes));

    // A host may render straight after restoring a project: the audio thread gets the restored
    // sequence and key chords now rather than on the next turn of the message loop.
    graph.playbackSequenceFeeder.publishNow();
    graph.mainController.publishHostKeyChords();
}

void KestrixVelvanePluginAudioProcessor::rememberState (const void* data, size_t sizeInBytes)
{
    const juce::ScopedLock lock (lastStateLock);
    lastState.replaceAll (data, sizeInBytes);
}

void KestrixVelvanePluginAudioProcessor::PendingRestore::restoreLater (const void* data, int sizeInBytes)
{
    {
        const juce::ScopedLock scoped (lock);
        bytes.replaceAll (data, (size_t) juce::jmax (0, sizeInBytes));
    }
    processor.rememberState (data, (size_t) juce::jmax (0, sizeInBytes));
    triggerAsyncUpdate();
}

void KestrixVelvanePluginAudioProcessor::PendingRestore::handleAsyncUpdate()
{
    juce::MemoryBlock restored;
    {
        const juce::ScopedLock scoped (lock);
        restored.swapWith (bytes);
    }
    processor.restoreState (restored.getData(), (int) restored.getSize());
}

} // namespace chord_velvane
