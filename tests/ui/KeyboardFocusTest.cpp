/*
 * Sends mouse and key events through a focused window into the editor and checks where the
 * keyboard focus goes, which keys the editor uses and which it leaves to the host, and that no
 * note is left hanging. Results are read at two levels: the bridge's note arrays show what has
 * been asked for, and the MIDI of processed blocks shows what has gone out. A click may start
 * notes itself, so blocks are run after it before a key is tested; otherwise the click's notes
 * could be taken for the key's.
 */
#include "FocusableWindow.h"
#include "support/BridgeBlocks.h"
#include "SourceNotes.h"
#include "UiTestSupport.h"

#include "plugin/InstanceGraph.h"

#include <gtest/gtest.h>

#include <set>

namespace chord_velvane::ui::test
{
namespace
{
    using namespace simple;
    using juce::KeyPress;
    using juce::ModifierKeys;

    /** The editor in a window that takes real mouse and key events, with the audio running
        block by block on demand so that what the plug-in sends out can be read. */
    class KeyboardFocusTest : public ::testing::Test
    {
    protected:
        KeyboardFocusTest()
        {
            processor().setPlayConfigDetails (2, 2, 48000.0, 512);
            processor().prepareToPlay (48000.0, 512);
            window = std::make_unique<FocusableWindow> (editor());
            // Undo starts from an empty history, so the undo key can reach only edits made after
            // this point.
            graph().undoManager->clearUndoHistory();
        }

        ~KeyboardFocusTest() override
        {
            // The window holds the editor as a child without owning it, so it must let go while
            // the fixture's editor still exists.
            window.reset();
            processor().releaseResources();
        }

        KestrixVelvanePluginAudioProcessor& processor() { return fixture.getProcessor(); }
        InstanceGraph& graph() { return fixture.getGraph(); }
        // This and the accessors below look their target up on each call, so they still work after
        // reopenEditor() has replaced the editor; a component reference kept from before would
        // not.
        KestrixVelvanePluginAudioProcessorEditor& editor() { return fixture.getEditor(); }
        ChordStockButton& slot (int index) { return editor().getChordStockArea().getButtonArea().getButton (index); }
        StepButton& stepButton (int index) { return editor().getSequenceArea().getStepButtonArea().getButton (index); }
        SMRecommendButton& recommendation (int position) { return editor().getSMRecommendArea().getPane().getButtonArea().getButton (position); }
        std::shared_ptr<StepData> step (int index) { return graph().sequenceDataFocusManager.getCurrentPageData()->getStep (index); }
        juce::Component* focused() { return juce::Component::getCurrentlyFocusedComponent(); }
        // The result tells whether the key was used: false means that neither the focused
        // component nor its parents took it, which is how a key is left to the host.
        bool press (int keyCode, int modifiers = ModifierKeys::noModifiers) { return window->pressKey (KeyPress (keyCode, ModifierKeys (modifiers), 0)); }

        /** A point of `container` that none of its children covers, in its own coordinates. */
        juce::Point<int> barePointOf (juce::Component& container)
        {
            for (int y = 1; y < container.getHeight(); ++y)
                for (int x = 1; x < container.getWidth(); ++x)
                    if (auto* hit = container.getComponentAt (x, y); hit == &container || hit == nullptr)
                        return { x, y }; // the click goes to the container, or past it to its parent

            // The failure is recorded but does not stop the test: the caller goes on with the
            // point 0, 0.
            ADD_FAILURE() << "no bare point in " << container.getName();
            return {};
        }

        /** Notes the plug-in sent in one audio block: +n for a note-on, -n for a note-off. */
        std::vector<int> runBlock()
        {
            juce::AudioBuffer<float> buffer (2, 512);
            buffer.clear();
            // The same buffer is input and output. It goes in empty, so what it holds afterwards
            // was sent by the plug-in, in order of time.
            juce::MidiBuffer midi;
            processor().processBlock (buffer, midi);

            std::vector<int> sent;
            for (const auto metadata : midi)
            {
                const auto m = metadata.getMessage();
                if (m.isNoteOn())
                    sent.push_back (m.getNoteNumber());
                else if (m.isNoteOff())
                    sent.push_back (-m.getNoteNumber());
            }
            return sent;
        }

