/*
 * Checks the slot list behind the recommendation buttons and the recording switch. Storing chords
 * refills existing slots in place and empties those left over, so the list tracks a count of
 * recommendations apart from its number of slots, and a button bound to a slot stays valid through
 * rebuilds. The recording switch follows the mode manager: a mode change turns it off and tells
 * the listeners, the last one added first.
 */
#include "recommend/RecommendationList.h"
#include "recommend/RecordModeManager.h"
#include "RecommendTestSupport.h"

#include <gtest/gtest.h>

using namespace chord_velvane;
using chord_velvane::test::CallLog;
using Log = std::vector<std::string>;

namespace
{

juce::Array<juce::Array<int>> noteLists (std::initializer_list<std::initializer_list<int>> lists)
{
    juce::Array<juce::Array<int>> result;
    for (auto list : lists)
        result.add (juce::Array<int> (list));
    return result;
}

struct SlotChangeCounter : BaseStepData::Listener
{
    int changes = 0;
    void stepDataChanged (BaseStepData&) override { ++changes; }
};

} // namespace

TEST (RecommendationList, StoresSortedNotesWithDefaultVelocityAndGateLength)
{
    RecommendationList list;
    // The first chord is given out of order so that sorting shows: 67, 60, 64 must come back as
    // 60, 64, 67.
    list.store (noteLists ({ { 67, 60, 64 }, { 62, 65, 69, 72 } }));

    ASSERT_EQ (list.getCount(), 2);
    EXPECT_EQ (list.getSlot (0)->getNoteNumbers(), juce::Array<int> ({ 60, 64, 67 }));
    EXPECT_EQ (list.getSlot (1)->getNoteNumbers(), juce::Array<int> ({ 62, 65, 69, 72 }));

    for (const auto& note : list.getSlot (0)->getNotes())
    {
        EXPECT_EQ (note->getVelocity(), 100);
        EXPECT_EQ (note->getGateLength(), 4);
    }
}

TEST (RecommendationList, ReusesSlotsAndNeverShrinks)
{
    RecommendationList list;
    list.store (noteLists ({ { 60, 64, 67 }, { 62, 65, 69 }, { 64, 67, 71 } }));
    const auto firstSlot = list.getSlot (0);
    const auto thirdSlot = list.getSlot (2);

    SlotChangeCounter thirdSlotWatcher;
    thirdSlot->addListener (&thirdSlotWatcher);

    // One chord after three refills slot 0 and empties slots 1 and 2, so the count drops to 1
    // while three slots remain.
    list.store (noteLists ({ { 65, 69, 72 } }));

    EXPECT_EQ (list.getCount(), 1);
    EXPECT_EQ (list.getNumSlots(), 3) << "slots are kept for the buttons bound to them";
    EXPECT_EQ (list.getSlot (0), firstSlot) << "a slot keeps its identity across rebuilds";
    EXPECT_EQ (list.getSlot (2), thirdSlot);
    EXPECT_EQ (firstSlot->getNoteNumbers(), juce::Array<int> ({ 65, 69, 72 }));
    EXPECT_TRUE (thirdSlot->isEmpty());
    EXPECT_GT (thirdSlotWatcher.changes, 0) << "a button on an emptied slot must hear about it";

    thirdSlot->removeListener (&thirdSlotWatcher);
}

TEST (RecommendationList, GetSlotExtendsWithEmptyChordsAndRejectsNegativeIndex)
{
    RecommendationList list;
    list.store (noteLists ({ { 60, 64, 67 } }));

    // Asking for index 40 grows the list from 1 slot to 41, and the new slots do not count as
    // recommendations.
    const auto far = list.getSlot (40);
    ASSERT_NE (far, nullptr);
    EXPECT_EQ (list.getNumSlots(), 41);
    EXPECT_EQ (list.getCount(), 1) << "extending adds empty slots, not recommendations";
    for (int i = 1; i <= 40; ++i)
        EXPECT_TRUE (list.getSlot (i)->isEmpty()) << i;

    EXPECT_EQ (list.getSlot (-1), nullptr);
    // An empty slot added by growing belongs to the list as well, and a null pointer never does.
    EXPECT_TRUE (list.holdsChord (far.get()));
    EXPECT_FALSE (list.holdsChord (nullptr));
}

TEST (RecommendationList, CopyFromTakesNotesVelocitiesAndCount)
{
    RecommendationList source, target;
    source.store (noteLists ({ { 60, 64, 67 }, { 62, 65, 69 } }));
    // A value other than the default 100 tells a full copy of the notes from a new store of their
    // numbers.
    source.getSlot (1)->getNotes()[0]->setVelocity (55);
    // The target starts with one chord more than the source, so the copy also has to empty slot 2.
    target.store (noteLists ({ { 50, 54, 57 }, { 51, 55, 58 }, { 52, 56, 59 } }));

    target.copyFrom (source);

    EXPECT_EQ (target.getCount(), 2);
    EXPECT_EQ (target.getSlot (1)->getNoteNumbers(), juce::Array<int> ({ 62, 65, 69 }));
    EXPECT_EQ (target.getSlot (1)->getNotes()[0]->getVelocity(), 55);
    EXPECT_TRUE (target.getSlot (2)->isEmpty());
    EXPECT_NE (target.getSlot (0), source.getSlot (0)) << "copies, not shared chords";

    target.clear();
    EXPECT_EQ (target.getCount(), 0);
    EXPECT_TRUE (target.getSlot (0)->isEmpty());
}

//==============================================================================
namespace
{
// Two loggers share one log, which makes the notification order visible: "B:on" comes before
// "A:on".
struct RecordLogger : RecordModeManager::Listener
{
    RecordLogger (CallLog& l, std::string n)
        : log (l)
        , name (std::move (n))
    {
    }
    void recordModeChanged (bool on) override { log.add (name + (on ? ":on" : ":off")); }
    CallLog& log;
    std::string name;
};
} // namespace

TEST (RecordModeManager, EveryModeChangeTurnsRecordingOffAndSaysSo)
{
    ChordRecommendModeManager modes;
    RecordModeManager record { modes };
    CallLog log;
    RecordLogger first { log, "A" }, second { log, "B" };
    record.addListener (&first);
    record.addListener (&second);

    record.setRecording (true);
    record.setRecording (true);
    EXPECT_EQ (log.entries, (Log { "B:on", "A:on" })) << "switching on twice notifies once";

    log.clear();
    // This really changes the state, so "off" is announced because recording was on.
    modes.setMode (2);
    EXPECT_FALSE (record.isRecording());
    EXPECT_EQ (log.entries, (Log { "B:off", "A:off" }));

    log.clear();
    modes.setMode (1);
    EXPECT_EQ (log.entries, (Log { "B:off", "A:off" })) << "announced on every mode change, even when already off";

    log.clear();
    // Recording is off and mode 1 is already set, so neither call changes anything. The repeated
    // mode is what makes this silent, as a real mode change would announce "off" again.
    record.setRecording (false);
    modes.setMode (1);
    EXPECT_TRUE (log.entries.empty()) << "no change, no notification";
}
