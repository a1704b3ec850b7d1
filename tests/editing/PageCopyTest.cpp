/*
 * Tests copying one page of a sequence onto another and resizing the sequence, checked against the
 * undo history. PageDataCopier supplies the source page, and the BarPageGestures functions change
 * the focused sequence. The source is the live page until that page changes and a detached
 * snapshot afterwards, so the tests compare pointers as well as notes.
 */
#include "EditingFixture.h"

#include "model/editing/BarPageGestures.h"
#include "model/editing/PageDataCopier.h"

namespace chord_velvane::test
{
namespace
{

    class PageCopy : public EditingFixture
    {
    protected:
        void SetUp() override
        {
            // Four pages make indices 0 to 3 valid. The first and last steps of page 1 are filled
            // so that a paste can be checked at both ends, and the history is cleared so that
            // canUndo() reports only what the test itself does.
            sequence().setPageSize (4);
            step (1, 0)->setNotes ({ 60 });
            step (1, 15)->setNotes ({ 67 });
            undoManager->clearUndoHistory();
        }

        SequenceData& sequence() const { return *sequenceFocus.getWorkingSequence(); }

        PageDataCopier copier;
    };

    TEST_F (PageCopy, RefersToTheLivePageUntilItChangesThenToTheSnapshot)
    {
        EXPECT_FALSE (copier.hasCopiedPage());
        copier.copyPage (sequence().getPage (1));
        ASSERT_TRUE (copier.hasCopiedPage());
        EXPECT_EQ (copier.getSource(), sequence().getPage (1));

        // Releasing over the bar where the press started: the live page itself, nothing happens.
        BarPageGestures::pastePage (1, copier.getSource(), sequenceFocus);
        EXPECT_FALSE (undoManager->canUndo());
        EXPECT_EQ (sequenceFocus.getCurrentPage(), 0);

        // Adds 64 beside 60. The snapshot has to hold the state before this change, so its step 0
        // still has 60 alone.
        step (1, 0)->toggleNote (64, 100, 4);
        EXPECT_NE (copier.getSource(), sequence().getPage (1));
        EXPECT_EQ (copier.getSource()->getPageIndex(), -1);
        EXPECT_EQ (copier.getSource()->getStep (0)->getNoteNumbers(), (Notes { 60 }));
        undoManager->clearUndoHistory();

        // Now the copy taken at the press can be pasted back onto its own bar.
        BarPageGestures::pastePage (1, copier.getSource(), sequenceFocus);
        EXPECT_EQ (step (1, 0)->getNoteNumbers(), (Notes { 60 }));
        EXPECT_EQ (sequenceFocus.getCurrentPage(), 1);

        // A later change of the page no longer switches anything.
        step (1, 0)->toggleNote (64, 100, 4);
        EXPECT_EQ (copier.getSource()->getStep (0)->getNoteNumbers(), (Notes { 60 }));
    }

    TEST_F (PageCopy, PastingOntoAnotherBarIsOneUndoStepAndShowsThatPage)
    {
        copier.copyPage (sequence().getPage (1));

        BarPageGestures::pastePage (4, copier.getSource(), sequenceFocus); // beyond the page size
        BarPageGestures::pastePage (2, nullptr, sequenceFocus);
        EXPECT_FALSE (undoManager->canUndo());

        BarPageGestures::pastePage (3, copier.getSource(), sequenceFocus);
        EXPECT_EQ (step (3, 0)->getNoteNumbers(), (Notes { 60 }));
        EXPECT_EQ (step (3, 15)->getNoteNumbers(), (Notes { 67 }));
        EXPECT_EQ (sequenceFocus.getCurrentPage(), 3);
        EXPECT_EQ (undoManager->getUndoDescription(), TransactionNames::pastePageData);

        // Copying another page stops watching the first one.
        copier.copyPage (sequence().getPage (3));
        step (1, 0)->clear();
        EXPECT_EQ (copier.getSource(), sequence().getPage (3));

        // The first undo takes back the clear and the second the paste, so the clear was not
        // merged into the paste's transaction.
        ASSERT_TRUE (undoManager->undo());
        ASSERT_TRUE (undoManager->undo());
        EXPECT_TRUE (step (3, 0)->getNoteNumbers().isEmpty());
        EXPECT_EQ (step (1, 0)->getNoteNumbers(), (Notes { 60 }));
    }

    TEST_F (PageCopy, DoubleClickOnABarSetsThePageSizeInOneUndoStep)
    {
        // The argument is a zero-based bar index and the new size is index + 1: bar 1 gives 2, bar
        // 3 gives 4. Bar 8 would need nine pages and is ignored.
        BarPageGestures::setPageSize (1, sequenceFocus);
        EXPECT_EQ (sequence().getPageSize(), 2);

        BarPageGestures::setPageSize (3, sequenceFocus);
        EXPECT_EQ (sequence().getPageSize(), 4);
        EXPECT_EQ (undoManager->getUndoDescription(), TransactionNames::setPageSize);

        BarPageGestures::setPageSize (8, sequenceFocus); // no ninth page
        EXPECT_EQ (sequence().getPageSize(), 4);

        ASSERT_TRUE (undoManager->undo());
        EXPECT_EQ (sequence().getPageSize(), 2);
        ASSERT_TRUE (undoManager->undo());
        EXPECT_EQ (sequence().getPageSize(), 4);
        // Two undos empty the history, so the refused size left no entry.
        EXPECT_FALSE (undoManager->canUndo());
    }

} // namespace
} // namespace chord_velvane::test
