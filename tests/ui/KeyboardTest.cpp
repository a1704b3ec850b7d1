/*
 * Drives the editor's MIDI keyboard with simulated gestures and checks what they do to the focused
 * steps, the undo history, the shown notes, the processor's MIDI output, the key layout and the
 * painted colours. The fixture opens an editor with two empty focused steps, and its press, dragTo
 * and release share the held note, so a gesture must start with a press. A press or move asks the
 * key hook first and then updates the keyboard state, while a release does it the other way round.
 * The results are read from the model, from an audio block or from a rendered image.
 */
#include "MouseEvents.h"
#include "UiTestSupport.h"

#include "model/editing/UndoConvention.h"
#include "plugin/InstanceGraph.h"
#include "ui/look/ThemeColours.h"

#include <gtest/gtest.h>

namespace chord_velvane::ui::test
{
namespace
{
    using chord_velvane::test::mouseEventAt;
    using simple::KestrixVelvanePluginMidiKeyboardComponent;
    using simple::themeColour;
    namespace colours = simple::colours;

    /** The editor's keyboard with steps 0 and 1 of the first page focused, both empty. */
    struct KeyboardFixture
    {
        KeyboardFixture()
        {
            auto& sequenceFocus = getGraph().sequenceDataFocusManager;
            sequenceFocus.focusSingle (0);
            sequenceFocus.addToFocus (1, 0);
            for (int step = 0; step < 2; ++step)
                this->step (step).clear();
            // Comes last so that focusing and clearing the steps leave nothing to undo. A test's
            // undo then acts on its own gesture and not on this setup.
            getGraph().undoManager->clearUndoHistory();
        }

        InstanceGraph& getGraph() { return editorFixture.getGraph(); }
        KestrixVelvanePluginMidiKeyboardComponent& keyboard() { return editorFixture.getEditor().getKeyboard(); }
        StepData& step (int index) { return *getGraph().sequenceDataFocusManager.getCurrentPageData()->getStep (index); }

        /** A point low on the key, where only white keys lie for white notes. */
        juce::Point<float> pointOnKey (int note)
        {
            // With the keyboard 44 high, a white key is hit at y 39, below the black keys, which
            // end at 28. A black key is hit at y 5, inside its length.
            const bool black = juce::MidiMessage::isMidiNoteBlack (note);
            const auto x = keyboard().getKeyStartPosition (note) + 3.0f;
            return { x, black ? 5.0f : (float) keyboard().getHeight() - 5.0f };
        }

        // JUCE's keyboard finds the key under the mouse through the window's peer, which a
        // headless editor has not, so the gestures go in where it hands them on: the key hooks,
        // then the keyboard state, which is what a press, a move and a release do.
        juce::MidiKeyboardComponent& base() { return keyboard(); }
        juce::MouseEvent eventOn (int note) { return mouseEventAt (keyboard(), pointOnKey (note)); }

        void press (int note, float velocityFromPosition = 0.8f)
        {
            // The hook decides whether the note sounds: when it returns false the keyboard state
            // is left alone. The call goes through the JUCE base type but is virtual, so an
            // override in the editor's keyboard still runs.
            if (base().mouseDownOnKey (note, eventOn (note)))
                state().noteOn (1, note, velocityFromPosition);
            // Recorded even when the hook refuses the press, because dragTo and release need a
            // note to switch off.
            heldNote = note;
        }

        void dragTo (int note)
        {
            if (base().mouseDraggedToKey (note, eventOn (note)))
            {
                // The old note goes off before the new one comes on, so one key at a time is down.
                // If the hook returns false, the old note stays held and heldNote keeps naming it.
                state().noteOff (1, heldNote, 0.0f);
                state().noteOn (1, note, 0.8f);
                heldNote = note;
            }
        }

        void release (int note)
        {
            // Switches off the held note, which differs from the argument if the last dragTo was
            // refused. heldNote is not reset, so the next gesture must begin with press.
            state().noteOff (1, heldNote, 0.0f);
            base().mouseUpOnKey (note, eventOn (note));
        }

        juce::MidiKeyboardState& state() { return editorFixture.getEditor().getKeyboardState(); }

