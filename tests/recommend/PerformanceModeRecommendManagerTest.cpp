/*
 * Tests how the two Performance panes follow the chords that are chosen, and how recording copies
 * those choices into the stock. A fixture test puts notes into a stock slot, focuses it, switches
 * the mode and then plays pane chords through choose. Pane contents are compared with lists
 * computed from the chord tables, and a PaneLogger records which panes reported a change. Most
 * checks depend on that order, because the panes start from the chord selected when the mode is
 * switched on. One test wires up the managers by hand to reach a state the fixture cannot offer.
 */
#include "RecommendFixture.h"

using namespace chord_velvane;
using namespace chord_velvane::test;

namespace
{

const juce::Array<int> cMajor { 48, 52, 55 }; // "C[4]"
// The notes of cMajor over a low E, so that lists derived from the two chords can be told apart.
const juce::Array<int> cOverE { 28, 48, 52, 55 }; // "C/E[1]"

// Writes entries such as "L:pane 0". Several loggers may share one log, which then shows the order
// in which they were called.
struct PaneLogger : PerformanceModeRecommendManager::Listener
{
    PaneLogger (CallLog& l, std::string n)
        : log (l)
        , name (std::move (n))
    {
    }
    void paneChanged (int pane) override { log.add (name + ":pane " + std::to_string (pane)); }
    CallLog& log;
    std::string name;
};

struct PerformanceFixture : RecommendFixture
    , ::testing::Test
{
    // Declared before logger, which keeps a reference to it.
    CallLog log;
    PaneLogger logger { log, "L" };

    PerformanceFixture() { performance.addListener (&logger); }
    // The manager belongs to the base class and outlives logger, so it must let go of the pointer
    // before logger is destroyed.
    ~PerformanceFixture() override { performance.removeListener (&logger); }

    juce::Array<juce::Array<int>> shown (int pane)
    {
        return shownNoteLists (performance.getNumShown (pane), [this, pane] (int i)
                               { return performance.getPerformanceChord (pane, i); });
    }

    std::shared_ptr<BaseStepData> paneChord (int pane, int index) { return performance.getPerformanceChord (pane, index); }

    /** Slot 0 holds C major, is selected, and Performance mode is on. */
    void startWithCMajor()
    {
        // Chord and focus are set before the mode, since the switch fills pane 0 from the selected
        // chord.
        setSlotNotes (0, cMajor);
        chordsetFocus.focusSingle (0);
        modeManager.setMode (ChordRecommendModeManager::performanceMode);
    }

    juce::Array<int> stockNotes (int index) { return slot (index)->getNoteNumbers(); }
};

} // namespace

TEST_F (PerformanceFixture, SwitchingToPerformanceStartsThePanesFromTheSelectedStockChord)
{
    startWithCMajor();

    EXPECT_EQ (shown (0), nextChordNoteLists (cMajor));
    EXPECT_EQ (performance.getNumShown (1), 0);
    EXPECT_EQ (performance.getActivePane(), 0);
    // Pane 1 is announced as well, although it stays empty.
    EXPECT_EQ (log.entries, (Log { "L:pane 0", "L:pane 1" }));
}

