/*
 * Checks that the editor can be worked with a screen reader or the keyboard alone: which controls
 * are reachable, how they are titled, what keys and press actions do, where the focus frame
 * appears and in what order Tab moves. Tests change data through the managers of the instance
 * graph and read the result from the components. Playing is followed through the MIDI bridge, with
 * runBlock processing a block of audio between a press and its release. Tests that need real focus
 * or the handler tree put the editor in a ScreenReaderWindow.
 */
#include "FocusableWindow.h"
#include "SourceNotes.h"
#include "UiTestSupport.h"

#include "plugin/InstanceGraph.h"
#include "support/OffscreenWindow.h"
#include "ui/look/ThemeColours.h"

#include <gtest/gtest.h>

namespace chord_velvane::ui::test
{
namespace
{
    using namespace simple;

    constexpr int standardMode = ChordRecommendModeManager::standardMode;
    constexpr int performanceMode = ChordRecommendModeManager::performanceMode;

    /** Whether a user can operate the component: anything clickable, choosable, draggable or
        wanting the keyboard. */
    bool isInteractive (juce::Component& c)
    {
        // Decided first, so that a read-only label is never counted, even if it would pass one of
        // the tests below.
        if (auto* label = dynamic_cast<juce::Label*> (&c))
            return label->isEditable();

        // The last condition catches custom components that are none of these widget types but
        // still take keys.
        return dynamic_cast<juce::Button*> (&c) != nullptr || dynamic_cast<juce::ComboBox*> (&c) != nullptr || dynamic_cast<juce::Slider*> (&c) != nullptr || dynamic_cast<juce::TextEditor*> (&c) != nullptr || dynamic_cast<juce::KeyboardComponentBase*> (&c) != nullptr || c.getWantsKeyboardFocus();
    }

    /** The interactive components the user sees in the window and can use (overlays closed). */
    void collectVisibleInteractive (juce::Component& parent, std::vector<juce::Component*>& found)
    {
        for (auto* child : parent.getChildren())
        {
            // Disabled controls are out of reach for now (JUCE leaves them out of both walks).
            if (!child->isVisible() || !child->isEnabled())
                continue;

            // The search goes on below a component that was found, so an interactive child inside
            // another interactive component is collected as well.
            if (isInteractive (*child))
                found.push_back (child);

            // A combo box's text field and arrow, and a slider's value box, are read as parts of it.
            if (dynamic_cast<juce::ComboBox*> (child) == nullptr && dynamic_cast<juce::Slider*> (child) == nullptr)
                collectVisibleInteractive (*child, found);
        }
    }

    /** Whether a screen reader can name what the control is. */
    bool hasNamedRole (const juce::AccessibilityHandler& handler)
    {
        // With either of these two roles a control may have a title, but the user would not learn
        // whether it is a button, a slider or something else.
        const auto role = handler.getRole();
        return role != juce::AccessibilityRole::ignored && role != juce::AccessibilityRole::unspecified;
    }

    /** The window a screen reader walks: the handler tree starts at its handler. */
    class ScreenReaderWindow : public FocusableWindow
    {
    public:
        explicit ScreenReaderWindow (juce::Component& content)
            : FocusableWindow (content, true)
        {
        }
    };

    /** Every handler a screen reader reaches from the window, depth first. */
    void walkHandlerTree (juce::AccessibilityHandler& handler, std::vector<juce::AccessibilityHandler*>& reached)
    {
        for (auto* child : handler.getChildren())
        {
            // A parent is added before its children, and the starting handler itself is left out.
            // The pointers are borrowed: the components own the handlers, so the list must not
            // outlive them.
            reached.push_back (child);
            walkHandlerTree (*child, reached);
        }
    }

