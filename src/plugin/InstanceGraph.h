#pragma once

#include "controller/HostKeyChordFeeder.h"
#include "controller/MainController.h"
#include "engine/AudioActivity.h"
#include "engine/AudioEventPoller.h"
#include "engine/HostKeyChords.h"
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
#include "keys/KeyScaleStateManager.h"
#include "model/editing/ChordsetDataFocusManager.h"
#include "model/editing/ChordsetDataSelector.h"
#include "model/editing/LibrarySelectionSync.h"
#include "model/editing/SequenceDataFocusManager.h"
#include "model/editing/SequenceDataSelector.h"
#include "model/editing/StepClipboard.h"
#include "model/editing/StepDataFocusManager.h"
#include "plugin/PluginState.h"
#include "plugin/SessionState.h"
#include "preview/NoteExclusiveSynthesiser.h"
#include "recommend/ChordRecommendFilterManager.h"
#include "recommend/ChordRecommendModeManager.h"
#include "recommend/PageStateManager.h"
#include "recommend/PerformanceModeRecommendManager.h"
#include "recommend/RecommendationPageCounter.h"
#include "recommend/RootPolyStateManager.h"

#include <array>

namespace chord_velvane
{

/** One plug-in instance's objects, wired together, over a library shared with other instances.
    The processor owns one; the editor and the tests reach the objects through it. Members are
    built in declaration order and destroyed in reverse, so each one's references are alive for
    its whole life. The audio thread only touches the sequencer state, the timing, the playback
    copy of the working sequence, the note arrays, the record slots and the synthesiser.
    Construct and destroy on the message thread. */
struct InstanceGraph
{
    InstanceGraph (SequenceDataList& sharedSequenceDataList, ChordsetArrayData& sharedChordsetArrayData);
    ~InstanceGraph();

    /** Performance-mode page states by pane; any pane other than 0 counts as pane 1. */
    PageStateManager& getPmPageStateManager (int pane) noexcept { return pmPageStateManagers[pane == 0 ? 0u : 1u]; }

    /** Performance-mode root and note-count filters by pane; any pane other than 0 counts as 1. */
    RootPolyStateManager& getPmFilters (int pane) noexcept { return pmFilters[pane == 0 ? 0u : 1u]; }

    std::shared_ptr<juce::UndoManager> undoManager;
    SequenceDataList& sequenceDataList;
    ChordsetArrayData& chordsetArrayData;
    MidiMessageBroadcaster midiMessageBroadcaster;
    // The arrays the bridge works on are built before it and go after it.
    NoteArrays noteArrays;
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

    // What the musician sets around the data lives here rather than in the editor, so that it
    // outlives the window and is saved with the state: key and scale (which chords and keys are
    // shown as fitting) and the root and note-count filters of each recommendation pane.
    KeyScaleStateManager keyScaleStateManager;
    RootPolyStateManager standardFilters;
    std::array<RootPolyStateManager, 2> pmFilters;

    // MIDI input, the working copies following the library selections, the host-saved state.
    // What each host key plays is published for the audio thread, which plays the notes.
    HostKeyChordPublisher hostKeyChords;
    MainController mainController { undoManager, chordsetArrayData, midiMessageBroadcaster, midiMessageBridge, hostKeyChords, chordsetDataFocusManager, stepDataFocusManager, chordRecommendModeManager, chordRecommendFilterManager, performanceModeRecommendManager, pageStateManager, { &pmPageStateManagers[0], &pmPageStateManagers[1] } };
    LibrarySelectionSync librarySelectionSync { sequenceDataList, sequenceDataSelector, sequenceDataFocusManager,
                                                chordsetArrayData, chordsetDataSelector, chordsetDataFocusManager };
    SessionState sessionState { { keyScaleStateManager, runningDirectionModeManager, chordsetDataFocusManager,
                                  chordRecommendFilterManager, performanceModeRecommendManager,
                                  { &standardFilters, &pmFilters[0], &pmFilters[1] } } };
    PluginState pluginState { undoManager, sequenceDataSelector, sequenceDataFocusManager, chordsetDataSelector,
                              chordsetDataFocusManager, stepDataFocusManager, librarySelectionSync, sessionState };
    RecommendationPageCounter recommendationPageCounter { chordRecommendFilterManager, performanceModeRecommendManager, pageStateManager, { &pmPageStateManagers[0], &pmPageStateManagers[1] } };
    HostKeyChordFeeder hostKeyChordFeeder { mainController, chordRecommendModeManager, chordRecommendFilterManager, performanceModeRecommendManager, { &pageStateManager, &pmPageStateManagers[0], &pmPageStateManagers[1] }, chordsetDataFocusManager };

    // Playback of the working sequence and live recording into it
    PlaybackSequencePublisher playbackSequence;
    PlaybackSequenceFeeder playbackSequenceFeeder { playbackSequence, sequenceDataFocusManager.getWorkingSequence()->getTree() };
    SequenceRecordedNoteWriter recordedNoteWriter { sequenceDataFocusManager.getWorkingSequence() };
    RecordedNotePoster recordedNotePoster;
    SequencerTiming timing;
    AudioActivity audioActivity; // whether blocks run at all (a Standalone app may have no device)

    HostKeyActions hostKeyActions { MidiMessageBroadcaster::queueCapacity };
    RecordSlots recordSlots;
    // The sequencer's notes carry the sequence focus manager (the holder of the working
    // sequence) as their source tag.
    StepSequencer stepSequencer { { sequenceStateManager, runningDirectionModeManager, timing, recordSlots,
                                    midiMessageBridge, playbackSequence, recordedNotePoster, &sequenceDataFocusManager } };

    NoteExclusiveSynthesiser previewSynth;

    // What the audio thread hands over reaches the message thread here.
    AudioEventPoller audioEventPoller { { midiMessageBroadcaster, sequenceStateManager, recordedNotePoster, midiMessageBridge } };

    JUCE_DECLARE_NON_COPYABLE (InstanceGraph)
};

} // namespace chord_velvane