TEST_F (PerformanceFixture, ChoosingInOnePaneFillsTheOther)
{
    startWithCMajor();
    const auto firstChoice = paneChord (0, 2);
    // The notes are copied before the choice because a pane refills its chord objects in place;
    // the object may hold another chord later.
    const auto firstNotes = firstChoice->getNoteNumbers();
    log.clear();

    choose (firstChoice);
    EXPECT_EQ (shown (1), nextChordNoteLists (firstNotes));
    EXPECT_EQ (shown (0), nextChordNoteLists (cMajor)) << "the chosen pane keeps its contents";
    EXPECT_EQ (performance.getActivePane(), 1);
    EXPECT_EQ (log.entries, (Log { "L:pane 1" }));

    // A chord with follow-ups: a few table chords have none, and an empty pane is never the active one.
    int second = 0;
    // The assertion both advances the index and bounds it. If chords 0 and 1 have no follow-ups,
    // second becomes 1, then 2, and stops there; running past the last shown chord fails the test
    // instead of looping on.
    while (nextChordNoteLists (paneChord (1, second)->getNoteNumbers()).isEmpty())
        ASSERT_LT (++second, performance.getNumShown (1));
    const auto secondChoice = paneChord (1, second);
    const auto secondNotes = secondChoice->getNoteNumbers();
    log.clear();
    choose (secondChoice);
    EXPECT_EQ (shown (0), nextChordNoteLists (secondNotes));
    EXPECT_EQ (shown (1), nextChordNoteLists (firstNotes));
    EXPECT_EQ (performance.getActivePane(), 0);
    EXPECT_EQ (log.entries, (Log { "L:pane 0" }));
}

TEST_F (PerformanceFixture, PaneFilterModeShowsTheStoredVoicingsAndFollowUps)
{
    startWithCMajor();
    const auto chosenNotes = paneChord (0, 1)->getNoteNumbers();
    choose (paneChord (0, 1));
    log.clear();

    // Both filter modes work from the chord chosen in pane 0, so switching to voicings and back
    // needs no new choice.
    performance.getFilterModeManager (1).setMode (StandardFilterModeManager::voicingFilter);
    EXPECT_EQ (shown (1), voicingChordNoteLists (chosenNotes));
    EXPECT_EQ (log.entries, (Log { "L:pane 1" }));

    performance.getFilterModeManager (1).setMode (StandardFilterModeManager::velvaneFilter);
    EXPECT_EQ (shown (1), nextChordNoteLists (chosenNotes));
    EXPECT_EQ (shown (0), nextChordNoteLists (cMajor)) << "the other pane is not touched";
}

TEST_F (PerformanceFixture, PaneFilterModesSurviveLeavingAndReturning)
{
    setSlotNotes (0, cOverE);
    chordsetFocus.focusSingle (0);
    // Set before the first switch to Performance mode, so the setting has to outlast the first
    // entry as well as the return.
    performance.getFilterModeManager (0).setMode (StandardFilterModeManager::voicingFilter);
    modeManager.setMode (ChordRecommendModeManager::performanceMode);
    modeManager.setMode (ChordRecommendModeManager::standardMode);
    modeManager.setMode (ChordRecommendModeManager::performanceMode);

    EXPECT_EQ (performance.getFilterModeManager (0).getMode(), StandardFilterModeManager::voicingFilter);
    EXPECT_EQ (shown (0), voicingChordNoteLists (cOverE));
}

TEST_F (PerformanceFixture, ChoicesThatCannotContinueChangeNothingAndNotifyNobody)
{
    startWithCMajor();
    const auto paneZero = shown (0);

    struct Case
    {
        const char* name;
        std::shared_ptr<BaseStepData> chord;
    };
    // Still sits in pane 0 after its notes are overwritten, so only the number of notes sets it
    // apart from a valid choice.
    auto twoNoteChord = paneChord (0, 0);
    twoNoteChord->setNotes ({ 60, 64 });
    // Holds a full C major chord, so only its lack of a pane can make the choice fail.
    auto outsideAnyPane = std::make_shared<BaseStepData> (nullptr);
    outsideAnyPane->setNotes (cMajor);

    for (const auto& c : { Case { "two-note chord in a pane", twoNoteChord },
                           Case { "chord in no pane", outsideAnyPane },
                           Case { "stock chord", slot (0) } })
    {
        // Cleared for each case, so that a notification is blamed on the choice that caused it.
        log.clear();
        choose (c.chord);
        EXPECT_TRUE (log.entries.empty()) << c.name;
        EXPECT_EQ (performance.getNumShown (1), 0) << c.name;
        EXPECT_EQ (performance.getActivePane(), 0) << c.name;
    }
}