    juce::String describe (juce::Component& c, juce::Component& root)
    {
        // Climbs from the component and puts each parent in front, so the path reads from the
        // outside in. The root is left out. It serves as the trace text that tells which control
        // failed.
        juce::String path;
        for (auto* p = &c; p != nullptr && p != &root; p = p->getParentComponent())
            path = typeid (*p).name() + juce::String ("/") + p->getName() + " > " + path;
        return path;
    }

    class AccessibilityTest : public ::testing::Test
    {
    protected:
        AccessibilityTest()
        {
            // The rate and block size match the buffer that runBlock passes, and prepareToPlay has
            // to come before the first processBlock.
            processor().setPlayConfigDetails (2, 2, 48000.0, 512);
            processor().prepareToPlay (48000.0, 512);
        }

        // Runs before the fixture member is destroyed, so the processor still exists when its
        // resources are released.
        ~AccessibilityTest() override { processor().releaseResources(); }

        KestrixVelvanePluginAudioProcessor& processor() { return fixture.getProcessor(); }
        InstanceGraph& graph() { return fixture.getGraph(); }
        KestrixVelvanePluginAudioProcessorEditor& editor() { return fixture.getEditor(); }
        // Positions, slots and steps count from 0 in these helpers, while titles count from 1:
        // standardButton (3) is titled "Recommendation 4".
        SMRecommendButton& standardButton (int position) { return editor().getSMRecommendArea().getPane().getButtonArea().getButton (position); }
        ChordStockButton& slotButton (int slot) { return editor().getChordStockArea().getButtonArea().getButton (slot); }
        StepButton& stepButton (int step) { return editor().getSequenceArea().getStepButtonArea().getButton (step); }
        ChordsetDataFocusManager& chordsetFocus() { return graph().chordsetDataFocusManager; }
        SequenceDataFocusManager& sequenceFocus() { return graph().sequenceDataFocusManager; }

        /** Every sounding note of the source has been released (or none sounds). */
        void expectReleased (const void* source)
        {
            // A negative remaining time marks a note that is still held; zero or more means its
            // end is set. An empty list passes.
            for (auto remaining : notesFrom (source).remaining)
                EXPECT_GE (remaining, 0.0);
        }

        // The source is the address of the button that plays, which keeps the notes of one button
        // apart from those of another.
        chord_velvane::test::SourceNotes notesFrom (const void* source) { return chord_velvane::test::notesFromSource (graph().midiMessageBridge, source); }

        void runBlock()
        {
            // One silent stereo block of 512 samples, about 10.7 ms at 48 kHz. Tests look for new
            // notes under scheduled before a block and under remaining after it.
            juce::AudioBuffer<float> buffer (2, 512);
            buffer.clear();
            juce::MidiBuffer midi;
            processor().processBlock (buffer, midi);
        }

        EditorFixture fixture;
    };

    TEST_F (AccessibilityTest, AScreenReaderReachesEveryVisibleControlWithARoleAndATitleInBothModes)
    {
        ScreenReaderWindow window (editor());

        for (const auto mode : { standardMode, performanceMode })
        {
            SCOPED_TRACE (mode);
            // Switched before anything is collected, because the mode decides which controls are
            // visible. Handlers and controls are gathered afresh for each mode.
            graph().chordRecommendModeManager.setMode (mode);

            std::vector<juce::AccessibilityHandler*> reached;
            auto* root = window.getAccessibilityHandler();
            ASSERT_NE (root, nullptr);
            walkHandlerTree (*root, reached);

            std::vector<juce::Component*> controls;
            collectVisibleInteractive (editor(), controls);
            // Without a lower limit, an editor that showed nothing would pass, as the loop below
            // would have nothing to check.
            ASSERT_GT (controls.size(), 100u);

            for (auto* control : controls)
            {
                SCOPED_TRACE (describe (*control, editor()).toStdString());
                auto* handler = control->getAccessibilityHandler();
                // Has to be an assertion, since the lines below use the handler.
                ASSERT_NE (handler, nullptr);
                // Having a handler is not enough: it must also hang in the tree that starts at the
                // window. This compares pointers, so it needs the component's own handler and not
                // a new one from createAccessibilityHandler.
                EXPECT_NE (std::find (reached.begin(), reached.end(), handler), reached.end());
                EXPECT_TRUE (hasNamedRole (*handler));
                EXPECT_TRUE (handler->getTitle().trim().isNotEmpty());

                // Editable labels need a handler, a role and a title like the rest, but are let
                // off the keyboard focus check.
                if (dynamic_cast<juce::Label*> (control) == nullptr)
                {
                    EXPECT_TRUE (control->getWantsKeyboardFocus()); // Tab reaches it
                }
            }
        }
    }

