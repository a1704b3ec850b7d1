/*
 * Gives typed access to the three properties of a note tree, which hold the values themselves; the
 * object keeps no second copy. A setter filters out bad or unchanged values, writes the tree with
 * the effective undo manager and then calls the listeners. Property changes made directly on the
 * tree do not pass through the setters and so do not reach these listeners.
 */
#include "model/NoteData.h"

#include "model/EffectiveUndoManager.h"
#include "model/ModelIdentifiers.h"

namespace chord_velvane
{

// Each value is checked on its own: note 200 with velocity 90 gives note 60 and keeps velocity 90.
NoteData::NoteData (std::shared_ptr<juce::UndoManager> um, int noteNumber, int velocity, int gateLength)
    : tree (ids::noteData)
    , undoManager (std::move (um))
{
    // A fresh tree belongs to nobody yet: filling it is not an undoable change.
    tree.setProperty (ids::noteNumber, isWithin (noteNumber, maxNoteNumber) ? noteNumber : defaultNoteNumber, nullptr);
    tree.setProperty (ids::velocity, isWithin (velocity, maxVelocity) ? velocity : defaultVelocity, nullptr);
    tree.setProperty (ids::gateLength, isWithin (gateLength, maxGateLength) ? gateLength : defaultGateLength, nullptr);
}

NoteData::NoteData (std::shared_ptr<juce::UndoManager> um, int noteNumber)
    : NoteData (std::move (um), noteNumber, defaultVelocity, defaultGateLength)
{
}

// A ValueTree is a reference to shared data, so later changes show in every holder of
// existingTree. The contents are not checked here; isValidNoteTree does that test.
NoteData::NoteData (std::shared_ptr<juce::UndoManager> um, const juce::ValueTree& existingTree)
    : tree (existingTree)
    , undoManager (std::move (um))
{
}

int NoteData::getNoteNumber() const { return static_cast<int> (tree[ids::noteNumber]); }
int NoteData::getVelocity() const { return static_cast<int> (tree[ids::velocity]); }
int NoteData::getGateLength() const { return static_cast<int> (tree[ids::gateLength]); }

void NoteData::setVelocity (int newVelocity)
{
    // Returning early for an equal value avoids an empty undo step and a needless callback.
    if (!isWithin (newVelocity, maxVelocity) || newVelocity == getVelocity())
        return;

    tree.setProperty (ids::velocity, newVelocity, effectiveUndoManager (undoManager));
    // Called after the write, so a listener that reads getVelocity gets the new value.
    listeners.call ([] (Listener& l)
                    { l.velocityChanged(); });
}

void NoteData::setGateLength (int newGateLength)
{
    if (!isWithin (newGateLength, maxGateLength) || newGateLength == getGateLength())
        return;

    tree.setProperty (ids::gateLength, newGateLength, effectiveUndoManager (undoManager));
    listeners.call ([] (Listener& l)
                    { l.gateLengthChanged(); });
}

bool NoteData::isValidNoteTree (const juce::ValueTree& candidate)
{
    // Presence is tested as well as range, because a missing property converts to 0 and would pass
    // the range checks.
    return candidate.hasType (ids::noteData) && candidate.hasProperty (ids::noteNumber) && candidate.hasProperty (ids::velocity) && candidate.hasProperty (ids::gateLength) && isWithin (static_cast<int> (candidate[ids::noteNumber]), maxNoteNumber) && isWithin (static_cast<int> (candidate[ids::velocity]), maxVelocity) && isWithin (static_cast<int> (candidate[ids::gateLength]), maxGateLength);
}

void NoteData::addListener (Listener* listener)
{
    if (listener != nullptr)
        listeners.add (listener);
}

void NoteData::removeListener (Listener* listener)
{
    if (listener != nullptr)
        listeners.remove (listener);
}

} // namespace chord_velvane
