/*
 * Gives the model tests listeners that record callbacks, and a plain note value that can be
 * compared and printed. A step's notes can be read through its wrapper objects or straight from
 * its tree, so that a test can compare the two views.
 */
#pragma once

#include "model/BaseStepData.h"
#include "model/SequenceData.h"

#include <vector>

namespace chord_velvane::test
{

struct StepChangeCounter : BaseStepData::Listener
{
    int count = 0;
    void stepDataChanged (BaseStepData&) override { ++count; }
};

struct PageSizeRecorder : SequenceData::Listener
{
    std::vector<int> sizes;
    void pageSizeChanged (int newSize) override { sizes.push_back (newSize); }
};

struct NoteValues
{
    int noteNumber, velocity, gateLength;
    bool operator== (const NoteValues& o) const
    {
        return noteNumber == o.noteNumber && velocity == o.velocity && gateLength == o.gateLength;
    }
};

// GoogleTest finds this operator by argument-dependent lookup, so it has to stay in the namespace
// of NoteValues for a failure to print the three fields.
inline std::ostream& operator<< (std::ostream& os, const NoteValues& n)
{
    return os << "{" << n.noteNumber << ", " << n.velocity << ", " << n.gateLength << "}";
}

/** The step's notes as plain values, read from the wrappers. */
inline std::vector<NoteValues> notesOf (const BaseStepData& step)
{
    std::vector<NoteValues> values;

    for (const auto& note : step.getNotes())
        values.push_back ({ note->getNoteNumber(), note->getVelocity(), note->getGateLength() });

    return values;
}

/** The step's notes as plain values, read from the tree's children. */
inline std::vector<NoteValues> treeNotesOf (const BaseStepData& step)
{
    std::vector<NoteValues> values;

    for (const auto& child : step.getTree())
        values.push_back ({ (int) child["NoteNumber"], (int) child["Velocity"], (int) child["GateLength"] });

    return values;
}

// Takes vars instead of ints so that a test can store text in a property, such as the velocity
// "abc". The null undo manager keeps these writes out of any history.
inline juce::ValueTree makeNoteTree (const juce::var& noteNumber, const juce::var& velocity, const juce::var& gateLength)
{
    juce::ValueTree note ("NoteData");
    note.setProperty ("NoteNumber", noteNumber, nullptr);
    note.setProperty ("Velocity", velocity, nullptr);
    note.setProperty ("GateLength", gateLength, nullptr);
    return note;
}

} // namespace chord_velvane::test
