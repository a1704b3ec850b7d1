#pragma once

#include "common/ListenerArray.h"

#include <juce_data_structures/juce_data_structures.h>

#include <memory>

namespace chord_velvane
{

/** One note of a step or chord: note number, velocity and gate length (in sequencer steps),
    kept as the properties of a "NoteData" value tree. */
class NoteData
{
public:
    static constexpr int maxNoteNumber = 127;
    static constexpr int maxVelocity = 127;
    static constexpr int maxGateLength = 63;
    static constexpr int defaultNoteNumber = 60;
    static constexpr int defaultVelocity = 100;
    static constexpr int defaultGateLength = 4;

    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void velocityChanged() {}
        virtual void gateLengthChanged() {}
    };

    /** Out-of-range values are replaced by the defaults (note 60, velocity 100, gate 4). */
    NoteData (std::shared_ptr<juce::UndoManager> undoManager, int noteNumber, int velocity, int gateLength);

    /** A note with velocity 100 and gate length 4. */
    NoteData (std::shared_ptr<juce::UndoManager> undoManager, int noteNumber);

    /** Wraps an existing "NoteData" tree without changing it. */
    NoteData (std::shared_ptr<juce::UndoManager> undoManager, const juce::ValueTree& existingTree);

    int getNoteNumber() const;
    int getVelocity() const;
    int getGateLength() const;

    /** Ignored when out of range or unchanged; otherwise recorded and announced. */
    void setVelocity (int newVelocity);
    void setGateLength (int newGateLength);

    static bool isValidNoteTree (const juce::ValueTree& tree);

    juce::ValueTree getTree() const { return tree; }

    void addListener (Listener* listener);
    void removeListener (Listener* listener);

private:
    juce::ValueTree tree;
    std::shared_ptr<juce::UndoManager> undoManager;
    ListenerArray<Listener> listeners;

    JUCE_DECLARE_NON_COPYABLE (NoteData)
};

} // namespace chord_velvane