        /** Runs blocks until the output is quiet; the notes still held at the end. */
        std::set<int> notesLeftOnAfter (std::set<int> held)
        {
            // Eight blocks of 512 samples are 4096 samples, about 85 ms at 48 kHz. Events are
            // applied in order: with { 60 } held, a block that sends 62 and -60 leaves { 62 }.
            // Both branches are cast to void because insert and erase return different types.
            for (int block = 0; block < 8; ++block)
                for (const auto note : runBlock())
                    note > 0 ? (void) held.insert (note) : (void) held.erase (-note);
            return held;
        }

        bool anyNoteScheduled()
        {
            // A request to play waits in the bridge until it is taken into the note arrays. Taking
            // it by hand makes it visible here without running a block, which could already start
            // the note and remove it from the scheduled ones.
            chord_velvane::test::takeBridgeRequests (graph().midiMessageBridge);
            auto& arrays = graph().midiMessageBridge.getNoteArrays();
            return !arrays.scheduled.isEmpty();
        }

        /** Tabs on until the control has the focus (at most once round the window). */
        void tabTo (juce::Component& control)
        {
            if (focused() == nullptr)
                window->click (editor(), { 2, 2 }); // the musician's first click in the window

            // The limit ends the search when Tab cannot reach the control; the check below then
            // reports it.
            for (int i = 0; i < 400 && focused() != &control; ++i)
                press (KeyPress::tabKey);
            // A fatal assertion in a helper leaves only the helper; the test that called it goes
            // on.
            ASSERT_EQ (focused(), &control);
        }

        EditorFixture fixture;
        std::unique_ptr<FocusableWindow> window;
    };

    TEST_F (KeyboardFocusTest, AClickAnywhereGivesTheFocusToTheEditorAndNeverToAControl)
    {
        slot (0).getChord()->setNotes ({ 60, 64, 67 });
        auto& stock = editor().getChordStockArea();
        const struct
        {
            const char* what;
            juce::Component& target;
            juce::Point<int> where;
        } clicks[] = {
            { "between the slots", stock.getButtonArea(), barePointOf (stock.getButtonArea()) },
            { "the current chord view", stock.getViewCurrentChord(), stock.getViewCurrentChord().getLocalBounds().getCentre() },
            { "between the recommendations", editor().getSMRecommendArea().getPane().getButtonArea(), barePointOf (editor().getSMRecommendArea().getPane().getButtonArea()) },
            { "the sequence panel's background", editor().getSequenceArea(), barePointOf (editor().getSequenceArea()) },
            { "a slot", slot (2), slot (2).getLocalBounds().getCentre() },
            { "a step", stepButton (3), stepButton (3).getLocalBounds().getCentre() },
            { "a recommendation", recommendation (0), recommendation (0).getLocalBounds().getCentre() },
            { "the keyboard", editor().getKeyboard(), editor().getKeyboard().getLocalBounds().getCentre() },
        };

        for (const auto& click : clicks)
        {
            SCOPED_TRACE (click.what);
            window->click (click.target, click.where);
            // Plays out what the click started, so that a note found scheduled below can only come
            // from the keys.
            notesLeftOnAfter ({});
            EXPECT_EQ (focused(), &editor());
            EXPECT_TRUE (editor().getFocusOutline().getOutlinedArea().isEmpty());

            // Space and the arrows are the host's: unused here, and nothing plays or changes.
            const auto sequenceBefore = graph().sequenceDataFocusManager.getWorkingSequence();
            for (const auto key : { (int) KeyPress::spaceKey, KeyPress::returnKey, KeyPress::upKey, KeyPress::downKey })
                EXPECT_FALSE (press (key)) << key;
            EXPECT_FALSE (anyNoteScheduled());
            EXPECT_EQ (graph().sequenceDataFocusManager.getWorkingSequence(), sequenceBefore);
        }
    }

