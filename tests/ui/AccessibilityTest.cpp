#include "UiTestSupport.h"

#include "plugin/InstanceGraph.h"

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
        if (auto* label = dynamic_cast<juce::Label*> (&c))
            return label->isEditable();

        return dynamic_cast<juce::Button*> (&c) != nullptr || dynamic_cast<juce::ComboBox*> (&c) != nullptr || dynamic_cast<juce::Slider*> (&c) != nullptr || dynamic_cast<juce::TextEditor*> (&c) != nullptr || dynamic_cast<juce::KeyboardComponentBase*> (&c) != nullptr || c.getWantsKeyboardFocus();
    }

    /** The interactive components the user sees in the window (overlays closed). */
    void collectVisibleInteractive (juce::Component& parent, std::vector<juce::Component*>& found)
    {
        for (auto* child : parent.getChildren())
        {
            if (!child->isVisible())
                continue;

            if (isInteractive (*child))
                found.push_back (child);

            // A combo box's text field and arrow are read as parts of the box.
            if (dynamic_cast<juce::ComboBox*> (child) == nullptr)
                collectVisibleInteractive (*child, found);
        }
    }

    /** The title a screen reader announces. JUCE gives handlers only to components in a desktop
        window, which this headless test has not, so it reads what those handlers read: the
        title, or for a button without one its text. */
    juce::String announcedTitle (juce::Component& c)
    {
        if (c.getTitle().isNotEmpty())
            return c.getTitle();

        if (auto* button = dynamic_cast<juce::Button*> (&c))
            return button->getButtonText();

        return {};
    }

    /** Whether JUCE's handler of the component has a role a screen reader can name: buttons,
        combo boxes, sliders, text and labels have theirs; other components need their own. */
    bool hasNamedRole (juce::Component& c)
    {
        if (dynamic_cast<juce::Button*> (&c) != nullptr || dynamic_cast<juce::ComboBox*> (&c) != nullptr || dynamic_cast<juce::Slider*> (&c) != nullptr || dynamic_cast<juce::TextEditor*> (&c) != nullptr || dynamic_cast<juce::Label*> (&c) != nullptr)
            return true;

        if (auto* keyboard = dynamic_cast<KestrixVelvanePluginMidiKeyboardComponent*> (&c))
        {
            const auto role = keyboard->createAccessibilityHandler()->getRole();
            return role != juce::AccessibilityRole::ignored && role != juce::AccessibilityRole::unspecified;
        }

        return false;
    }

    juce::String describe (juce::Component& c, juce::Component& root)
    {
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
            processor().setPlayConfigDetails (2, 2, 48000.0, 512);
            processor().prepareToPlay (48000.0, 512);
        }

        ~AccessibilityTest() override { processor().releaseResources(); }

        KestrixVelvanePluginAudioProcessor& processor() { return fixture.getProcessor(); }
        InstanceGraph& graph() { return fixture.getGraph(); }
        KestrixVelvanePluginAudioProcessorEditor& editor() { return fixture.getEditor(); }
        SMRecommendButton& standardButton (int position) { return editor().getSMRecommendArea().getPane().getButtonArea().getButton (position); }

        /** Notes from a source: scheduled to start, and sounding with their remaining length
            (negative while held). */
        struct SourceNotes
        {
            juce::Array<int> scheduled, sounding;
            juce::Array<double> remaining;
        };

        SourceNotes notesFrom (const void* source)
        {
            SourceNotes result;
            auto& arrays = graph().midiMessageBridge.getNoteArrays();
            const juce::SpinLock::ScopedLockType lock (arrays.lock);

            for (const auto& note : arrays.scheduled)
                if (note.source == source)
                    result.scheduled.add (note.noteNumber);

            for (const auto& note : arrays.sounding)
                if (note.source == source)
                    result.remaining.add (note.remaining);

            return result;
        }

        void runBlock()
        {
            juce::AudioBuffer<float> buffer (2, 512);
            buffer.clear();
            juce::MidiBuffer midi;
            processor().processBlock (buffer, midi);
        }

        EditorFixture fixture;
    };

    TEST_F (AccessibilityTest, EveryVisibleControlHasARoleAndATitleInBothModes)
    {
        for (const auto mode : { standardMode, performanceMode })
        {
            SCOPED_TRACE (mode);
            graph().chordRecommendModeManager.setMode (mode);

            std::vector<juce::Component*> controls;
            collectVisibleInteractive (editor(), controls);
            ASSERT_GT (controls.size(), 50u);

            for (auto* control : controls)
            {
                SCOPED_TRACE (describe (*control, editor()).toStdString());
                EXPECT_TRUE (control->isAccessible());
                EXPECT_TRUE (hasNamedRole (*control));
                EXPECT_TRUE (announcedTitle (*control).trim().isNotEmpty());
            }
        }
    }

    TEST_F (AccessibilityTest, RecommendationTitlesFollowTheChordAndThePage)
    {
        auto& button = standardButton (3);
        ASSERT_FALSE (button.getChord()->isEmpty());
        EXPECT_EQ (button.createAccessibilityHandler()->getTitle(), "Recommendation 4: " + button.getChord()->getName());

        // Another selected chord brings other recommendations; the title follows.
        const auto before = button.getTitle();
        auto& selected = *graph().chordsetDataFocusManager.getWorkingChordset()->getChord (0);
        const auto& chordsets = graph().chordsetArrayData.getEntries();
        for (int slot = 1; slot < ChordsetData::numSlots && button.getTitle() == before; ++slot)
            selected.copyFrom (*chordsets.front()->chordset->getChord (slot));
        ASSERT_NE (button.getTitle(), before);
        const auto expected = button.getChord()->isEmpty() ? juce::String ("empty") : button.getChord()->getName();
        EXPECT_EQ (button.getTitle(), "Recommendation 4: " + expected);

        graph().chordRecommendModeManager.setMode (performanceMode);
        auto& right = editor().getPMRecommendArea().getPane (1).getButtonArea().getButton (0);
        EXPECT_TRUE (right.getTitle().startsWith ("Right recommendation 1: "));
    }

    TEST_F (AccessibilityTest, TabWalksTheControlsAreaByAreaInReadingOrder)
    {
        auto& e = editor();
        // The areas as the eye reads the window: the top bar with the window buttons at its
        // right, the recommendations, the sequence beside them, the chord stock, the keyboard.
        const std::vector<juce::Component*> areas { &e.getMainArea(), &e.getWindowSizeController(), &e.getInformationButton(),
                                                    &e.getHelpButton(), &e.getSMRecommendArea(), &e.getSequenceArea(),
                                                    &e.getChordStockArea(), &e.getKeyboard() };
        const auto areaOf = [&] (juce::Component* c) -> int
        {
            for (size_t i = 0; i < areas.size(); ++i)
                if (areas[i] == c || areas[i]->isParentOf (c))
                    return static_cast<int> (i);
            return -1;
        };

        juce::KeyboardFocusTraverser traverser;
        std::vector<juce::Component*> walked;
        for (auto* c = traverser.getDefaultComponent (&e); c != nullptr; c = traverser.getNextComponent (c))
            walked.push_back (c);

        EXPECT_EQ (walked, traverser.getAllComponents (&e)); // Tab reaches everything, none trapped in an area

        int lastArea = 0;
        int lastRecommendation = -1;
        for (auto* c : walked)
        {
            SCOPED_TRACE (describe (*c, e).toStdString());
            const auto area = areaOf (c);
            ASSERT_GE (area, lastArea);
            lastArea = area;

            if (auto* button = dynamic_cast<SMRecommendButton*> (c))
            {
                EXPECT_EQ (button->getPosition(), lastRecommendation + 1);
                lastRecommendation = button->getPosition();
            }
        }
        EXPECT_EQ (lastRecommendation, SMRecommendButton::itemsPerPage - 1);
        EXPECT_EQ (lastArea, static_cast<int> (areas.size()) - 1);
    }

    TEST_F (AccessibilityTest, SpaceOnARecommendationPlaysItWhileHeldAndTheScreenReaderPressClicksIt)
    {
        auto& button = standardButton (1);
        const auto chord = button.getChord();
        ASSERT_GE (chord->getNumNotes(), 3);

        EXPECT_TRUE (button.keyPressed (juce::KeyPress (juce::KeyPress::spaceKey)));
        EXPECT_EQ (notesFrom (&button).scheduled, chord->getNoteNumbers());
        EXPECT_EQ (graph().stepDataFocusManager.getOverride(), chord);
        EXPECT_TRUE (button.isDrawnPressed());

        // Auto-repeat while held neither retriggers nor releases.
        EXPECT_TRUE (button.keyPressed (juce::KeyPress (juce::KeyPress::spaceKey)));
        runBlock();
        EXPECT_EQ (notesFrom (&button).remaining.size(), chord->getNumNotes());
        for (auto remaining : notesFrom (&button).remaining)
            EXPECT_LT (remaining, 0.0);

        EXPECT_TRUE (button.keyStateChanged (false)); // the key is up
        for (auto remaining : notesFrom (&button).remaining)
            EXPECT_EQ (remaining, 0.0);
        EXPECT_EQ (graph().stepDataFocusManager.getOverride(), nullptr);
        runBlock();

        // Modified keys are the editor's shortcuts, not a press.
        EXPECT_FALSE (button.keyPressed (juce::KeyPress (juce::KeyPress::spaceKey, juce::ModifierKeys::shiftModifier, 0)));
        EXPECT_TRUE (notesFrom (&button).scheduled.isEmpty());

        const auto handler = button.createAccessibilityHandler();
        EXPECT_EQ (handler->getRole(), juce::AccessibilityRole::button);
        EXPECT_TRUE (handler->getActions().invoke (juce::AccessibilityActionType::press));
        EXPECT_EQ (notesFrom (&button).scheduled, chord->getNoteNumbers());
        EXPECT_EQ (graph().stepDataFocusManager.getOverride(), chord);
        runBlock(); // the chord starts, held for a moment so that it is heard
        EXPECT_EQ (notesFrom (&button).remaining.size(), chord->getNumNotes());

        chord_velvane::test::dispatchPendingMessages (accessiblePressMilliseconds + 200);
        EXPECT_EQ (graph().stepDataFocusManager.getOverride(), nullptr);
        for (auto remaining : notesFrom (&button).remaining)
            EXPECT_EQ (remaining, 0.0);
    }

} // namespace
} // namespace chord_velvane::ui::test