    TEST_F (AccessibilityTest, RecommendationTitlesFollowTheChordAndThePage)
    {
        auto& button = standardButton (3);
        // An empty recommendation is titled "empty" and not by a chord name, so the comparison
        // below needs a filled one.
        ASSERT_FALSE (button.getChord()->isEmpty());
        EXPECT_EQ (button.createAccessibilityHandler()->getTitle(), "Recommendation 4: " + button.getChord()->getName());

        // Another selected chord brings other recommendations; the title follows.
        const auto before = button.getTitle();
        auto& selected = *graph().chordsetDataFocusManager.getWorkingChordset()->getChord (0);
        const auto& chordsets = graph().chordsetArrayData.getEntries();
        // Copies one stock chord after another into the first slot and stops as soon as the title
        // changes. Several tries may be needed, because two different chords can bring the same
        // fourth recommendation.
        for (int slot = 1; slot < ChordsetData::numSlots && button.getTitle() == before; ++slot)
            selected.copyFrom (*chordsets.front()->chordset->getChord (slot));
        // If no chord changed the title, the comparison below would prove nothing about following.
        ASSERT_NE (button.getTitle(), before);
        const auto expected = button.getChord()->isEmpty() ? juce::String ("empty") : button.getChord()->getName();
        EXPECT_EQ (button.getTitle(), "Recommendation 4: " + expected);

        graph().chordRecommendModeManager.setMode (performanceMode);
        // Performance mode has more than one pane, and pane 1 is the one titled "Right".
        auto& right = editor().getPMRecommendArea().getPane (1).getButtonArea().getButton (0);
        EXPECT_TRUE (right.getTitle().startsWith ("Right recommendation 1: "));
    }

