/*
 * Plays a chordset through the MIDI bridge as a chain of one-beat chords and checks what is
 * queued, what ends and when the player reports that it is idle. The fixture fills thirteen slots
 * but leaves a gap at one. Two things have to run by hand: audio blocks, which make time pass for
 * the notes, and messages, which bring the end back to the player.
 */
#include "PanelFixture.h"

#include "support/BridgeBlocks.h"
#include "ui/chordstock/ChordsetPreviewPlayer.h"

namespace chord_velvane::test
{
namespace
{
    using ui::simple::ChordsetPreviewPlayer;

    /** Runs the bridge's audio side over `steps` sixteenth steps, one step per block of 100
        samples, then the message thread's finished-sources delivery. */
    void runAudioSteps (MidiMessageBridge& bridge, int steps)
    {
        for (int i = 0; i < steps; ++i)
        {
            runBridgeBlock (bridge, { 100, 0.01 });
            bridge.deliverFinishedSources();
        }
    }

    class ChordsetPreview : public PanelFixture
    {
    protected:
        ChordsetPreview()
        {
            for (int k = 0; k < 13; ++k)
                slot (k)->setNotes ({ 60 + k, 64 + k });
            // The gap keeps its beat: slot 7 must still start at step 7 * 4 = 28 and not move up
            // to 24.
            slot (6)->clear();
            preview.onStateChanged = [this]
            { states.add (preview.isPlaying()); };
        }

        MidiMessageBridge& bridge() { return graph().midiMessageBridge; }
        ChordsetData& chordset() { return *graph().chordsetDataFocusManager.getWorkingChordset(); }

        // Only its address counts, as the source that marks the player's notes; it is declared
        // before the player that takes it.
        int tag = 0;
        ChordsetPreviewPlayer preview { bridge(), &tag };
        juce::Array<bool> states;
    };

    TEST_F (ChordsetPreview, PlaysEachSlotForOneBeatAfterTheOtherAndReturnsToIdle)
    {
        preview.toggle (chordset());
        takeBridgeRequests (bridge());

        const auto& scheduled = bridge().getNoteArrays().scheduled;
        ASSERT_EQ (scheduled.size(), 24) << "twelve slots with two notes, the empty one plays nothing";
        for (const auto& note : scheduled)
        {
            const auto slotIndex = juce::roundToInt (note.delay / 4.0);
            EXPECT_NE (slotIndex, 6);
            EXPECT_TRUE (note.noteNumber == 60 + slotIndex || note.noteNumber == 64 + slotIndex) << note.noteNumber;
            EXPECT_EQ (note.length, 4.0);
            EXPECT_EQ (note.kind, chordTriggerKind);
            EXPECT_EQ (note.velocity, 100);
            EXPECT_EQ (note.source, &tag);
        }

        // Slot 12 starts at step 12 * 4 = 48 and ends at 52, so 51 steps leave it sounding and the
        // two more below pass its end.
        runAudioSteps (bridge(), 51);
        dispatchPendingMessages();
        EXPECT_TRUE (preview.isPlaying()) << "slot 12 still sounds in its beat";

        runAudioSteps (bridge(), 2);
        dispatchPendingMessages();
        EXPECT_FALSE (preview.isPlaying());
        EXPECT_EQ (states, juce::Array<bool> ({ true, false }));
    }

    TEST_F (ChordsetPreview, ASecondToggleStopsWhatIsQueuedAndWhatSounds)
    {
        preview.toggle (chordset());
        // Two steps are half of the first slot's beat: its notes sound while the others are still
        // queued.
        runAudioSteps (bridge(), 2);
        preview.toggle (chordset());

        EXPECT_FALSE (preview.isPlaying());
        const auto ends = runBridgeBlock (bridge(), { 100, 0.01 });
        EXPECT_EQ (ends.getNumEvents(), 2) << "the first slot's two notes end";
        EXPECT_TRUE (bridge().getNoteArrays().scheduled.isEmpty());
        EXPECT_TRUE (bridge().getNoteArrays().sounding.isEmpty());
    }

    TEST_F (ChordsetPreview, AnEmptyChordsetFinishesAtOnce)
    {
        for (int k = 0; k < 13; ++k)
            slot (k)->clear();

        // No block runs here: with no note to wait for, the end must come through messages alone.
        preview.play (chordset());
        dispatchPendingMessages();
        EXPECT_FALSE (preview.isPlaying());
    }
} // namespace
} // namespace chord_velvane::test