TEST_F (PerformanceFixture, StandardModeChoicesLeaveThePanesAlone)
{
    startWithCMajor();
    modeManager.setMode (ChordRecommendModeManager::standardMode);
    log.clear();

    // A choice, an edit of the stock chord and a new focus are tried in turn. Slot 0 ends up
    // holding C/E, yet pane 0 must still show the follow-ups of C major.
    choose (paneChord (0, 0));
    setSlotNotes (0, cOverE);
    chordsetFocus.focusSingle (0);

    EXPECT_TRUE (log.entries.empty());
    EXPECT_EQ (shown (0), nextChordNoteLists (cMajor));
}

TEST_F (PerformanceFixture, ActivePaneFallsBackToTheOtherPaneThenToNone)
{
    modeManager.setMode (ChordRecommendModeManager::performanceMode); // slot 0 is empty
    EXPECT_EQ (performance.getActivePane(), PerformanceModeRecommendManager::noPane);

    // A table chord that may be followed by a flat-fifth chord, which has no voicings: choosing
    // that follow-up leaves the right pane (showing voicings) empty although it was filled last.
    int start = -1, flatFifthIndex = -1;
    // Both loops end at the first match. The position k among the follow-ups is also the chord's
    // index in pane 0, which is how it is chosen below.
    for (int i = 0; i < getNumChordProgressions() && flatFifthIndex < 0; ++i)
    {
        const auto& record = getChordProgressionAt (i);
        for (int k = 0; k < record.nextCount && flatFifthIndex < 0; ++k)
            if (findChord (getNextChordId (record, k)).category == eF05)
                start = i, flatFifthIndex = k;
    }
    ASSERT_GE (flatFifthIndex, 0);

    setSlotNotes (0, chordNotesOf (getChordProgressionAt (start)));
    // Must be set before the choice, so that pane 1 is filled with voicings, of which this chord
    // has none.
    performance.getFilterModeManager (1).setMode (StandardFilterModeManager::voicingFilter);
    chordsetFocus.focusSingle (0);
    choose (paneChord (0, flatFifthIndex));

    EXPECT_EQ (performance.getNumShown (1), 0);
    EXPECT_EQ (performance.getActivePane(), 0);
}

TEST_F (PerformanceFixture, InvalidPanesAreRefusedQuietly)
{
    startWithCMajor();
    EXPECT_EQ (performance.getPerformanceChord (2, 0), nullptr);
    EXPECT_EQ (performance.getPerformanceChord (-1, 0), nullptr);
    EXPECT_EQ (performance.getPerformanceChord (0, -1), nullptr);
    EXPECT_EQ (performance.getNumShown (5), 0);

    // A valid pane asked for an index beyond what it shows returns an empty chord, whereas a bad
    // pane or a negative index returns null.
    const auto far = performance.getPerformanceChord (1, 40);
    ASSERT_NE (far, nullptr);
    EXPECT_TRUE (far->isEmpty());
}

