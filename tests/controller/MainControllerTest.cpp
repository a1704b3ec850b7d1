/*
 * Plays MIDI keys and host state chunks through a whole processor and checks what they do to the
 * sounding notes, the focus, the override, the pages and the undo history. A test presses or
 * releases a key, which runs one block and then delivers the pending messages, so the checks that
 * follow see both results. Expected chords are mostly read back from the live model, so the tests
 * hold whatever the stock chords contain. The state tests build on the same fixture and pass
 * saved, altered or damaged chunks back in. The last test makes two processors of its own to see
 * what they share.
 */
#include "plugin/KestrixVelvanePluginAudioProcessor.h"
#include "support/BridgeBlocks.h"
#include "model/editing/UndoConvention.h"
#include "plugin/PluginState.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace chord_velvane;

namespace
{

/** One plug-in instance, its keys played through processBlock in an offline render run on the
    message thread: the block plays a key's chord from the key's own sample and the message
    thread's side of the keys is delivered at once. */
class MainControllerTest : public ::testing::Test
{
protected:
    // Declared first because the references below are bound to its graph during construction, and
    // members are initialised in the order of declaration.
    KestrixVelvanePluginAudioProcessor processor;
    InstanceGraph& graph = processor.getInstanceGraph();
    MainController& controller = graph.mainController;
    StepDataFocusManager& focus = graph.stepDataFocusManager;

    /** One block with the messages (at sample 0, or at the samples given); returns what it sent. */
    juce::MidiBuffer sendFromHost (std::initializer_list<juce::MidiMessage> messages, std::initializer_list<int> samples = {})
    {
        juce::MidiBuffer midi;
        // Runs alongside the messages and may be shorter than them: messages left without a
        // position go to sample 0. With { 10, 300 } the first message lands on sample 10 and the
        // second on 300.
        auto sample = samples.begin();
        for (const auto& message : messages)
            midi.addEvent (message, sample != samples.end() ? *sample++ : 0);
        const auto sent = runBlock (midi);
        // Must follow the block and come before the return, since tests look at the focus, the
        // override and the transaction name straight after a press or release.
        graph.midiMessageBroadcaster.deliverPending();
        return sent;
    }

    juce::MidiBuffer press (int key, int channel = 1)
    {
        return sendFromHost ({ juce::MidiMessage::noteOn (channel, key, (juce::uint8) 90) });
    }

    juce::MidiBuffer release (int key, int channel = 1, bool asZeroVelocityNoteOn = false)
    {
        // MIDI lets a note-on with velocity 0 stand for a note-off, and hosts send either form, so
        // a test can ask for both.
        return sendFromHost ({ asZeroVelocityNoteOn ? juce::MidiMessage::noteOn (channel, key, (juce::uint8) 0)
                                                    : juce::MidiMessage::noteOff (channel, key) });
    }

    /** Note numbers sounding from input key k (held chord triggers), in ascending order. */
    juce::Array<int> soundingFrom (int key)
    {
        juce::Array<int> notes;
        for (const auto& note : graph.midiMessageBridge.getNoteArrays().sounding)
        {
            // Each input key has a source tag of its own, which tells its notes from those of
            // other held keys even where the note numbers are equal.
            if (note.source == controller.getKeySource (key))
            {
                // These checks do not stop the loop: a note of the wrong kind is reported and
                // still collected, so the caller's comparison shows the whole chord.
                EXPECT_EQ (note.kind, chordTriggerKind);
                EXPECT_TRUE (note.isHeld());
                notes.add (note.noteNumber);
            }
        }
        notes.sort();
        return notes;
    }

    // Brings a chord's notes into the order soundingFrom returns, so that comparisons ignore the
    // order in which the chord stores them. The array is taken by value and the chord's own data
    // stays as it is.
    static juce::Array<int> sorted (juce::Array<int> notes)
    {
        notes.sort();
        return notes;
    }

    // Counts the notes of every source, so a zero also rules out notes that belong to some other
    // key.
    int totalSounding() { return graph.midiMessageBridge.getNoteArrays().sounding.size(); }

    static int countOffs (const juce::MidiBuffer& midi)
    {
        int offs = 0;
        for (const auto event : midi)
            offs += event.getMessage().isNoteOff() ? 1 : 0;
        return offs;
    }

