/*
 * Builds a chordset by walking from chord to chord through the table, then copies it over the
 * focused one. The walk works on a detached chordset, so only the final copy touches the user's
 * data.
 */
#include "recommend/ChordsetRandomizer.h"

#include "chords/ChordTable.h"
#include "model/editing/ChordsetDataFocusManager.h"
#include "model/editing/UndoConvention.h"

namespace chord_velvane
{

namespace
{
    constexpr const char* randomizeTransactionName = "ButtonsGroup: Randomize Chordset";

    void setSlotNotes (ChordsetData& chordset, int slot, const ChordProgressionV4& record)
    {
        chordset.getChord (slot)->setNotes (chordNotesOf (record));
    }
}

std::shared_ptr<ChordsetData> randomizeChordset()
{
    juce::Random random; // seeds itself from the clock and a process-wide running seed
    return randomizeChordset (random);
}

std::shared_ptr<ChordsetData> randomizeChordset (juce::Random& random)
{
    auto chordset = std::make_shared<ChordsetData> (nullptr);

    const auto* record = &getChordProgressionAt (random.nextInt (getNumChordProgressions()));
    setSlotNotes (*chordset, 0, *record);

    for (int slot = 1; slot < ChordsetData::numSlots; ++slot)
    {
        // Checked before drawing because nextInt needs a positive limit. With 2 follow-ups it
        // yields 0 or 1.
        const int numFollowUps = record->nextCount;

        if (numFollowUps == 0)
            break;

        record = &findChord (getNextChordId (*record, random.nextInt (numFollowUps)));
        setSlotNotes (*chordset, slot, *record);
    }

    return chordset;
}

void randomizeFocusedChordset (ChordsetDataFocusManager& chordsetFocus)
{
    // Opened before the copy and alive until the function returns, so the whole replacement falls
    // inside one gesture.
    const ScopedUndoGesture gesture (chordsetFocus.getUndoManager().get(), randomizeTransactionName);
    chordsetFocus.getWorkingChordset()->copyFrom (*randomizeChordset());
}

} // namespace chord_velvane
