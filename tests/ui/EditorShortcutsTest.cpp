/*
 * Sends key presses straight to the editor's key listener and checks the shortcuts for clearing,
 * copying, pasting, undo and redo. Each test focuses steps by page and index, presses a key and
 * reads the steps, the clipboard or the undo history from the instance graph. The returned flag
 * matters as much as the effect, since it tells whether the key was used or is passed on.
 */
#include "UiTestSupport.h"

#include <gtest/gtest.h>

namespace chord_velvane::ui::test
{
namespace
{

    using juce::KeyPress;
    using juce::ModifierKeys;

    class EditorShortcuts : public ::testing::Test
    {
    protected:
        // Clearing the history last keeps these preparations out of it, so an undo in a test can
        // only reach what the test did.
        void SetUp() override
        {
            sequence()->setPageSize (4);
            step (0, 0)->setNotes ({ 60, 64, 67 });
            step (1, 2)->setNotes ({ 62, 65 });
            fixture.getGraph().undoManager->clearUndoHistory();
        }

        KestrixVelvanePluginAudioProcessor& processor() { return fixture.getProcessor(); }
        // Looked up on each call instead of being kept, so a test reads the current working
        // sequence even after an undo.
        std::shared_ptr<SequenceData> sequence() { return fixture.getGraph().sequenceDataFocusManager.getWorkingSequence(); }
        std::shared_ptr<StepData> step (int page, int index) { return sequence()->getPage (page)->getStep (index); }

        // Hands the steps over in the order given, which lets a test focus them out of page order.
        void focus (std::initializer_list<std::pair<int, int>> addresses)
        {
            std::vector<std::shared_ptr<StepData>> steps;
            for (auto [page, index] : addresses)
                steps.push_back (step (page, index));
            fixture.getGraph().sequenceDataFocusManager.setFocusedSteps (steps);
        }

        bool press (int keyCode, int modifiers = ModifierKeys::noModifiers)
        {
            auto& editor = fixture.getEditor();
            // The cast picks the two-argument keyPressed of KeyListener. Calling it directly needs
            // neither a window on screen nor keyboard focus.
            return static_cast<juce::KeyListener&> (editor).keyPressed (KeyPress (keyCode, ModifierKeys (modifiers), 0), &editor);
        }

        juce::String lastUndoName() { return fixture.getGraph().undoManager->getUndoDescription(); }

        EditorFixture fixture;
    };

    // JUCE maps the command modifier to Ctrl on Windows and Linux and to Command on macOS.
    constexpr int ctrl = ModifierKeys::commandModifier;
    constexpr int shift = ModifierKeys::shiftModifier;
    constexpr int alt = ModifierKeys::altModifier;

    TEST_F (EditorShortcuts, DeleteAndBackspaceClearTheFocusedStepsInOneUndoableStep)
    {
        // The undo at the end of each pass restores the notes that the second key needs to clear.
        for (const int key : { KeyPress::deleteKey, KeyPress::backspaceKey })
        {
            focus ({ { 0, 0 }, { 1, 2 } });
            EXPECT_TRUE (press (key));
            EXPECT_TRUE (step (0, 0)->getNoteNumbers().isEmpty());
            EXPECT_TRUE (step (1, 2)->getNoteNumbers().isEmpty());
            EXPECT_EQ (lastUndoName(), "PluginEditor: Clear Notes");

            // One undo brings back the notes of both steps, so clearing them was a single
            // transaction.
            fixture.getGraph().undoManager->undo();
            EXPECT_EQ (step (0, 0)->getNoteNumbers(), juce::Array<int> ({ 60, 64, 67 }));
            EXPECT_EQ (step (1, 2)->getNoteNumbers(), juce::Array<int> ({ 62, 65 }));
        }
    }

    TEST_F (EditorShortcuts, ModifiersAreComparedExactly)
    {
        focus ({ { 0, 0 } });
        // Each row is a shortcut key with a modifier too many or the required one missing.
        const struct
        {
            int key, modifiers;
        } ignored[] = { { KeyPress::deleteKey, shift }, { KeyPress::deleteKey, ctrl }, { KeyPress::backspaceKey, alt }, { 'c', ctrl | shift }, { 'v', ctrl | alt }, { 'z', ctrl | shift }, { 'y', ctrl | alt }, { 'c', ModifierKeys::noModifiers }, { 'z', ModifierKeys::noModifiers } };

        for (const auto& key : ignored)
        {
            EXPECT_FALSE (press (key.key, key.modifiers)) << key.key << " with " << key.modifiers;
            // The first step keeps its three notes and the clipboard stays empty, so an ignored
            // key has no side effect on either.
            EXPECT_EQ (step (0, 0)->getNoteNumbers().size(), 3);
            EXPECT_TRUE (fixture.getGraph().stepClipboard.isEmpty());
        }
    }

    TEST_F (EditorShortcuts, CopyPasteUndoAndRedo)
    {
        // Two steps of different pages, copied in page-and-step order.
        focus ({ { 1, 2 }, { 0, 0 } });
        EXPECT_TRUE (press ('c', ctrl));
        const auto& copies = fixture.getGraph().stepClipboard.getCopies();
        ASSERT_EQ (copies.size(), 2u);
        EXPECT_EQ (copies[0]->getNoteNumbers()[0], 60);
        EXPECT_EQ (copies[1]->getNoteNumbers()[0], 62);

        focus ({ { 2, 0 } });
        // The upper-case key code must trigger the same paste as a lower-case one.
        EXPECT_TRUE (press ('V', ctrl));
        EXPECT_EQ (step (2, 0)->getNoteNumbers()[0], 60);
        EXPECT_EQ (lastUndoName(), "PluginEditor: Paste Steps");

        EXPECT_TRUE (press ('z', ctrl));
        EXPECT_TRUE (step (2, 0)->getNoteNumbers().isEmpty());
        EXPECT_TRUE (press ('y', ctrl));
        EXPECT_EQ (step (2, 0)->getNoteNumbers()[0], 60);
    }

    TEST_F (EditorShortcuts, OtherKeysArePassedOn)
    {
        // Returning false tells JUCE that the key was not used, so it can be offered elsewhere.
        EXPECT_FALSE (press ('a'));
        EXPECT_FALSE (press (KeyPress::spaceKey));
        EXPECT_FALSE (press (KeyPress::returnKey, ctrl));
    }

} // namespace
} // namespace chord_velvane::ui::test