    /** Runs a block: starts the scheduled notes and returns what the block sent. */
    juce::MidiBuffer runBlock (juce::MidiBuffer midi = {})
    {
        juce::AudioBuffer<float> buffer (2, 512);
        // A new AudioBuffer's samples are not initialised, so they are set to silence before the
        // processor reads them.
        buffer.clear();
        // processBlock replaces the contents of the buffer in place. As midi is this method's own
        // copy, it can be returned as the output without touching the caller's input.
        processor.processBlock (buffer, midi);
        return midi;
    }

    // Returns the live chord of the working chordset, so clearing it or setting its notes changes
    // what the matching key plays next.
    std::shared_ptr<ChordData> stockSlot (int slot)
    {
        return graph.chordsetDataFocusManager.getWorkingChordset()->getChord (slot);
    }

    void SetUp() override
    {
        processor.setPlayConfigDetails (2, 2, 48000.0, 512);
        // Set before any block runs, because the tests expect a chord in the very block that holds
        // its key.
        processor.setNonRealtime (true);
        processor.prepareToPlay (48000.0, 512);
    }
};

TEST_F (MainControllerTest, StartsWithChordStockSlotZeroFocusedAndNoUndoHistory)
{
    // A fatal check, as front() below needs a list that is not empty.
    ASSERT_EQ (focus.getFocusList().size(), 1u);
    EXPECT_EQ (focus.getFocusList().front(), stockSlot (0));
    EXPECT_FALSE (graph.undoManager->canUndo());
    EXPECT_GT (stockSlot (0)->getNumNotes(), 0);
}

TEST_F (MainControllerTest, StockKeysPlayTheirSlotOnAnyChannelAndFocusIt)
{
    for (const int channel : { 1, 7, 16 })
    {
        // The slot is the key less 48, so these keys reach slots 0, 2 and 12, the first and last
        // of the stock keys among them.
        for (const int key : { 48, 50, 60 })
        {
            // The key itself is pressed with velocity 90, so a value of 100 on every event shows
            // that neither the key's velocity nor the key's own note is passed on.
            for (const auto event : press (key, channel))
                EXPECT_EQ (event.getMessage().getVelocity(), 100);
            EXPECT_EQ (soundingFrom (key), sorted (stockSlot (key - 48)->getNoteNumbers())) << key;
            ASSERT_EQ (focus.getFocusList().size(), 1u);
            EXPECT_EQ (focus.getFocusList().front(), stockSlot (key - 48));
            // Sends the note-offs in a block of their own. Without it the next press would also
            // return the ends of this chord, and those would fail the velocity check.
            release (key, channel);
        }
    }
}

TEST_F (MainControllerTest, AnEmptyStockSlotPlaysNothingButTakesTheFocus)
{
    // Slot 12 belongs to key 60, since 60 - 48 = 12.
    stockSlot (12)->clear();
    press (60);
    EXPECT_EQ (totalSounding(), 0);
    EXPECT_EQ (focus.getFocusList().front(), stockSlot (12));
}

TEST_F (MainControllerTest, KeysOutsideTheStandardMapDoNothing)
{
    const auto focusBefore = focus.getFocusList();
    // These keys sit at the edges of the map: 47 is just below the stock keys 48 to 60, 61 and 68
    // lie between them and the page keys 69 and 71, 70 lies between the page keys, and 104 is the
    // first key after the 32 items that start at 72.
    for (const int key : { 0, 47, 61, 68, 70, 104, 127 })
    {
        press (key);
        release (key);
    }
    EXPECT_EQ (totalSounding(), 0);
    EXPECT_EQ (focus.getFocusList(), focusBefore);
    EXPECT_EQ (focus.getOverride(), nullptr);

    // Messages that are not notes take the same path through the block and must not start a chord
    // either.
    sendFromHost ({ juce::MidiMessage::controllerEvent (1, 64, 127), juce::MidiMessage::pitchWheel (1, 0) });
    EXPECT_EQ (totalSounding(), 0);
}

TEST_F (MainControllerTest, RecommendationKeysPlayTheCurrentPageAndSetTheOverride)
{
    auto& list = graph.chordRecommendFilterManager;
    ASSERT_GT (list.getNumRecommendations(), 3);

    // Another name first, so that the trigger's own transaction is told from what was there.
    graph.undoManager->beginNewTransaction ("Test: Before The Key");
    press (74);
    // Items start at key 72, so on the first page key 74 plays item 74 - 72 = 2.
    const auto item = list.getRecommendedChord (2);
    EXPECT_EQ (soundingFrom (74), sorted (item->getNoteNumbers()));
    // Compares the pointers: the override has to be the list's own chord object, not another chord
    // with equal notes.
    EXPECT_EQ (focus.getOverride(), item);
    EXPECT_EQ (graph.undoManager->getCurrentTransactionName(), MainController::noteOnTransactionName);

    runBlock();
    // Releases with a zero-velocity note-on, which has to end the chord just as a real note-off
    // does. The buffer is kept to count one note-off for each note of the chord.
    const auto offs = release (74, 1, true);
    // The release also opens a transaction under the empty name, so edits made later do not join
    // the one the key began.
    EXPECT_EQ (graph.undoManager->getCurrentTransactionName(), TransactionNames::emptyTransaction);
    EXPECT_EQ (focus.getOverride(), nullptr);
    EXPECT_EQ (countOffs (offs), item->getNumNotes());
}

TEST_F (MainControllerTest, ReleasingAfterAnotherChordTookTheOverrideKeepsTheNewerOne)
{
    press (72);
    press (73);
    const auto newer = graph.chordRecommendFilterManager.getRecommendedChord (1);
    ASSERT_EQ (focus.getOverride(), newer);

    // Key 72 no longer owns the override, because key 73 replaced it. Its release may end its own
    // notes but must leave the override that belongs to the key still held.
    release (72);
    EXPECT_EQ (focus.getOverride(), newer);
}

TEST_F (MainControllerTest, PageKeysTurnTheStandardPagesAndDropAnOverrideFromThatPage)
{
    auto& pages = graph.pageStateManager;
    auto& list = graph.chordRecommendFilterManager;

    // The voicings of a major chord fill several pages.
    stockSlot (0)->setNotes ({ 48, 52, 55 });
    list.getFilterModeManager().setMode (StandardFilterModeManager::voicingFilter);
    // A page holds 32 items and there is one page even for an empty list. 32 items give 31 / 32 +
    // 1 = 1 page, 33 give 32 / 32 + 1 = 2, and with none jmax keeps the numerator at 0.
    EXPECT_EQ (pages.getPageCount(), juce::jmax (list.getNumRecommendations() - 1, 0) / 32 + 1);
    ASSERT_GE (pages.getPageCount(), 2);

    // Sets an override from page 0, so that turning the page has something to drop.
    press (72);
    ASSERT_NE (focus.getOverride(), nullptr);
    press (71);
    EXPECT_EQ (pages.getCurrentPage(), 1);
    EXPECT_EQ (focus.getOverride(), nullptr);

    press (73); // item 32 + 1
    EXPECT_EQ (soundingFrom (73), sorted (list.getRecommendedChord (33)->getNoteNumbers()));
    // Key 69 turns one page back and key 71 one page forward.
    press (69);
    EXPECT_EQ (pages.getCurrentPage(), 0);
}

TEST_F (MainControllerTest, PerformanceMapPlaysBothPanesAndPagesTheInactiveOne)
{
    graph.chordRecommendModeManager.setMode (ChordRecommendModeManager::performanceMode);
    auto& performance = graph.performanceModeRecommendManager;
    auto& leftPages = graph.pmPageStateManagers[0];
    auto& rightPages = graph.pmPageStateManagers[1];

    // The voicings of a major chord fill more than one page of the left pane.
    stockSlot (0)->setNotes ({ 48, 52, 55 });
    performance.getFilterModeManager (0).setMode (StandardFilterModeManager::voicingFilter);
    // Playing a stock chord makes the left pane, index 0, the active one, which the page key
    // checks below start from.
    press (48);
    ASSERT_EQ (performance.getActivePane(), 0);
    ASSERT_GE (leftPages.getPageCount(), 2);

    // The page keys page the pane that is not active: not the left one yet.
    press (71);
    EXPECT_EQ (leftPages.getCurrentPage(), 0);

    // A left chord fills the right pane, which becomes the active one...
    press (72);
    const auto leftChord = performance.getPerformanceChord (0, 0);
    EXPECT_EQ (soundingFrom (72), sorted (leftChord->getNoteNumbers()));
    EXPECT_EQ (focus.getOverride(), leftChord);
    ASSERT_EQ (performance.getActivePane(), 1);

    // ...so now the page keys page the left pane, dropping an override from the page left.
    press (71);
    EXPECT_EQ (leftPages.getCurrentPage(), 1);
    EXPECT_EQ (focus.getOverride(), nullptr);

    press (73); // left item 16 + 1
    EXPECT_EQ (soundingFrom (73), sorted (performance.getPerformanceChord (0, 17)->getNoteNumbers()));
    ASSERT_EQ (performance.getActivePane(), 1);
    // Key 97 plays the second item of the right pane, so the pane has to show at least two.
    ASSERT_GT (performance.getNumShown (1), 1);

    // The right pane's keys play from its current page; then the left pane is the active one.
    press (97);
    // Right pane items start at key 96 with 16 to a page, so key 97 is item page * 16 + 1: item 1
    // on page 0, item 17 on page 1.
    const auto rightChord = performance.getPerformanceChord (1, rightPages.getCurrentPage() * 16 + 1);
    EXPECT_EQ (soundingFrom (97), sorted (rightChord->getNoteNumbers()));
    EXPECT_EQ (focus.getOverride(), rightChord);
    ASSERT_EQ (performance.getActivePane(), 0);

    press (69); // pages the right pane: its override on the current page is dropped
    EXPECT_EQ (focus.getOverride(), nullptr);
    EXPECT_EQ (rightPages.getCurrentPage(), 0);

    // Each pane has 16 keys, 72 to 87 on the left and 96 to 111 on the right. 88 and 95 are the
    // ends of the gap between them and 112 is the first key past the right pane.
    for (const int key : { 88, 95, 112 })
    {
        press (key);
        EXPECT_TRUE (soundingFrom (key).isEmpty()) << key;
    }
}

TEST_F (MainControllerTest, EachKeyOfAnOfflineBlockPlaysFromTheListsTheKeysBeforeItLeft)
{
    graph.chordRecommendModeManager.setMode (ChordRecommendModeManager::performanceMode);
    auto& performance = graph.performanceModeRecommendManager;
    stockSlot (0)->setNotes ({ 48, 52, 55 });
    performance.getFilterModeManager (0).setMode (StandardFilterModeManager::voicingFilter);
    press (48);
    // Proves the starting point: key 96 would have nothing to play if it were looked up in the
    // state from before the block.
    ASSERT_EQ (performance.getNumShown (1), 0);

    // Key 72 fills the right pane from the chord it plays; key 96, in the same block, plays from
    // that pane, which held nothing when the block began.
    sendFromHost ({ juce::MidiMessage::noteOn (1, 72, (juce::uint8) 90), juce::MidiMessage::noteOn (1, 96, (juce::uint8) 90) });
    const auto rightChord = performance.getPerformanceChord (1, 0);
    // If this chord were empty, the comparison below would pass with nothing sounding.
    ASSERT_GT (rightChord->getNumNotes(), 0);
    EXPECT_EQ (soundingFrom (96), sorted (rightChord->getNoteNumbers()));
    EXPECT_EQ (focus.getOverride(), rightChord);
}

TEST_F (MainControllerTest, ARecommendationKeyHeldAcrossAModeChangeIsStillReleased)
{
    // Key 90 plays a Standard item; in Performance mode it lies between the two panes' keys.
    // The voicing list is long for any chord, so item 18 exists whatever the follow-up lists hold.
    graph.chordRecommendFilterManager.getFilterModeManager().setMode (StandardFilterModeManager::voicingFilter);
    press (90);
    // Key 90 is item 90 - 72 = 18 of the first page.
    const auto item = graph.chordRecommendFilterManager.getRecommendedChord (18);
    ASSERT_GT (item->getNumNotes(), 0);
    runBlock();

    graph.chordRecommendModeManager.setMode (ChordRecommendModeManager::performanceMode);
    // The release has to find the notes by the key that started them, because the map now in force
    // gives key 90 no chord.
    EXPECT_EQ (countOffs (release (90)), item->getNumNotes());
    // Checks only that the released item is gone, and leaves open what the override holds after
    // the change of mode.
    EXPECT_NE (focus.getOverride(), item);
}

TEST_F (MainControllerTest, ANoteOnAndOffInOneBlockPlayTheChordFromThePressToTheRelease)
{
    const auto sent = sendFromHost ({ juce::MidiMessage::noteOn (1, 48, (juce::uint8) 100), juce::MidiMessage::noteOff (1, 48) },
                                    { 10, 300 });
    const auto numNotes = stockSlot (0)->getNumNotes();
    // One note-on and one note-off for each note. The fatal check keeps the loop below from
    // judging a buffer of another length.
    ASSERT_EQ (sent.getNumEvents(), 2 * numNotes);

    int event = 0;
    for (const auto metadata : sent)
    {
        // Events come in time order, so the first numNotes are the starts. With three notes,
        // events 0 to 2 are note-ons at sample 10 and 3 to 5 are note-offs at 300.
        const auto isOn = event++ < numNotes;
        EXPECT_EQ (metadata.getMessage().isNoteOn(), isOn);
        EXPECT_EQ (metadata.samplePosition, isOn ? 10 : 300);
    }
    EXPECT_EQ (totalSounding(), 0);
    // A further block must be silent, which shows that no late note-off or second start was left
    // waiting.
    EXPECT_EQ (runBlock().getNumEvents(), 0);
}

TEST_F (MainControllerTest, ChangingTheSequenceThenUndoingRestoresSelectionAndContentInOneStep)
{
    auto& list = graph.sequenceDataList;
    auto& selector = graph.sequenceDataSelector;
    auto working = graph.sequenceDataFocusManager.getWorkingSequence();

    SequenceData other (nullptr);
    other.setName ("Other");
    other.getPage (0)->getStep (3)->setNotes ({ 60, 64, 67 });
    const auto otherId = list.addEntry (other, true, true);

    const auto firstId = selector.getSelectedId();
    // createCopy makes a detached deep copy, so the changes below do not reach the content kept
    // for the final comparison.
    const auto before = working->getTree().createCopy();

    graph.undoManager->beginNewTransaction ("SequenceComboBox: Change Sequence Selection");
    selector.select (otherId);
    // Selecting loads the entry's content into the same working object, so the pointer taken above
    // stays valid and shows the new notes.
    EXPECT_EQ (working->getPage (0)->getStep (3)->getNoteNumbers(), juce::Array<int> ({ 60, 64, 67 }));

    // Gives the edit a transaction of its own. Had it shared the one of the selection, a single
    // undo would take back both.
    graph.undoManager->beginNewTransaction ("StepButton: Dropped Chord");
    working->getPage (0)->getStep (5)->setNotes ({ 50 });
    graph.undoManager->beginNewTransaction ("Empty Transaction");

    graph.undoManager->undo();
    // The first undo reaches only the step edit, so the other sequence must still be selected.
    EXPECT_TRUE (working->getPage (0)->getStep (5)->isEmpty());
    EXPECT_EQ (selector.getSelectedId(), otherId);

    // The second undo has to bring back the id and the whole content together, as both were
    // changed in one transaction.
    graph.undoManager->undo();
    EXPECT_EQ (selector.getSelectedId(), firstId);
    EXPECT_TRUE (working->getTree().isEquivalentTo (before));
}

//==============================================================================
class PluginStateTest : public MainControllerTest
{
protected:
    juce::MemoryBlock saveState()
    {
        juce::MemoryBlock block;
        processor.getStateInformation (block);
        return block;
    }