    TEST_F (KeyboardFocusTest, TheEditorsShortcutsWorkAfterClickingStepsAndSlots)
    {
        step (4)->setNotes ({ 62, 65, 69 });
        window->clickCentreOf (stepButton (4));
        notesLeftOnAfter ({});
        // Page 0, step 4: the click has to make this the focused step, because the shortcuts below
        // act on the focus.
        ASSERT_TRUE (graph().sequenceDataFocusManager.isStepFocused (0, 4));

        // Copy, delete, undo and redo in turn: the notes 62, 65 and 69 go, come back and go again.
        EXPECT_TRUE (press ('c', ModifierKeys::commandModifier));
        EXPECT_TRUE (press (KeyPress::deleteKey));
        EXPECT_TRUE (step (4)->getNoteNumbers().isEmpty());
        EXPECT_TRUE (press ('z', ModifierKeys::commandModifier));
        EXPECT_EQ (step (4)->getNoteNumbers(), juce::Array<int> ({ 62, 65, 69 }));
        EXPECT_TRUE (press ('y', ModifierKeys::commandModifier));
        EXPECT_TRUE (step (4)->getNoteNumbers().isEmpty());

        window->clickCentreOf (stepButton (7));
        // Step 4 is empty by now, so the pasted notes must come from what was copied and not from
        // the step itself.
        EXPECT_TRUE (press ('v', ModifierKeys::commandModifier));
        EXPECT_EQ (step (7)->getNoteNumbers(), juce::Array<int> ({ 62, 65, 69 }));

        slot (5).getChord()->setNotes ({ 57, 60, 64 });
        window->clickCentreOf (slot (5));
        notesLeftOnAfter ({});
        // The slot clicked last is now the target, although step 7 was clicked before it.
        EXPECT_TRUE (press (KeyPress::backspaceKey));
        EXPECT_TRUE (slot (5).getChord()->isEmpty());
    }

    TEST_F (KeyboardFocusTest, TabStartsKeyboardNavigationWhereSpacePlaysAndAClickEndsIt)
    {
        slot (1).getChord()->setNotes ({ 55, 59, 62 });
        window->clickCentreOf (editor().getSequenceArea());
        notesLeftOnAfter ({});
        EXPECT_FALSE (editor().getKeyboardNavigation().isActive());

        tabTo (slot (1));
        EXPECT_TRUE (editor().getKeyboardNavigation().isActive());
        EXPECT_EQ (editor().getFocusOutline().getOutlinedArea(), editor().getLocalArea (&slot (1), slot (1).getLocalBounds()));

        EXPECT_TRUE (press (KeyPress::spaceKey));
        // Notes are tracked by source, and the slot's button is the source of its own, so these
        // three can be told from others.
        EXPECT_EQ (chord_velvane::test::notesFromSource (graph().midiMessageBridge, &slot (1)).scheduled, juce::Array<int> ({ 55, 59, 62 }));
        const auto started = runBlock();
        EXPECT_EQ (started.size(), 3u);
        window->keysChanged(); // the key is up
        // The held set starts with the three notes of the first block and becomes empty only if
        // each gets its note-off after the key state change.
        EXPECT_TRUE (notesLeftOnAfter ({ started.begin(), started.end() }).empty());

        // A click ends it: no frame, the focus back with the editor, Space the host's again.
        window->clickCentreOf (slot (1));
        notesLeftOnAfter ({});
        EXPECT_FALSE (editor().getKeyboardNavigation().isActive());
        EXPECT_EQ (focused(), &editor());
        EXPECT_TRUE (editor().getFocusOutline().getOutlinedArea().isEmpty());
        EXPECT_FALSE (press (KeyPress::spaceKey));
        EXPECT_FALSE (anyNoteScheduled());
    }

    TEST_F (KeyboardFocusTest, TypingANameLeavesNoControlFocusedAndNoFrame)
    {
        // The sequence's name opens for typing (as a click on it does).
        auto& box = editor().getSequenceArea().getSequenceGroup().getComboBox();
        window->clickCentreOf (editor().getSequenceArea()); // the musician is using the mouse
        juce::Label* name = nullptr;
        // The label that shows the name is a child of the box and is found by its type; with
        // several labels the last would be taken.
        for (auto* child : box.getChildren())
            if (auto* label = dynamic_cast<juce::Label*> (child))
                name = label;
        ASSERT_NE (name, nullptr);
        name->showEditor();
        // Pending focus callbacks have to run before the focused component is read as the text
        // box.
        FocusableWindow::dispatch();
        auto* typing = dynamic_cast<juce::TextEditor*> (focused());
        ASSERT_NE (typing, nullptr);
        EXPECT_TRUE (editor().getFocusOutline().getOutlinedArea().isEmpty()); // the text box shows its own focus

        typing->setText ("Renamed");
        // Return commits the text and the label then deletes its text box, so `typing` must not be
        // used after this line.
        press (KeyPress::returnKey);

        EXPECT_EQ (focused(), &editor());
        EXPECT_TRUE (editor().getFocusOutline().getOutlinedArea().isEmpty());
        EXPECT_FALSE (press (KeyPress::spaceKey));
        EXPECT_FALSE (press (KeyPress::downKey));
    }

