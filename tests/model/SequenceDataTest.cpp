/*
 * Checks a sequence of eight pages with sixteen steps each: its defaults, copying, loading from
 * stored trees and undo. The helpers build stored trees in which each note number tells its place,
 * so a step that lands on the wrong page or index shows up as a wrong number. Copying and loading
 * announce the page size even when it stays the same, whereas the setter speaks up only for a
 * valid, changed value. Stored data is repaired instead of refused, so the load tests compare what
 * was stored with what the sequence made of it.
 */
#include "model/SequenceData.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

namespace chord_velvane::test
{
namespace
{
    juce::ValueTree storedStep (std::initializer_list<int> notes)
    {
        juce::ValueTree step ("BaseStepData");

        for (auto n : notes)
            step.appendChild (makeNoteTree (n, 100, 4), nullptr);

        return step;
    }

    // Step i holds the single note firstNote + i, so storedPage (16, 2) has note 7 in step 5.
    juce::ValueTree storedPage (int numSteps, int firstNote)
    {
        juce::ValueTree page ("PageData");

        for (int i = 0; i < numSteps; ++i)
            page.appendChild (storedStep ({ firstNote + i }), nullptr);

        return page;
    }

    // A void page size leaves the property out altogether, which is different from storing 0. Page
    // p starts at note p, so step s of page p holds note p + s.
    juce::ValueTree storedSequence (const juce::var& pageSize, int numPages)
    {
        juce::ValueTree sequence ("SequenceData");
        sequence.setProperty ("Name", "Stored", nullptr);
        // The time is stored as text and is too large for a 32-bit int, so loading has to read it
        // as a 64-bit number.
        sequence.setProperty ("Creation", "1700000000123", nullptr);

        if (!pageSize.isVoid())
            sequence.setProperty ("PageSize", pageSize, nullptr);

        for (int p = 0; p < numPages; ++p)
            sequence.appendChild (storedPage (16, p), nullptr);

        return sequence;
    }
} // namespace

TEST (SequenceData, FreshSequenceHasDefaultsAndEightPagesOfSixteenSteps)
{
    // The creation time is the current time, so it is checked against one reading before
    // construction and one after.
    const auto before = juce::Time::currentTimeMillis();
    SequenceData sequence (nullptr);

    EXPECT_EQ (sequence.getName(), "New Sequence");
    EXPECT_EQ (sequence.getPageSize(), 1);
    EXPECT_GE (sequence.getCreation(), before);
    EXPECT_LE (sequence.getCreation(), juce::Time::currentTimeMillis());

    const auto tree = sequence.getTree();
    EXPECT_EQ (tree.getPropertyName (0).toString(), "Name");
    EXPECT_EQ (tree.getPropertyName (1).toString(), "Creation");
    EXPECT_EQ (tree.getPropertyName (2).toString(), "PageSize");
    ASSERT_EQ (tree.getNumChildren(), 8);

    for (int p = 0; p < 8; ++p)
    {
        const auto page = sequence.getPage (p);
        EXPECT_EQ (page->getPageIndex(), p);
        // This compares identity: the page object must work on the very child of the sequence's
        // tree, or edits through it would never reach the stored data.
        EXPECT_EQ (page->getTree(), tree.getChild (p));
        ASSERT_EQ (page->getTree().getNumChildren(), 16);

        for (int s = 0; s < 16; ++s)
        {
            EXPECT_EQ (page->getStep (s)->getPageIndex(), p);
            EXPECT_EQ (page->getStep (s)->getStepIndex(), s);
            EXPECT_EQ (page->getStep (s)->getTree(), page->getTree().getChild (s));
        }
    }

    // An index outside the range gives null, for pages as for steps, so callers have to check
    // before using the result.
    EXPECT_EQ (sequence.getPage (8), nullptr);
    EXPECT_EQ (sequence.getPage (-1), nullptr);
    EXPECT_EQ (sequence.getPage (0)->getStep (16), nullptr);
}

TEST (SequenceData, SetPageSizeIgnoresInvalidAndUnchangedValues)
{
    SequenceData sequence (nullptr);
    PageSizeRecorder recorder;
    sequence.addListener (&recorder);

    // 0, 9 and -1 lie outside the range 1 to 8, and 1 is the current value, so none of them may
    // reach the listener.
    for (auto size : { 0, 9, -1, 1 })
        sequence.setPageSize (size);

    EXPECT_TRUE (recorder.sizes.empty());
    EXPECT_EQ (sequence.getPageSize(), 1);

    sequence.setPageSize (8);
    EXPECT_EQ (recorder.sizes, std::vector<int> { 8 });
}

TEST (SequenceData, CopyFromTakesEverythingAndAlwaysAnnouncesThePageSize)
{
    SequenceData source (nullptr);
    source.setName ("Verse");
    source.setCreation (1234);
    // The last step of the last page is used so that a copy that stops early is noticed.
    source.getPage (7)->getStep (15)->setNotes ({ 50, 53 });

    SequenceData target (nullptr);
    // The source has nothing in this step, so the note must be gone after the copy; merging the
    // two sequences would keep it.
    target.getPage (0)->getStep (0)->setNotes ({ 70 });
    PageSizeRecorder recorder;
    target.addListener (&recorder);

    target.copyFrom (source);

    EXPECT_EQ (target.getName(), "Verse");
    EXPECT_EQ (target.getCreation(), 1234);
    // Both sequences have page size 1, so nothing changes, yet exactly one callback is expected.
    EXPECT_EQ (recorder.sizes, std::vector<int> { 1 });
    EXPECT_EQ (target.getPage (7)->getStep (15)->getNoteNumbers(), juce::Array<int> ({ 50, 53 }));
    EXPECT_TRUE (target.getPage (0)->getStep (0)->isEmpty());
}

TEST (SequenceData, LoadFromRepairsStoredSequences)
{
    struct Case
    {
        const char* what;
        juce::var pageSize;
        int numPages;
        int expectedPageSize;
    };
    // Sizes above 8 become 8. Zero, a missing value and text without a number become 1, while "5"
    // is read as 5. The page size does not depend on how many pages are stored.
    const Case cases[] {
        { "page size 12", 12, 8, 8 },
        { "page size 9", "9", 8, 8 },
        { "page size 0", 0, 8, 1 },
        { "page size missing", juce::var(), 8, 1 },
        { "page size not a number", "many", 8, 1 },
        { "page size 5 as text", "5", 8, 5 },
        { "ten pages", 3, 10, 3 },
        { "two pages", 2, 2, 2 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        SequenceData sequence (nullptr);
        // This note has to vanish in each case: it is overwritten when eight pages are stored and
        // cleared when there are only two.
        sequence.getPage (7)->getStep (0)->setNotes ({ 99 });
        PageSizeRecorder recorder;
        sequence.addListener (&recorder);

        sequence.loadFrom (storedSequence (c.pageSize, c.numPages));

        EXPECT_EQ (sequence.getName(), "Stored");
        EXPECT_EQ (sequence.getCreation(), 1700000000123);
        EXPECT_EQ (sequence.getPageSize(), c.expectedPageSize);
        EXPECT_EQ (recorder.sizes, std::vector<int> { c.expectedPageSize });

        // Of ten stored pages the last two are dropped; with two stored, pages 2 to 7 must end up
        // empty.
        const auto loadedPages = std::min (c.numPages, 8);

        for (int p = 0; p < 8; ++p)
        {
            const auto step = sequence.getPage (p)->getStep (5);
            // For page 3 the expected note is 3 + 5 = 8.
            EXPECT_EQ (step->getNoteNumbers(), p < loadedPages ? juce::Array<int> ({ p + 5 }) : juce::Array<int>()) << p;
        }

        EXPECT_TRUE (sequence.getPage (7)->getStep (0)->getNoteNumbers() == (loadedPages == 8 ? juce::Array<int> ({ 7 }) : juce::Array<int>()));
    }
}

TEST (SequenceData, LoadFromFillsInMissingNameAndCreation)
{
    juce::ValueTree stored ("SequenceData");
    stored.setProperty ("PageSize", 2, nullptr);
    const auto before = juce::Time::currentTimeMillis();

    SequenceData sequence (nullptr);
    sequence.setName ("Old");
    sequence.setCreation (5);
    // The tree lacks a name and a creation time. Both are filled with fresh defaults, so "Old" and
    // 5 do not survive the load.
    sequence.loadFrom (stored);

    EXPECT_EQ (sequence.getName(), "New Sequence");
    EXPECT_GE (sequence.getCreation(), before);
    EXPECT_EQ (sequence.getPageSize(), 2);
}

TEST (SequenceData, LoadFromAnotherTypeClearsTheStepsOnly)
{
    SequenceData sequence (nullptr);
    sequence.setName ("Kept");
    sequence.setPageSize (4);
    sequence.getPage (2)->getStep (3)->setNotes ({ 60, 64 });

    // A tree of another type carries no usable properties, so name and page size stay, but the
    // steps are still emptied.
    sequence.loadFrom (juce::ValueTree ("ChordsetData"));

    EXPECT_EQ (sequence.getName(), "Kept");
    EXPECT_EQ (sequence.getPageSize(), 4);
    EXPECT_TRUE (sequence.getPage (2)->getStep (3)->isEmpty());
}

TEST (PageData, LoadFromUsesTheFirstSixteenStepsAndKeepsTheRest)
{
    PageData page (nullptr, -1);
    page.getStep (15)->setNotes ({ 90 });

    // Twenty steps are stored with notes 30 to 49. Only the first sixteen are used, so step 15
    // gets 45 and the last four are ignored.
    page.loadFrom (storedPage (20, 30));
    EXPECT_EQ (page.getStep (0)->getNoteNumbers(), juce::Array<int> ({ 30 }));
    EXPECT_EQ (page.getStep (15)->getNoteNumbers(), juce::Array<int> ({ 45 }));

    // With two stored steps only steps 0 and 1 change; step 2 keeps the 32 from the load before. A
    // page does not clear what is not stored, unlike a sequence.
    page.loadFrom (storedPage (2, 70));
    EXPECT_EQ (page.getStep (1)->getNoteNumbers(), juce::Array<int> ({ 71 }));
    EXPECT_EQ (page.getStep (2)->getNoteNumbers(), juce::Array<int> ({ 32 }));

    // A tree of another type leaves the page as it was, so step 0 still has its 70.
    page.loadFrom (juce::ValueTree ("BaseStepData"));
    EXPECT_EQ (page.getStep (0)->getNoteNumbers(), juce::Array<int> ({ 70 }));
}

TEST (SequenceData, RepairStoredSequenceWorksInPlace)
{
    auto stored = storedSequence (juce::var(), 11);
    stored.removeProperty ("Name", nullptr);
    stored.removeProperty ("Creation", nullptr);

    // A ValueTree is a handle to shared data, so the repair is visible through the caller's own
    // variable: 11 pages become 8 and the missing properties appear.
    SequenceData::repairStoredSequence (stored);

    EXPECT_EQ (stored["Name"].toString(), "New Sequence");
    EXPECT_TRUE (stored.hasProperty ("Creation"));
    EXPECT_EQ ((int) stored["PageSize"], 1);
    EXPECT_EQ (stored.getNumChildren(), 8);
}

TEST (SequenceData, UndoOfPageSizeAnnouncesTheRestoredValue)
{
    auto undoManager = std::make_shared<juce::UndoManager>();
    SequenceData sequence (undoManager);
    undoManager->clearUndoHistory();
    PageSizeRecorder recorder;
    sequence.addListener (&recorder);

    undoManager->beginNewTransaction ("Test: Page Size");
    sequence.setPageSize (4);
    // Without this second transaction both sizes would be undone together and the recorder would
    // never see the 4 come back.
    undoManager->beginNewTransaction ("Test: Page Size");
    sequence.setPageSize (6);

    undoManager->undo();
    EXPECT_EQ (sequence.getPageSize(), 4);
    undoManager->undo();
    undoManager->redo();

    // The sets give 4 and 6, the first undo 4, the second 1 and the redo 4. Undo and redo thus
    // notify like the setter, with the value now in force.
    EXPECT_EQ (recorder.sizes, (std::vector<int> { 4, 6, 4, 1, 4 }));
}

TEST (SequenceData, CopyIntoTheWorkingSequenceIsOneUndoStep)
{
    auto undoManager = std::make_shared<juce::UndoManager>();
    SequenceData working (undoManager);
    working.getPage (0)->getStep (0)->setNotes ({ 60 });
    // Dropping the history here keeps note 60 as the state that undo returns to and lets the last
    // check start from an empty record.
    undoManager->clearUndoHistory();

    SequenceData library (nullptr);
    library.setName ("Chorus");
    library.setPageSize (3);
    library.getPage (1)->getStep (2)->setNotes ({ 40, 44 });

    undoManager->beginNewTransaction ("Test: Change Selection");
    working.copyFrom (library);
    // This closes the copy's transaction so that later edits cannot join it. With nothing recorded
    // since, the next undo still reaches the copy.
    undoManager->beginNewTransaction ("Empty Transaction");

    ASSERT_TRUE (undoManager->undo());
    EXPECT_EQ (working.getName(), "New Sequence");
    EXPECT_EQ (working.getPageSize(), 1);
    EXPECT_EQ (working.getPage (0)->getStep (0)->getNoteNumbers(), juce::Array<int> ({ 60 }));
    EXPECT_TRUE (working.getPage (1)->getStep (2)->isEmpty());
    // One undo has used up the whole history, so name, page size and all steps were recorded as a
    // single transaction.
    EXPECT_FALSE (undoManager->canUndo());

    // The library's copy was never recorded.
    EXPECT_EQ (library.getPage (1)->getStep (2)->getNoteNumbers(), juce::Array<int> ({ 40, 44 }));
}

} // namespace chord_velvane::test
