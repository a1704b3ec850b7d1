#pragma once

#include "model/ChordData.h"

#include <array>

namespace chord_velvane
{

/** A chordset: a named row of thirteen chord slots. Its "ChordsetData" tree holds "Name" and
    "Creation" (milliseconds since 1970) and the slot trees as children. Name and creation time
    are plain values, not undoable; the slots' notes are. */
class ChordsetData
{
public:
    static constexpr int numSlots = 13;

    static juce::String getDefaultName() { return "New Chordset"; }

    explicit ChordsetData (std::shared_ptr<juce::UndoManager> undoManager);

    juce::String getName() const;
    void setName (const juce::String& newName);

    juce::int64 getCreation() const;
    void setCreation (juce::int64 millisecondsSince1970);

    /** The slot at 0..12, or null outside that range. */
    std::shared_ptr<ChordData> getChord (int slotIndex) const;

    juce::ValueTree getTree() const { return tree; }

    /** Takes name, creation time and the notes of every slot of the other. */
    void copyFrom (const ChordsetData& other);

    /** Loads a stored tree that passes isValidChordsetTree (others are ignored): name, creation
        time and child j into slot j; slots without a stored child keep their notes. */
    void loadFrom (const juce::ValueTree& stored);

    /** Type "ChordsetData", at most 13 children, all of type "BaseStepData". */
    static bool isValidChordsetTree (const juce::ValueTree& stored);

private:
    juce::ValueTree tree;
    std::shared_ptr<juce::UndoManager> undoManager;
    std::array<std::shared_ptr<ChordData>, numSlots> chords;

    JUCE_DECLARE_NON_COPYABLE (ChordsetData)
};

} // namespace chord_velvane