//==============================================================================
TEST_F (PerformanceFixture, RecordingWritesOneSlotPerPaneSwitchAndReplacesOnRepeat)
{
    // Slot 0 keeps the starting chord. The choice in pane 0 then goes to slot 1 and the one in
    // pane 1 to slot 2; another choice in pane 1 overwrites slot 2 instead of moving on to slot 3.
    startWithCMajor();
    performance.getRecordModeManager().setRecording (true);
    ASSERT_EQ (stockNotes (0), cMajor);

    const auto first = paneChord (0, 3);
    const auto firstNotes = first->getNoteNumbers();
    choose (first);
    EXPECT_EQ (stockNotes (1), firstNotes);
    EXPECT_EQ (chordsetFocus.getSelectedSlots(), juce::Array<int> ({ 1 }));
    EXPECT_EQ (shown (0), nextChordNoteLists (cMajor)) << "own writes into the stock must not restart the panes";
    EXPECT_EQ (shown (1), nextChordNoteLists (firstNotes));

    const auto second = paneChord (1, 0);
    const auto secondNotes = second->getNoteNumbers();
    choose (second);
    EXPECT_EQ (stockNotes (2), secondNotes);
    EXPECT_EQ (chordsetFocus.getSelectedSlots(), juce::Array<int> ({ 2 }));

    const auto replacement = paneChord (1, 1);
    const auto replacementNotes = replacement->getNoteNumbers();
    // With equal notes, the check that slot 2 was replaced would pass even if nothing had been
    // written.
    ASSERT_NE (replacementNotes, secondNotes);
    choose (replacement);
    EXPECT_EQ (stockNotes (2), replacementNotes) << "a second choice in the same pane replaces the last one";
    EXPECT_TRUE (slot (3)->isEmpty());
    EXPECT_EQ (chordsetFocus.getSelectedSlots(), juce::Array<int> ({ 2 }));
    EXPECT_EQ (stockNotes (1), firstNotes);

    EXPECT_EQ (undoManager->getUndoDescription(), "PerformanceModeRecommendManager: Set Chord");
    // A single undo must bring back the second choice, not empty the slot, which shows that the
    // two writes were not merged.
    undoManager->undo();
    EXPECT_EQ (stockNotes (2), secondNotes) << "each recorded choice is one undo step";
}

TEST_F (PerformanceFixture, RecordingStopsAtTheLastSlot)
{
    setSlotNotes (12, cMajor);
    chordsetFocus.focusSingle (12);
    modeManager.setMode (ChordRecommendModeManager::performanceMode);
    performance.getRecordModeManager().setRecording (true); // seeds slot 0 from slot 12, selects 0
    // Turning recording on has emptied this slot and moved the selection to slot 0, so both are
    // put back to make the last slot current.
    setSlotNotes (12, cMajor);
    chordsetFocus.focusSingle (12);
    log.clear();

    // Compares the whole stock, so a write that wrapped round to an earlier slot would show up
    // too.
    const auto before = stock().getTree().createCopy();
    choose (paneChord (0, 0));

    EXPECT_GT (performance.getNumShown (1), 0) << "the panes still follow";
    EXPECT_EQ (log.entries, (Log { "L:pane 1" }));
    EXPECT_TRUE (stock().getTree().isEquivalentTo (before)) << "nothing is written beyond slot 12";
}

TEST_F (PerformanceFixture, TurningRecordingOnSeedsSlot0EvenInStandardMode)
{
    // Each slot gets notes that reveal its index: slot 0 holds 40, 52, 55, slot 5 holds 45, 57, 60
    // and slot 12 holds 52, 64, 67. setSlotNotes also clears the undo history, so the undo below
    // cannot reach this setup.
    for (int i = 0; i < ChordsetData::numSlots; ++i)
        setSlotNotes (i, { 40 + i, 52 + i, 55 + i });

    chordsetFocus.focusSingle (5); // the last focused chord is slot 5
    performance.getRecordModeManager().setRecording (true);

    EXPECT_EQ (stockNotes (0), juce::Array<int> ({ 45, 57, 60 }));
    for (int i = 1; i < ChordsetData::numSlots; ++i)
        EXPECT_TRUE (slot (i)->isEmpty()) << i;
    EXPECT_EQ (chordsetFocus.getSelectedSlots(), juce::Array<int> ({ 0 }));

    undoManager->undo();
    EXPECT_EQ (stockNotes (0), juce::Array<int> ({ 40, 52, 55 })) << "one undo step restores the stock";
    EXPECT_EQ (stockNotes (12), juce::Array<int> ({ 52, 64, 67 }));

    performance.getRecordModeManager().setRecording (false);
    EXPECT_EQ (stockNotes (12), juce::Array<int> ({ 52, 64, 67 })) << "turning recording off writes nothing";
}

