/*
 * Drives the standard recommendation list through the focused chordset slot, the filter mode and
 * the recommend mode, and compares what it shows with the lists from nextChordNoteLists or
 * voicingChordNoteLists. StandardListFixture keeps a logger registered on the list for the whole
 * test. Preparing slots can itself cause calls, so tests clear the log just before the step whose
 * notifications they check.
 */
#include "RecommendFixture.h"

using namespace chord_velvane;
using namespace chord_velvane::test;

namespace
{

const juce::Array<int> cMajor { 48, 52, 55 }; // "C[4]"
// The lowest note makes this a slash chord: 28 mod 12 = 4, an E below the C triad.
const juce::Array<int> cOverE { 28, 48, 52, 55 }; // "C/E[1]"

struct RecommendationsLogger : ChordRecommendFilterManager::Listener
{
    RecommendationsLogger (CallLog& l, std::string n)
        : log (l)
        , name (std::move (n))
    {
    }
    void recommendationsChanged() override { log.add (name + ":changed"); }
    CallLog& log;
    std::string name;
};

struct FilterModeLogger : StandardFilterModeManager::Listener
{
    explicit FilterModeLogger (CallLog& l)
        : log (l)
    {
    }
    void filterModeChanged (StandardFilterModeManager& m) override { log.add ("filter " + std::to_string (m.getMode())); }
    CallLog& log;
};

/** The first table chord of a category, as notes. */
juce::Array<int> firstTableChordOf (int category)
{
    for (int i = 0; i < getNumChordProgressions(); ++i)
        if (getChordProgressionAt (i).category == category)
            return chordNotesOf (getChordProgressionAt (i));
    // Empty means no record has this category; the caller asserts on that before using the notes.
    return {};
}

// The fixture base is constructed before log and logger and destroyed after them, so the list
// exists for as long as the logger does.
struct StandardListFixture : RecommendFixture
    , ::testing::Test
{
    CallLog log;
    RecommendationsLogger logger { log, "L" };

    StandardListFixture() { standard.addListener (&logger); }
    // Needed because logger dies before the base that owns the list; without it the list would
    // keep a pointer to a destroyed listener.
    ~StandardListFixture() override { standard.removeListener (&logger); }

    juce::Array<juce::Array<int>> shown()
    {
        return shownNoteLists (standard.getNumRecommendations(), [this] (int i)
                               { return standard.getRecommendedChord (i); });
    }
};

} // namespace

TEST_F (StandardListFixture, FollowsTheSelectedStockChordAndItsNotes)
{
    setSlotNotes (3, cMajor);
    log.clear();

    chordsetFocus.focusSingle (3);
    EXPECT_EQ (shown(), nextChordNoteLists (cMajor));
    EXPECT_EQ (standard.getNumRecommendations(), 21);
    EXPECT_EQ (log.entries, (Log { "L:changed" }));

    log.clear();
    // Two notes are too few for a recommendation, so an edit of the focused slot alone, without a
    // new focus call, has to empty the list.
    slot (3)->setNotes ({ 48, 55 }); // fewer than three notes
    EXPECT_EQ (standard.getNumRecommendations(), 0);
    // The count alone is not enough: the 21 chord objects filled earlier can still be reached by
    // index and must not keep their old notes.
    for (int i = 0; i < 21; ++i)
        EXPECT_TRUE (standard.getRecommendedChord (i)->isEmpty()) << "slot " << i << " must be emptied";
    ASSERT_FALSE (log.entries.empty()) << "listeners told about the emptied list";
}

TEST_F (StandardListFixture, FilterModeSwitchesBetweenFollowUpsAndVoicings)
{
    setSlotNotes (0, cOverE);
    chordsetFocus.focusSingle (0);
    EXPECT_EQ (standard.getNumRecommendations(), 6);

    log.clear();
    standard.getFilterModeManager().setMode (StandardFilterModeManager::voicingFilter);
    EXPECT_EQ (shown(), voicingChordNoteLists (cOverE)) << "the E major root voicings";
    EXPECT_EQ (log.entries, (Log { "L:changed" }));

    // An unknown mode is accepted and yields an empty list; it does not fall back to the
    // follow-ups.
    standard.getFilterModeManager().setMode (5); // unknown filter: no candidates
    EXPECT_EQ (standard.getNumRecommendations(), 0);
}

TEST_F (StandardListFixture, FlatFifthChordHasNoVoicings)
{
    const auto flatFifth = firstTableChordOf (eF05);
    ASSERT_FALSE (flatFifth.isEmpty());
    setSlotNotes (0, flatFifth);
    // Set before the focus, so the zero below is about voicings and not follow-ups.
    standard.getFilterModeManager().setMode (StandardFilterModeManager::voicingFilter);
    chordsetFocus.focusSingle (0);

    EXPECT_EQ (standard.getNumRecommendations(), 0);
}