        int heldNote = -1;
        EditorFixture editorFixture;
    };

    TEST (Keyboard, AClickRemovesANoteAnyFocusedStepHoldsElseAddsItToAll)
    {
        KeyboardFixture f;
        // Step 1 stays empty, so the focused steps disagree about note 60. One holder is enough to
        // make the click a removal.
        f.step (0).addOrUpdateNote (60, 90, 2);

        f.press (60);
        f.release (60);
        EXPECT_TRUE (f.step (0).isEmpty());
        EXPECT_EQ (f.keyboard().getDragMode(), -1);
        EXPECT_EQ (f.getGraph().undoManager->getUndoDescription(), "MidiKeyboardComponent: Toggle Note");

        // Now neither step holds 60, so the same click adds it to both. The new notes get velocity
        // 100 and gate length 4, not the 90 and 2 of the note removed before.
        f.press (60);
        f.release (60);
        for (int index = 0; index < 2; ++index)
        {
            // Must be an ASSERT, since front() on an empty list in the next statement would be
            // undefined.
            ASSERT_EQ (f.step (index).getNumNotes(), 1);
            const auto note = f.step (index).getNotes().front();
            EXPECT_EQ (note->getNoteNumber(), 60);
            EXPECT_EQ (note->getVelocity(), 100);
            EXPECT_EQ (note->getGateLength(), 4);
        }
        EXPECT_EQ (f.keyboard().getDragMode(), 1);
        EXPECT_EQ (f.keyboard().getShownNotes(), juce::Array<int> ({ 60 }));
    }

    TEST (Keyboard, DraggingAcrossKeysAddsEveryNoteInOneUndoStep)
    {
        KeyboardFixture f;
        f.press (60);
        for (const int note : { 62, 64, 65, 67 })
            f.dragTo (note);
        f.release (67);

        EXPECT_EQ (f.step (0).getNoteNumbers(), juce::Array<int> ({ 60, 62, 64, 65, 67 }));
        EXPECT_EQ (f.step (1).getNoteNumbers(), juce::Array<int> ({ 60, 62, 64, 65, 67 }));

        // A single undo has to empty both steps, which shows that the press and the four moves
        // form one transaction rather than five.
        f.getGraph().undoManager->undo();
        EXPECT_TRUE (f.step (0).isEmpty());
        EXPECT_TRUE (f.step (1).isEmpty());
    }

    TEST (Keyboard, PressesWhileARecommendationOverridesTheFocusEditNothing)
    {
        KeyboardFixture f;
        auto recommended = std::make_shared<BaseStepData> (nullptr);
        recommended->setNotes ({ 60, 64, 67 });
        f.getGraph().stepDataFocusManager.setOverride (recommended);
        EXPECT_EQ (f.keyboard().getShownNotes(), juce::Array<int> ({ 60, 64, 67 }));

        // 62 is in neither the focused steps nor the recommended chord, so an edit to either would
        // show up as an extra note.
        f.press (62);
        f.release (62);
        EXPECT_TRUE (f.step (0).isEmpty());
        EXPECT_EQ (recommended->getNoteNumbers(), juce::Array<int> ({ 60, 64, 67 }));
        f.getGraph().stepDataFocusManager.clearOverride();
    }

    TEST (Keyboard, PressedKeysSoundAtVelocity100WhereverTheClickFalls)
    {
        KeyboardFixture f;
        auto& processor = f.editorFixture.getProcessor();
        processor.setPlayConfigDetails (2, 2, 48000.0, 512);
        processor.prepareToPlay (48000.0, 512);

        const auto runBlock = [&processor]
        {
            // Both buffers are new for each block and the MIDI input is empty, so whatever comes
            // out was produced by the processor. The messages are copied out because the MIDI
            // buffer ends with the lambda.
            juce::AudioBuffer<float> buffer (2, 512);
            buffer.clear();
            juce::MidiBuffer midi;
            processor.processBlock (buffer, midi);
            juce::Array<juce::MidiMessage> messages;
            for (const auto event : midi)
                messages.add (event.getMessage());
            return messages;
        };

        // A velocity of 0.1 would be about 13 in MIDI terms, far enough from 100 to show that the
        // click position is not used.
        f.press (64, 0.1f); // near the top of the key, where the position gives a soft velocity
        auto messages = runBlock();
        ASSERT_EQ (messages.size(), 1);
        EXPECT_TRUE (messages[0].isNoteOn());
        EXPECT_EQ (messages[0].getNoteNumber(), 64);
        EXPECT_EQ (messages[0].getVelocity(), 100);

        f.release (64);
        messages = runBlock();
        ASSERT_EQ (messages.size(), 1);
        EXPECT_TRUE (messages[0].isNoteOff());
        EXPECT_EQ (messages[0].getNoteNumber(), 64);
    }