TEST (PerformanceModeRecommendManager, TurningRecordingOnBeforeAnythingHadTheFocusKeepsSlot0)
{
    // The stock is filled before the step focus exists, so no item has had the focus yet.
    struct Wiring
    {
        std::shared_ptr<juce::UndoManager> undoManager = createInstanceUndoManager();
        SequenceDataFocusManager sequenceFocus { undoManager };
        ChordsetDataFocusManager chordsetFocus { undoManager };
        // Exists only for its initialiser. Members are built in the order they are declared, so
        // the stock is filled after chordsetFocus exists and before stepFocus does; moving this
        // line would change what is tested.
        bool stockFilled = fillStock (*chordsetFocus.getWorkingChordset());
        StepDataFocusManager stepFocus { sequenceFocus, chordsetFocus };
        ChordRecommendModeManager modeManager;
        PerformanceModeRecommendManager performance { modeManager, chordsetFocus, stepFocus };

        static bool fillStock (ChordsetData& stock)
        {
            stock.getChord (0)->setNotes (cMajor);
            stock.getChord (1)->setNotes (cOverE);
            return true;
        }
    } wiring;
    auto& stock = *wiring.chordsetFocus.getWorkingChordset();
    // Confirms the starting condition: there is no focused chord to copy into slot 0.
    ASSERT_EQ (wiring.stepFocus.getCurrentItem(), nullptr);

    wiring.performance.getRecordModeManager().setRecording (true);

    EXPECT_EQ (stock.getChord (0)->getNoteNumbers(), cMajor);
    // The other slots are cleared even though nothing was copied.
    EXPECT_TRUE (stock.getChord (1)->isEmpty());
    EXPECT_EQ (wiring.chordsetFocus.getSelectedSlots(), juce::Array<int> ({ 0 }));
}

TEST_F (PerformanceFixture, TurningRecordingOnTakesTheFocusedStockChordAsItIsNow)
{
    chordsetFocus.focusSingle (4); // focused while empty
    slot (4)->setNotes (cOverE); // then played in on the keyboard
    // Goes to slot 4, which has the focus, and makes the expected chord 28, 48, 52, 55 plus 60.
    // Notes remembered from the moment of focusing would be empty.
    stepFocus.addNoteToFocus (60);

    performance.getRecordModeManager().setRecording (true);

    EXPECT_EQ (stockNotes (0), juce::Array<int> ({ 28, 48, 52, 55, 60 }));
}

TEST_F (PerformanceFixture, TurningRecordingOnTakesAPlayedRecommendationAsItWasPlayed)
{
    startWithCMajor();
    const auto played = paneChord (0, 0);
    const auto playedNotes = played->getNoteNumbers();
    choose (played);

    // The pane's filter switch refills the played chord's slot while it keeps the focus.
    performance.getFilterModeManager (0).setMode (StandardFilterModeManager::voicingFilter);
    // Makes sure the chord object really changed; otherwise the final check could not tell the
    // notes as played from the notes as they are now.
    ASSERT_NE (played->getNoteNumbers(), playedNotes);

    performance.getRecordModeManager().setRecording (true);

    EXPECT_EQ (stockNotes (0), playedNotes);
}

TEST_F (PerformanceFixture, ModeChangeTurnsRecordingOff)
{
    // Recording is switched on first, in the initial mode, so that the mode change is what ends
    // it.
    performance.getRecordModeManager().setRecording (true);
    modeManager.setMode (ChordRecommendModeManager::performanceMode);
    EXPECT_FALSE (performance.getRecordModeManager().isRecording());
}

TEST_F (PerformanceFixture, PaneListenersLastRegisteredFirst)
{
    CallLog order;
    PaneLogger first { order, "A" }, second { order, "B" };
    performance.addListener (&first);
    performance.addListener (&second);

    startWithCMajor();
    // Each pane is announced to both listeners before the next pane follows. The fixture's own
    // logger writes to a different log and does not appear here.
    EXPECT_EQ (order.entries, (Log { "B:pane 0", "A:pane 0", "B:pane 1", "A:pane 1" }));

    // Both loggers are local and end before the fixture, so they must be removed here.
    performance.removeListener (&second);
    performance.removeListener (&first);
}