    TEST_F (AccessibilityTest, SlotStepAndBarTitlesFollowTheirContent)
    {
        auto& slot = slotButton (2);
        slot.getChord()->setNotes ({});
        EXPECT_EQ (slot.getTitle(), "Chord slot 3: empty");
        slot.getChord()->setNotes ({ 57, 60, 64 });
        EXPECT_EQ (slot.getTitle(), "Chord slot 3: " + slot.getChord()->getName());
        // Notes 57, 60 and 64 are A, C and E, an A minor chord. Only the start is compared, as
        // more text may follow.
        EXPECT_TRUE (slot.getTitle().startsWith ("Chord slot 3: Am")); // with its voicing
        EXPECT_EQ (slot.createAccessibilityHandler()->getTitle(), slot.getTitle());

        // A step is named by its place on the shown page; other pages bring other steps.
        auto& step = stepButton (4);
        // The sequence needs a second page before page index 1 can be shown; the title calls that
        // page 2.
        sequenceFocus().getWorkingSequence()->setPageSize (2);
        sequenceFocus().setPage (1);
        EXPECT_EQ (step.getTitle(), "Step 5, page 2: empty");
        // The button stays the same object while the data behind it changes with the page, so the
        // step has to be fetched from page 1 explicitly.
        const auto stepData = sequenceFocus().getWorkingSequence()->getPage (1)->getStep (4);
        stepData->setNotes ({ 60, 64, 67 });
        ASSERT_TRUE (stepData->getName().isNotEmpty());
        EXPECT_EQ (step.getTitle(), "Step 5, page 2: " + stepData->getName());
        // Back on the first page the same button must read "empty" again, which shows that the
        // title comes from the shown page and not from the last edit.
        sequenceFocus().setPage (0);
        EXPECT_EQ (step.getTitle(), "Step 5, page 1: empty");

        // Bars say whether they are shown and played.
        auto& bars = editor().getSequenceArea().getBarsGroup();
        EXPECT_EQ (bars.getButton (1).getTitle(), "Page 2");
        EXPECT_EQ (bars.getButton (0).createAccessibilityHandler()->getValueInterface()->getCurrentValueAsString(), "shown, played");
        // With two pages in the sequence, bars 0 and 1 are played and bar 2 is not. Page 0 is the
        // one shown, so only bar 0 has both words.
        EXPECT_EQ (bars.getButton (1).getStateText(), "played");
        EXPECT_EQ (bars.getButton (2).getStateText(), "not played");

        // The two ways to press a bar, the Return key and the screen reader's press action, must
        // both switch the page. Each goes to a page that is not yet shown, so a press without
        // effect would fail.
        EXPECT_TRUE (bars.getButton (1).keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
        EXPECT_EQ (sequenceFocus().getCurrentPage(), 1);
        EXPECT_EQ (bars.getButton (1).getStateText(), "shown, played");
        EXPECT_TRUE (bars.getButton (0).createAccessibilityHandler()->getActions().invoke (juce::AccessibilityActionType::press));
        EXPECT_EQ (sequenceFocus().getCurrentPage(), 0);
    }

    TEST_F (AccessibilityTest, TheKeyboardReadsTheNotesItShows)
    {
        auto& keyboard = editor().getKeyboard();
        // Makes a new handler on each call and asks it for the value, so the text belongs to the
        // moment of the call.
        const auto valueOf = [&]
        { return keyboard.createAccessibilityHandler()->getValueInterface()->getCurrentValueAsString(); };

        slotButton (4).getChord()->setNotes ({ 57, 60, 64 });
        // The keyboard shows the focused slot, so the slot is focused before its notes are read.
        chordsetFocus().focusSingle (4);
        // Octaves are numbered with middle C, note 60, as C3. That makes 57 A2 and 64 E3.
        EXPECT_EQ (valueOf(), "A2 C3 E3");

        slotButton (4).getChord()->setNotes ({});
        EXPECT_EQ (valueOf(), "no notes");
    }

    TEST_F (AccessibilityTest, SpaceOrReturnOnASlotPlaysItWhileHeldAndSelectsItAsAClickDoes)
    {
        auto& slot = slotButton (5);
        slot.getChord()->setNotes ({ 50, 54, 57 });
        // Selects slots 3 and 5 together, so that a press that keeps the selection can be told
        // from a click that reduces it to one slot.
        chordsetFocus().focusSingle (3);
        chordsetFocus().toggleFocus (5);
        graph().undoManager->clearUndoHistory();

        // The press keeps a selection that holds the slot, as a mouse press does for a drag...
        EXPECT_TRUE (slot.keyPressed (juce::KeyPress (juce::KeyPress::spaceKey)));
        EXPECT_EQ (notesFrom (&slot).scheduled, juce::Array<int> ({ 50, 54, 57 }));
        EXPECT_EQ (chordsetFocus().getSelectedSlots(), juce::Array<int> ({ 3, 5 }));
        EXPECT_TRUE (slot.isPressed());
        // After this block the three notes are sounding and no longer merely scheduled.
        runBlock();
        EXPECT_EQ (notesFrom (&slot).remaining.size(), 3);

        // ...and the release, a click, selects it alone.
        EXPECT_TRUE (slot.keyStateChanged (false));
        expectReleased (&slot);
        EXPECT_EQ (chordsetFocus().getSelectedSlots(), juce::Array<int> ({ 5 }));
        EXPECT_FALSE (slot.isPressed());
        EXPECT_EQ (graph().undoManager->getCurrentTransactionName(), "Empty Transaction");
        runBlock();

        // Return presses an unselected slot, which it selects at once.
        auto& other = slotButton (8);
        EXPECT_TRUE (other.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
        EXPECT_EQ (chordsetFocus().getSelectedSlots(), juce::Array<int> ({ 8 }));
        // Once the focus has moved away the slot would not hear of the key going up, so losing the
        // focus has to end the press as well.
        other.focusLost (juce::Component::focusChangedByTabKey); // leaving it ends the press
        EXPECT_FALSE (other.isPressed());

        // Returning false leaves the key unused, so JUCE can offer it to a parent component as a
        // shortcut.
        EXPECT_FALSE (slot.keyPressed (juce::KeyPress (juce::KeyPress::spaceKey, juce::ModifierKeys::commandModifier, 0)));
        EXPECT_FALSE (slot.isPressed());
    }

    TEST_F (AccessibilityTest, SpaceOnAStepPlaysItWhileHeldAndTheScreenReaderPressFocusesIt)
    {
        auto& step = stepButton (6);
        auto stepData = sequenceFocus().getCurrentPageData()->getStep (6);
        stepData->addOrUpdateNote (60, 90, 4);
        stepData->addOrUpdateNote (67, 90, 4);

        EXPECT_TRUE (step.keyPressed (juce::KeyPress (juce::KeyPress::spaceKey)));
        EXPECT_EQ (notesFrom (&step).scheduled, juce::Array<int> ({ 60, 67 }));
        // Asserted before front() is called, which needs a non-empty list.
        ASSERT_EQ (sequenceFocus().getFocusedSteps().size(), 1u);
        EXPECT_EQ (sequenceFocus().getFocusedSteps().front(), stepData);
        runBlock();
        EXPECT_TRUE (step.keyStateChanged (false));
        expectReleased (&step);
        runBlock();

        auto& other = stepButton (9);
        // The same handler is kept through the press. Its selected state is false here and true
        // afterwards, so it must look the state up when asked and not store it at creation.
        const auto handler = other.createAccessibilityHandler();
        EXPECT_EQ (handler->getRole(), juce::AccessibilityRole::button);
        EXPECT_FALSE (handler->getCurrentState().isSelected());
        sequenceFocus().getCurrentPageData()->getStep (9)->setNotes ({ 62 });
        EXPECT_TRUE (handler->getActions().invoke (juce::AccessibilityActionType::press));
        EXPECT_EQ (notesFrom (&other).scheduled, juce::Array<int> ({ 62 }));
        EXPECT_TRUE (handler->getCurrentState().isSelected());
        runBlock(); // the note starts, held for a moment so that it is heard

        // The release after a screen reader press comes while the message loop runs, so the loop
        // runs for the hold time plus a margin of 200 ms.
        chord_velvane::test::dispatchPendingMessages (accessiblePressMilliseconds + 200);
        expectReleased (&other);
        // Letting go ends the sound but not the focus.
        EXPECT_TRUE (sequenceFocus().isStepFocused (0, 9));
    }

    TEST_F (AccessibilityTest, AFrameShowsWhichControlHasKeyboardFocus)
    {
        ScreenReaderWindow window (editor());
        auto& outline = editor().getFocusOutline();
        auto& slot = slotButton (3);
        const auto frameColour = themeColour (colours::keyboardFocus::outline);
        // Renders the editor anew and reads the pixel 2 to the left of the control at half its
        // height, in editor coordinates. The frame is drawn outside the control, so a control
        // starting at x = 40 is sampled at x = 38.
        const auto frameLeftOf = [&] (juce::Component& control)
        {
            const auto area = editor().getLocalArea (&control, control.getLocalBounds());
            return render (editor()).getPixelAt (area.getX() - 2, area.getCentreY());
        };
        // Shows that the sampled pixel does not have the frame colour already, without which the
        // later matches would mean nothing.
        EXPECT_NE (frameLeftOf (slot), frameColour);

        // Tab starts keyboard navigation; the focus then moves on to the slot.
        editor().grabKeyboardFocus();
        window.pressKey (juce::KeyPress (juce::KeyPress::tabKey));
        slot.grabKeyboardFocus();
        // Lets work posted by the focus change be delivered before the outline is read.
        chord_velvane::test::dispatchPendingMessages (50);
        EXPECT_EQ (outline.getOutlinedArea(), editor().getLocalArea (&slot, slot.getLocalBounds()));
        EXPECT_TRUE (coloursMatch (frameLeftOf (slot), frameColour));

        // It follows the focus, and goes with a click (a real one, through the window), which
        // gives the focus to the editor itself and not to the control clicked.
        auto& step = stepButton (0);
        step.grabKeyboardFocus();
        chord_velvane::test::dispatchPendingMessages (50);
        EXPECT_TRUE (coloursMatch (frameLeftOf (step), frameColour));
        // The old place is checked too: the frame has to move, not appear a second time.
        EXPECT_FALSE (coloursMatch (frameLeftOf (slot), frameColour));

        window.clickCentreOf (slot);
        EXPECT_EQ (juce::Component::getCurrentlyFocusedComponent(), &editor());
        EXPECT_TRUE (outline.getOutlinedArea().isEmpty());
        EXPECT_FALSE (coloursMatch (frameLeftOf (step), frameColour));
    }

    TEST_F (AccessibilityTest, TabWalksTheControlsAreaByAreaInReadingOrder)
    {
        auto& e = editor();
        // The areas as the eye reads the window: the top bar with the window buttons at its
        // right, the recommendations, the sequence beside them, the chord stock, the keyboard.
        const std::vector<juce::Component*> areas { &e.getMainArea(), &e.getWindowSizeController(), &e.getInformationButton(),
                                                    &e.getHelpButton(), &e.getSMRecommendArea(), &e.getSequenceArea(),
                                                    &e.getChordStockArea(), &e.getKeyboard() };
        // Gives the index of the first area that is the component or contains it, or -1 if none
        // does. Since lastArea starts at 0, a component outside every listed area fails the order
        // check below.
        const auto areaOf = [&] (juce::Component* c) -> int
        {
            for (size_t i = 0; i < areas.size(); ++i)
                if (areas[i] == c || areas[i]->isParentOf (c))
                    return static_cast<int> (i);
            return -1;
        };

        juce::KeyboardFocusTraverser traverser;
        std::vector<juce::Component*> walked;
        // Follows the traverser one step at a time, as Tab does, until it returns null after the
        // last component.
        for (auto* c = traverser.getDefaultComponent (&e); c != nullptr; c = traverser.getNextComponent (c))
            walked.push_back (c);

        EXPECT_EQ (walked, traverser.getAllComponents (&e)); // Tab reaches everything, none trapped in an area

        // Within an area the chord buttons come in their order: recommendations, steps (row by
        // row, as the sequencer's first direction runs) and slots one after another.
        int lastArea = 0;
        int lastRecommendation = -1, lastStep = -1, lastSlot = -1;
        // The indices must rise by exactly one from 0, as the counters start at -1. For 0, 1, 3
        // the check fails at 3, where 2 was expected, and then goes on from 3, so one gap is
        // reported once.
        const auto expectNext = [] (int index, int& last)
        {
            EXPECT_EQ (index, last + 1);
            last = index;
        };
        for (auto* c : walked)
        {
            SCOPED_TRACE (describe (*c, e).toStdString());
            const auto area = areaOf (c);
            // The area may stay the same or move on, but never go back. Skipping an area is
            // allowed.
            ASSERT_GE (area, lastArea);
            lastArea = area;

            if (auto* button = dynamic_cast<SMRecommendButton*> (c))
                expectNext (button->getPosition(), lastRecommendation);
            else if (auto* step = dynamic_cast<StepButton*> (c))
                expectNext (step->getStepIndex(), lastStep);
            else if (auto* slot = dynamic_cast<ChordStockButton*> (c))
                expectNext (slot->getSlotIndex(), lastSlot);
        }
        // The loop checks only what was walked, so a missing tail would go unnoticed there. These
        // lines require the last recommendation, step and slot, and that the walk ended in the
        // keyboard area.
        EXPECT_EQ (lastRecommendation, SMRecommendButton::itemsPerPage - 1);
        EXPECT_EQ (lastStep, StepButtonArea::numSteps - 1);
        EXPECT_EQ (lastSlot, ChordsetData::numSlots - 1);
        EXPECT_EQ (lastArea, static_cast<int> (areas.size()) - 1);
    }

    TEST_F (AccessibilityTest, SpaceOnARecommendationPlaysItWhileHeldAndTheScreenReaderPressClicksIt)
    {
        auto& button = standardButton (1);
        // Keeps hold of the chord, so that the same object can be compared with the override
        // during and after each press.
        const auto chord = button.getChord();
        ASSERT_GE (chord->getNumNotes(), 3);

        EXPECT_TRUE (button.keyPressed (juce::KeyPress (juce::KeyPress::spaceKey)));
        // No block has run yet, so the notes are still in the scheduled list.
        EXPECT_EQ (notesFrom (&button).scheduled, chord->getNoteNumbers());
        EXPECT_EQ (graph().stepDataFocusManager.getOverride(), chord);
        EXPECT_TRUE (button.isDrawnPressed());

        // Auto-repeat while held neither retriggers nor releases.
        EXPECT_TRUE (button.keyPressed (juce::KeyPress (juce::KeyPress::spaceKey)));
        runBlock();
        EXPECT_EQ (notesFrom (&button).remaining.size(), chord->getNumNotes());
        // Negative means held with no end set, so the repeated key did not release the notes
        // either.
        for (auto remaining : notesFrom (&button).remaining)
            EXPECT_LT (remaining, 0.0);

        EXPECT_TRUE (button.keyStateChanged (false)); // the key is up
        for (auto remaining : notesFrom (&button).remaining)
            EXPECT_EQ (remaining, 0.0);
        // The chord overrides the step data only while the button is down.
        EXPECT_EQ (graph().stepDataFocusManager.getOverride(), nullptr);
        runBlock();

        // Modified keys are the editor's shortcuts, not a press.
        EXPECT_FALSE (button.keyPressed (juce::KeyPress (juce::KeyPress::spaceKey, juce::ModifierKeys::shiftModifier, 0)));
        EXPECT_TRUE (notesFrom (&button).scheduled.isEmpty());

        const auto handler = button.createAccessibilityHandler();
        EXPECT_EQ (handler->getRole(), juce::AccessibilityRole::button);
        // This press has no matching release from the user, so the button has to time its own. The
        // checks up to the next wait see the chord as held.
        EXPECT_TRUE (handler->getActions().invoke (juce::AccessibilityActionType::press));
        EXPECT_EQ (notesFrom (&button).scheduled, chord->getNoteNumbers());
        EXPECT_EQ (graph().stepDataFocusManager.getOverride(), chord);
        runBlock(); // the chord starts, held for a moment so that it is heard
        EXPECT_EQ (notesFrom (&button).remaining.size(), chord->getNumNotes());

        // Runs the loop past the hold time, after which both the override and the notes must have
        // been let go.
        chord_velvane::test::dispatchPendingMessages (accessiblePressMilliseconds + 200);
        EXPECT_EQ (graph().stepDataFocusManager.getOverride(), nullptr);
        for (auto remaining : notesFrom (&button).remaining)
            EXPECT_EQ (remaining, 0.0);
    }

} // namespace
} // namespace chord_velvane::ui::test