    //==============================================================================
    /** Each overlay with the keys that answer it; `open` shows it, `isOpen` tells. */
    struct Overlay
    {
        const char* name;
        std::function<void (KestrixVelvanePluginAudioProcessorEditor&)> open;
        std::function<juce::Component& (KestrixVelvanePluginAudioProcessorEditor&)> component;
    };

    TEST_F (KeyboardFocusTest, WhileAnOverlayIsOpenKeysActOnItAloneAndNothingBehindChanges)
    {
        // -1 stands for no answer, 0 for OK and 1 for Cancel. It is set back to -1 before each
        // closing key, so an answer from an earlier round cannot count.
        int answered = -1;
        const auto showQuestion = [&answered] (KestrixVelvanePluginAudioProcessorEditor& e)
        {
            e.getPopupWindow().show (popupConfigs::deleteSequence());
            e.getPopupWindow().setButtonCallback ("OK", [&answered]
                                                  { answered = 0; });
            e.getPopupWindow().setButtonCallback ("Cancel", [&answered]
                                                  { answered = 1; });
        };
        const Overlay overlays[] = {
            { "message box", showQuestion, [] (auto& e) -> juce::Component& { return e.getPopupWindow(); } },
            { "help", [] (auto& e) { e.getHelpWindow().show(); }, [] (auto& e) -> juce::Component& { return e.getHelpWindow(); } },
            { "information", [] (auto& e) { e.getInformationWindow().setVisible (true); }, [] (auto& e) -> juce::Component& { return e.getInformationWindow(); } },
        };

        step (2)->setNotes ({ 60, 63, 67 });
        slot (0).getChord()->setNotes ({ 48, 52, 55 });

        for (const auto& overlay : overlays)
        {
            // Three overlays and two keys make six rounds. Each must end with the overlay closed,
            // or the next could not tab to the step behind it.
            for (const auto closingKey : { (int) KeyPress::returnKey, KeyPress::escapeKey })
            {
                SCOPED_TRACE (juce::String (overlay.name) + (closingKey == KeyPress::returnKey ? " / Return" : " / Escape"));

                // The musician had reached a step with the keyboard before the overlay opened.
                tabTo (stepButton (2));
                // Makes step 2 the target of the editing keys, so a Backspace or Delete that got
                // past the overlay would empty it and fail the check below. The new transaction
                // keeps later edits apart from earlier ones in the undo history.
                graph().sequenceDataFocusManager.focusSingle (2);
                graph().undoManager->beginNewTransaction();
                overlay.open (editor());
                FocusableWindow::dispatch();
                auto& shown = overlay.component (editor());
                // The argument true also counts focus held by a child, such as a button in the
                // overlay.
                EXPECT_TRUE (shown.hasKeyboardFocus (true));

                press (KeyPress::backspaceKey);
                press (KeyPress::deleteKey);
                press ('z', ModifierKeys::commandModifier);
                EXPECT_EQ (step (2)->getNoteNumbers(), juce::Array<int> ({ 60, 63, 67 }));

                // Tab must be used up inside the overlay: the focus may move among its parts but
                // not out to the controls behind it.
                for (int i = 0; i < 3; ++i)
                    EXPECT_TRUE (press (KeyPress::tabKey));
                EXPECT_TRUE (shown.hasKeyboardFocus (true));
                press (KeyPress::spaceKey);
                EXPECT_FALSE (anyNoteScheduled());
                EXPECT_TRUE (shown.isVisible());

                answered = -1;
                EXPECT_TRUE (press (closingKey));
                EXPECT_FALSE (shown.isVisible());
                EXPECT_FALSE (shown.hasKeyboardFocus (true));
                // Only the message box has callbacks that report an answer: Return must give 0 for
                // OK and Escape 1 for Cancel.
                if (juce::String (overlay.name) == "message box")
                {
                    EXPECT_EQ (answered, closingKey == KeyPress::returnKey ? 0 : 1);
                }
                EXPECT_EQ (step (2)->getNoteNumbers(), juce::Array<int> ({ 60, 63, 67 }));
            }
        }
    }