    TEST (Keyboard, KeyGeometryFollowsTheWindowWidth)
    {
        KeyboardFixture f;
        auto& keyboard = f.keyboard();
        EXPECT_EQ (keyboard.getBounds(), juce::Rectangle<int> (8, 756, 1008, 44));
        // 1008 / 24 gives 42 white keys, which is six octaves.
        EXPECT_FLOAT_EQ (keyboard.getKeyWidth(), 24.0f);
        // The editor opened on House slot 1, whose bass (42) lies below C2: the strip starts at F1.
        EXPECT_EQ (keyboard.getLowestVisibleKey(), 41);
        for (const int c : { 48, 60, 72 })
        {
            // The black key is centred on the line between C and D: it starts 15.5 into the
            // 24-wide C and is 17 wide, so its middle is at 15.5 + 8.5 = 24.
            EXPECT_FLOAT_EQ (keyboard.getKeyStartPosition (c + 1) - keyboard.getKeyStartPosition (c), 15.5f);
            EXPECT_FLOAT_EQ (keyboard.getKeyPosition (c + 1, 24.0f).getLength(), 17.0f);
        }
        EXPECT_FLOAT_EQ (keyboard.getBlackNoteLength(), 28.0f);

        auto& sizes = f.editorFixture.getEditor().getWindowSizeController();
        sizes.toggleMode();
        sizes.toggleMode(); // 2048 wide
        EXPECT_FLOAT_EQ (keyboard.getKeyWidth(), 48.0f);
        EXPECT_EQ (keyboard.getLowestVisibleKey(), 41);
    }

    TEST (Keyboard, KeysOutsideTheKeyAndScaleAreDimmed)
    {
        KeyboardFixture f;
        auto& keyScale = f.editorFixture.getEditor().getKeyScaleStateManager();
        keyScale.getKeyStateManager().setKey (2); // D
        // D Ionian holds D, E, F#, G, A, B and C#. F, C and G# are therefore outside it, while G,
        // F# and C# are inside, which gives both cases for white and for black keys.
        keyScale.getScaleStateManager().setScale (1); // IONIAN

        const auto image = render (f.keyboard());
        const auto colourOf = [&] (int note)
        { return image.getPixelAt ((int) f.pointOnKey (note).x + 2, (int) f.pointOnKey (note).y); };

        const auto white = themeColour (colours::keyboard::whiteNote);
        // A dimmed key is painted halfway between its normal colour and the dim colour, so white
        // and black keys dim to different shades.
        const auto dimmedWhite = white.interpolatedWith (themeColour (colours::keyboard::outOfScaleDim), 0.5f);
        EXPECT_TRUE (coloursMatch (colourOf (77), dimmedWhite)); // F
        EXPECT_TRUE (coloursMatch (colourOf (84), dimmedWhite)); // C
        EXPECT_TRUE (coloursMatch (colourOf (79), white)); // G
        const auto black = themeColour (colours::keyboard::blackNote);
        EXPECT_TRUE (coloursMatch (colourOf (78), black)); // F#
        EXPECT_TRUE (coloursMatch (colourOf (85), black)); // C#
        EXPECT_TRUE (coloursMatch (colourOf (80), black.interpolatedWith (themeColour (colours::keyboard::outOfScaleDim), 0.5f))); // G#
    }
} // namespace
} // namespace chord_velvane::ui::test