    void restore (const juce::MemoryBlock& block)
    {
        processor.setStateInformation (block.getData(), (int) block.getSize());
    }

    // Gives a live step of the working sequence, so a test's edits go to the working copy and not
    // to the library entry.
    std::shared_ptr<StepData> workingStep (int page, int step)
    {
        return graph.sequenceDataFocusManager.getWorkingSequence()->getPage (page)->getStep (step);
    }
};

TEST_F (PluginStateTest, SavesSelectionNamesAndBothWorkingCopies)
{
    workingStep (0, 2)->setNotes ({ 62, 65, 69 });
    const auto block = saveState();
    // Unpacks the chunk with the plug-in's own reader, so the checks do not depend on how the XML
    // is wrapped.
    const auto xml = PluginStateChunk::read (block.getData(), (int) block.getSize());
    ASSERT_NE (xml, nullptr);

    EXPECT_TRUE (xml->hasTagName ("KestrixVelvanePluginState"));
    EXPECT_EQ (xml->getStringAttribute ("SelectedChordsetName"), graph.chordsetDataSelector.getSelectedName());
    EXPECT_EQ (xml->getStringAttribute ("SelectedSequenceName"), graph.sequenceDataSelector.getSelectedName());
    // Fixes the order of the attributes as well as their presence, and the checks after it do the
    // same for the three child elements.
    EXPECT_EQ (xml->getAttributeName (0), "SelectedChordsetName");
    ASSERT_EQ (xml->getNumChildElements(), 3);
    EXPECT_TRUE (xml->getChildElement (0)->hasTagName ("ChordsetData"));
    EXPECT_TRUE (xml->getChildElement (1)->hasTagName ("SequenceData"));
    EXPECT_TRUE (xml->getChildElement (2)->hasTagName ("SessionState"));
}

TEST_F (PluginStateTest, AnUnsavedEditComesBackAndTheRestoreCannotBeUndone)
{
    workingStep (1, 7)->setNotes ({ 55, 59, 62 });
    const auto block = saveState();

    workingStep (1, 7)->clear();
    // Changes the chordset after the save, so the restore has to discard a later edit as well as
    // bring back an earlier one.
    stockSlot (3)->setNotes ({ 40 });
    restore (block);

    EXPECT_EQ (workingStep (1, 7)->getNoteNumbers(), juce::Array<int> ({ 55, 59, 62 }));
    EXPECT_NE (stockSlot (3)->getNoteNumbers(), juce::Array<int> ({ 40 }));
    // The edits before the restore must be gone from the history too, or an undo would apply them
    // to content they were not made on.
    EXPECT_FALSE (graph.undoManager->canUndo());
}

TEST_F (PluginStateTest, AMissingLibraryNameFallsBackToTheDefaultButKeepsTheContent)
{
    workingStep (0, 0)->setNotes ({ 48, 52, 55 });
    auto xml = PluginStateChunk::read (saveState().getData(), (int) saveState().getSize());
    // Only the name is changed; the sequence content in the chunk is still the edited one.
    xml->setAttribute ("SelectedSequenceName", "A sequence deleted since");
    juce::MemoryBlock block;
    PluginStateChunk::write (*xml, block);

    restore (block);
    // The selection falls back to the first library entry, while the notes checked next come from
    // the chunk and not from that entry.
    EXPECT_EQ (graph.sequenceDataSelector.getSelectedId(), graph.sequenceDataList.getFirstId());
    EXPECT_EQ (workingStep (0, 0)->getNoteNumbers(), juce::Array<int> ({ 48, 52, 55 }));
}

TEST_F (PluginStateTest, DamagedChunksChangeNothingAndAGoodChunkStillRestores)
{
    workingStep (0, 4)->setNotes ({ 60 });
    const auto good = saveState();
    workingStep (0, 4)->clear();
    // Taken after the step was cleared, so it differs from the good chunk and a damaged one that
    // was partly loaded would show up.
    const auto edited = graph.sequenceDataFocusManager.getWorkingSequence()->getTree().createCopy();

    // Wraps XML in a proper chunk, so that reading gets as far as the content. The text must be
    // well formed, because parseXML returns null otherwise and the result is dereferenced.
    auto chunkWith = [] (const juce::String& xmlText)
    {
        juce::MemoryBlock block;
        PluginStateChunk::write (*juce::parseXML (xmlText), block);
        return block;
    };

    juce::MemoryBlock truncated (good.getData(), good.getSize() / 2);
    juce::MemoryBlock eightBytes (good.getData(), 8);
    juce::MemoryBlock random;
    juce::Random rng (99);
    // The random offset moves the pointer within the literal, so each pass appends one byte with a
    // value from 0 to 7. The fixed seed makes the same 300 bytes on each run.
    for (int i = 0; i < 300; ++i)
        random.append ("\x00\x01\x02\x03\x04\x05\x06\x07" + rng.nextInt (8), 1);

    const juce::MemoryBlock cases[] = {
        truncated,
        eightBytes,
        random,
        chunkWith ("<SomethingElse SelectedSequenceName=\"x\"/>"),
    };
    for (const auto& chunk : cases)
    {
        restore (chunk);
        EXPECT_TRUE (graph.sequenceDataFocusManager.getWorkingSequence()->getTree().isEquivalentTo (edited));
    }

    // Out-of-range values inside a valid document are handled by the model's load rules.
    restore (chunkWith ("<KestrixVelvanePluginState SelectedChordsetName=\"\" SelectedSequenceName=\"\">"
                        "<ChordsetData Name=\"x\" Creation=\"nan\"><BaseStepData><NoteData NoteNumber=\"999\" Velocity=\"-4\" GateLength=\"abc\"/></BaseStepData></ChordsetData>"
                        "<SequenceData PageSize=\"77\"/></KestrixVelvanePluginState>"));
    // The page size of 77 must have been brought into the range 1 to 8, whichever value in it was
    // chosen.
    EXPECT_GE (graph.sequenceDataFocusManager.getWorkingSequence()->getPageSize(), 1);
    EXPECT_LE (graph.sequenceDataFocusManager.getWorkingSequence()->getPageSize(), 8);
    runBlock();

    restore (good);
    EXPECT_EQ (workingStep (0, 4)->getNoteNumbers(), juce::Array<int> ({ 60 }));
}

TEST_F (PluginStateTest, SurvivesMutatedChunks)
{
    workingStep (0, 1)->setNotes ({ 61, 65 });
    const auto good = saveState();
    juce::Random rng (4321);

    for (int round = 0; round < 300; ++round)
    {
        // Starts each round from the good chunk, so damage does not add up from round to round.
        juce::MemoryBlock mutated (good);
        auto* bytes = static_cast<juce::uint8*> (mutated.getData());
        // The count starts at 1 to 6 and is lowered before the test, so exactly that many writes
        // happen: a start of 1 gives one pass. Two writes may hit the same byte.
        for (int i = 1 + rng.nextInt (6); --i >= 0;)
            bytes[rng.nextInt ((int) mutated.getSize())] = (juce::uint8) rng.nextInt (256);
        // Nothing is checked here, as a changed chunk may be refused or may still load. The test
        // asks that the processor gets through each one and then restores the good chunk.
        restore (mutated);
    }

    runBlock();
    restore (good);
    EXPECT_EQ (workingStep (0, 1)->getNoteNumbers(), juce::Array<int> ({ 61, 65 }));
}

TEST_F (PluginStateTest, AnEmptyCallRestoresTheLastStateAgain)
{
    workingStep (2, 2)->setNotes ({ 70 });
    const auto block = saveState();
    workingStep (2, 2)->clear();

    // A null pointer and size 0 carry no state, so the processor has to return to the one it last
    // saved, which brings back the step cleared above.
    processor.setStateInformation (nullptr, 0);
    EXPECT_EQ (workingStep (2, 2)->getNoteNumbers(), juce::Array<int> ({ 70 }));
}

//==============================================================================
TEST (SharedLibrary, ASecondInstanceSharesTheLibraryAndGetsItsOwnEditingState)
{
    KestrixVelvanePluginAudioProcessor first;
    // Held by a pointer so that it can be destroyed while the first instance is still in use.
    auto second = std::make_unique<KestrixVelvanePluginAudioProcessor>();

    // Comparing addresses shows that both instances use the very same library objects, not equal
    // copies.
    EXPECT_EQ (&first.getInstanceGraph().sequenceDataList, &second->getInstanceGraph().sequenceDataList);
    EXPECT_EQ (&first.getInstanceGraph().chordsetArrayData, &second->getInstanceGraph().chordsetArrayData);
    EXPECT_NE (first.getInstanceGraph().undoManager, second->getInstanceGraph().undoManager);
    EXPECT_NE (first.getInstanceGraph().sequenceDataFocusManager.getWorkingSequence(), second->getInstanceGraph().sequenceDataFocusManager.getWorkingSequence());
    EXPECT_FALSE (second->getInstanceGraph().undoManager->canUndo());
    EXPECT_EQ (second->getInstanceGraph().stepDataFocusManager.getFocusList().front(),
               second->getInstanceGraph().chordsetDataFocusManager.getWorkingChordset()->getChord (0));

    const auto entries = first.getInstanceGraph().chordsetArrayData.getNumEntries();
    // Destroying one instance must leave the shared library and its entries to the other.
    second.reset();
    EXPECT_EQ (first.getInstanceGraph().chordsetArrayData.getNumEntries(), entries);
}

} // namespace
