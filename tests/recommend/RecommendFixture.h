#pragma once

#include "chords/ChordTable.h"
#include "model/editing/UndoConvention.h"
#include "support/GraphOverOwnLibrary.h"
#include "RecommendTestSupport.h"

#include <gtest/gtest.h>

namespace chord_velvane::test
{

inline juce::Array<int> notesOf (std::initializer_list<int> notes) { return juce::Array<int> (notes); }

/** Note lists of every slot 0 .. count - 1 of a list read through a slot getter. */
template <typename SlotGetter>
juce::Array<juce::Array<int>> shownNoteLists (int count, SlotGetter&& slotAt)
{
    juce::Array<juce::Array<int>> lists;
    for (int i = 0; i < count; ++i)
        lists.add (slotAt (i)->getNoteNumbers());
    return lists;
}

/** One plug-in instance over its own small library, with names for the mode manager and both
    recommendation managers as well. */
struct RecommendFixture : GraphOverOwnLibrary
{
    ChordRecommendModeManager& modeManager = graph.chordRecommendModeManager;
    ChordRecommendFilterManager& standard = graph.chordRecommendFilterManager;
    PerformanceModeRecommendManager& performance = graph.performanceModeRecommendManager;

    ChordsetData& stock() { return *chordsetFocus.getWorkingChordset(); }
    std::shared_ptr<ChordData> slot (int index) { return stock().getChord (index); }

    /** Writes a chord into a stock slot outside any gesture, then forgets the history. */
    void setSlotNotes (int index, juce::Array<int> notes)
    {
        slot (index)->setNotes (notes);
        undoManager->clearUndoHistory();
    }

    /** What the main controller does when a recommendation is played. */
    void choose (const std::shared_ptr<BaseStepData>& chord) { stepFocus.setOverride (chord); }
};

} // namespace chord_velvane::test