    TEST_F (KeyboardFocusTest, AMessageBoxWithOneButtonAnswersItWithReturnAndEscape)
    {
        // With no Cancel to choose, Escape has to run the OK callback as well. The box is shown
        // anew for each key because answering closes it.
        for (const auto key : { (int) KeyPress::returnKey, KeyPress::escapeKey })
        {
            bool answered = false;
            editor().getPopupWindow().show (popupConfigs::sequenceRenameFailed());
            editor().getPopupWindow().setButtonCallback ("OK", [&answered]
                                                         { answered = true; });
            FocusableWindow::dispatch();
            EXPECT_TRUE (press (key));
            EXPECT_TRUE (answered);
            EXPECT_FALSE (editor().getPopupWindow().isVisible());
        }
    }

    //==============================================================================
    TEST_F (KeyboardFocusTest, ClosingTheWindowMidPressEndsEveryNoteItStartedAndTheOverride)
    {
        slot (3).getChord()->setNotes ({ 50, 53, 57 });
        step (5)->setNotes ({ 64, 67 });
        const auto pressed = recommendation (0).getChord();
        // An empty recommendation would start no notes, and the cases that press it would then
        // show nothing.
        ASSERT_FALSE (pressed->isEmpty());

        const struct
        {
            const char* what;
            // Finds its component when it runs, not when the table is built, so it acts on the
            // editor reopened by the round before.
            std::function<void()> press;
        } presses[] = {
            { "a recommendation held with the mouse", [&]
              { window->press (recommendation (0), recommendation (0).getLocalBounds().getCentre()); } },
            { "a slot held with the mouse", [&]
              { window->press (slot (3), slot (3).getLocalBounds().getCentre()); } },
            { "a step held with the mouse", [&]
              { window->press (stepButton (5), stepButton (5).getLocalBounds().getCentre()); } },
            { "a keyboard key held with the mouse", [&]
              { window->press (editor().getKeyboard(), editor().getKeyboard().getLocalBounds().getCentre().withY (editor().getKeyboard().getHeight() - 3)); } },
            { "a recommendation held with Space", [&]
              { tabTo (recommendation (0)); press (KeyPress::spaceKey); } },
            { "a slot held with Space", [&]
              { tabTo (slot (3)); press (KeyPress::spaceKey); } },
        };

        for (const auto& p : presses)
        {
            // Six presses at two moments make twelve closings. In the first round of each press a
            // block runs, so the notes sound; in the second the window closes before any block has
            // started them.
            for (const bool beforeTheNotesStart : { false, true })
            {
                SCOPED_TRACE (juce::String (p.what) + (beforeTheNotesStart ? ", closed before the notes started" : ", closed while they sound"));
                p.press();
                // Stays empty when the window closes before the notes start; the check after
                // closing then fails if a note-on still comes out without its note-off.
                std::set<int> held;
                if (!beforeTheNotesStart)
                {
                    for (const auto note : runBlock())
                        if (note > 0)
                            held.insert (note);
                    EXPECT_FALSE (held.empty());
                }

                // The window goes first, as it holds the editor as a child. Neither the mouse
                // button nor the key has been released, so closing alone has to end the notes.
                window.reset();
                fixture.closeEditor();
                // A mouse press left its button in JUCE's global modifiers, which outlive the
                // window; without this the next round would begin with a button down.
                juce::ModifierKeys::currentModifiers = {};

                EXPECT_TRUE (notesLeftOnAfter (held).empty());
                // The override is kept in the instance graph, which outlives the editor, so a
                // chord left there would still be in force with the window closed.
                EXPECT_EQ (graph().stepDataFocusManager.getOverride(), nullptr);

                fixture.reopenEditor();
                window = std::make_unique<FocusableWindow> (editor());
                window->release(); // the mouse button that was down when the window closed
            }
        }
    }

} // namespace
} // namespace chord_velvane::ui::test