TEST_F (StandardListFixture, OnlyTheFirstSelectedSlotCountsAndOtherSlotsAreIgnored)
{
    setSlotNotes (2, cMajor);
    setSlotNotes (5, cOverE);
    chordsetFocus.focusSingle (2);
    // Slot 5 joins the selection with a different chord, yet the list must still be built from
    // slot 2.
    chordsetFocus.addToFocus (5);
    EXPECT_EQ (shown(), nextChordNoteLists (cMajor));

    log.clear();
    slot (7)->setNotes (cOverE); // not selected
    EXPECT_TRUE (log.entries.empty());
    EXPECT_EQ (shown(), nextChordNoteLists (cMajor));
}

TEST_F (StandardListFixture, PlayingARecommendationOrFocusingAStepLeavesTheListAlone)
{
    setSlotNotes (0, cMajor);
    chordsetFocus.focusSingle (0);
    // A copy of the note lists, so later changes to the chord objects cannot alter it.
    const auto before = shown();
    log.clear();

    choose (standard.getRecommendedChord (1));
    sequenceFocus.focusSingle (5);

    EXPECT_TRUE (log.entries.empty());
    EXPECT_EQ (shown(), before);
}

TEST_F (StandardListFixture, PerformanceModeFreezesTheListAndStandardRebuildsItWithVelvane)
{
    setSlotNotes (0, cOverE);
    chordsetFocus.focusSingle (0);
    standard.getFilterModeManager().setMode (StandardFilterModeManager::voicingFilter);
    const auto voicings = shown();

    modeManager.setMode (ChordRecommendModeManager::performanceMode);
    // Both triggers that normally rebuild the list, a note edit and a focus call, are fired here;
    // neither may get through in this mode.
    setSlotNotes (0, cMajor);
    chordsetFocus.focusSingle (0);
    EXPECT_EQ (shown(), voicings) << "left untouched while Performance mode is selected";

    CallLog filterLog;
    FilterModeLogger filterLogger { filterLog };
    standard.getFilterModeManager().addListener (&filterLogger);
    log.clear();

    // Going back resets the filter to mode 0 and rebuilds from the chord now in slot 0, not the
    // one shown before the freeze. Filter and mode both change, yet the list's listeners get a
    // single call.
    modeManager.setMode (ChordRecommendModeManager::standardMode);

    EXPECT_EQ (standard.getFilterModeManager().getMode(), StandardFilterModeManager::velvaneFilter);
    EXPECT_EQ (filterLog.entries, (Log { "filter 0" }));
    EXPECT_EQ (shown(), nextChordNoteLists (cMajor));
    EXPECT_EQ (log.entries, (Log { "L:changed" })) << "rebuilt and announced once";

    // filterLogger is local and the list outlives it, so it has to be unregistered here.
    standard.getFilterModeManager().removeListener (&filterLogger);
}

TEST_F (StandardListFixture, SlotsKeepTheirIdentityAndExtendOnDemand)
{
    setSlotNotes (0, cMajor);
    chordsetFocus.focusSingle (0);
    const auto firstSlot = standard.getRecommendedChord (0);

    setSlotNotes (0, cOverE);
    // The same object is refilled with the new notes, so code holding a recommended chord keeps a
    // valid one across rebuilds.
    EXPECT_EQ (standard.getRecommendedChord (0), firstSlot);
    EXPECT_EQ (firstSlot->getNoteNumbers(), nextChordNoteLists (cOverE)[0]);

    // Index 40 lies far beyond the six recommendations: the request creates an empty chord but
    // must not raise the count.
    const auto far = standard.getRecommendedChord (40);
    ASSERT_NE (far, nullptr);
    EXPECT_TRUE (far->isEmpty());
    EXPECT_EQ (standard.getNumRecommendations(), 6);
}

TEST_F (StandardListFixture, ListenersLastRegisteredFirstAndUnregisteredOnDestruction)
{
    RecommendationsLogger second { log, "M" };
    standard.addListener (&second);
    setSlotNotes (0, cMajor);
    log.clear();

    chordsetFocus.focusSingle (0);
    EXPECT_EQ (log.entries, (Log { "M:changed", "L:changed" }));
    standard.removeListener (&second);

    // A manager that goes away must not stay registered with the mode and focus it watched. It
    // lives on the heap, so a listener left behind is called on freed memory by the changes
    // below, which AddressSanitizer reports as a failure.
    auto shortLived = std::make_unique<ChordRecommendFilterManager> (modeManager, sequenceFocus, chordsetFocus);
    shortLived.reset();

    slot (0)->setNotes (cOverE);
    chordsetFocus.focusSingle (0);
    modeManager.setMode (ChordRecommendModeManager::performanceMode);
    modeManager.setMode (ChordRecommendModeManager::standardMode);
}
