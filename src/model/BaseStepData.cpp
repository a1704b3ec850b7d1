/*
 * Keeps a step's notes in two parallel forms, a list of wrappers and the children of a value tree,
 * where the wrapper at an index belongs to the child at that index. Edits check their arguments,
 * change both forms through the private helpers or directly, and then announce the change. Undo
 * and redo alter the tree alone, so the tree callbacks rebuild the wrapper list from it. The
 * display name is cached and dropped whenever the note set changes, except when it is copied along
 * with the notes.
 */
#include "model/BaseStepData.h"

#include "chords/ChordTable.h"
#include "model/EffectiveUndoManager.h"
#include "model/ModelIdentifiers.h"

#include <algorithm>

namespace chord_velvane
{

BaseStepData::BaseStepData (std::shared_ptr<juce::UndoManager> um)
    : tree (ids::baseStepData)
    , undoManager (std::move (um))
    , listeners (std::make_shared<ListenerArray<Listener>>())
{
    tree.addListener (this);
}

BaseStepData::~BaseStepData()
{
    tree.removeListener (this);
}

juce::Array<int> BaseStepData::getNoteNumbers() const
{
    juce::Array<int> numbers;
    numbers.ensureStorageAllocated (static_cast<int> (notes.size()));

    for (const auto& note : notes)
        numbers.add (note->getNoteNumber());

    return numbers;
}

// Returns the position in both the wrapper list and the tree, or -1 when the pitch is absent.
int BaseStepData::indexOfNote (int noteNumber) const
{
    for (size_t i = 0; i < notes.size(); ++i)
        if (notes[i]->getNoteNumber() == noteNumber)
            return static_cast<int> (i);

    return -1;
}

// Puts the note before the first higher one: adding 62 to 60, 64, 67 gives index 1. Callers must
// already have ruled out a duplicate pitch and a full step.
void BaseStepData::insertInAscendingPosition (int noteNumber, int velocity, int gateLength)
{
    auto note = std::make_shared<NoteData> (undoManager, noteNumber, velocity, gateLength);
    auto position = std::find_if (notes.begin(), notes.end(),
                                  [noteNumber] (const auto& n)
                                  { return n->getNoteNumber() > noteNumber; });
    // The index is taken before the insertion, which invalidates the iterator.
    const auto index = static_cast<int> (std::distance (notes.begin(), position));

    notes.insert (position, note);
    tree.addChild (note->getTree(), index, effectiveUndoManager (undoManager));
}

// Does no sorting and checks no limit, so the order and number of notes are up to the caller.
void BaseStepData::appendNote (int noteNumber, int velocity, int gateLength)
{
    auto note = std::make_shared<NoteData> (undoManager, noteNumber, velocity, gateLength);
    notes.push_back (note);
    tree.appendChild (note->getTree(), effectiveUndoManager (undoManager));
}

// Announces nothing; callers do so once the new notes are in place.
void BaseStepData::removeAllNotes()
{
    notes.clear();
    tree.removeAllChildren (effectiveUndoManager (undoManager));
}

void BaseStepData::noteSetChanged()
{
    // Cleared before the listeners run, so that one asking for the name gets the new one.
    cachedName.clear();
    notifyListeners();
}

void BaseStepData::notifyListeners()
{
    // The list is held by a local reference so that a listener may destroy this step.
    auto listenersToCall = listeners;
    listenersToCall->call ([this] (Listener& l)
                           { l.stepDataChanged (*this); });
}

void BaseStepData::toggleNote (int noteNumber, int velocity, int gateLength)
{
    if (!isWithin (noteNumber, NoteData::maxNoteNumber) || !isWithin (velocity, NoteData::maxVelocity) || !isWithin (gateLength, NoteData::maxGateLength))
        return;

    // Removal comes before the limit check, so a full step can still lose a note.
    if (const auto index = indexOfNote (noteNumber); index >= 0)
    {
        notes.erase (notes.begin() + index);
        tree.removeChild (index, effectiveUndoManager (undoManager));
        noteSetChanged();
        return;
    }

    if (notes.size() >= maxNotes)
        return;

    // A chord keeps one velocity and gate length: new notes follow the lowest note's.
    if (!notes.empty())
    {
        velocity = notes.front()->getVelocity();
        gateLength = notes.front()->getGateLength();
    }

    insertInAscendingPosition (noteNumber, velocity, gateLength);
    noteSetChanged();
}

void BaseStepData::addOrUpdateNote (int noteNumber, int velocity, int gateLength)
{
    if (!isWithin (noteNumber, NoteData::maxNoteNumber) || !isWithin (velocity, NoteData::maxVelocity) || !isWithin (gateLength, NoteData::maxGateLength))
        return;

    if (const auto index = indexOfNote (noteNumber); index >= 0)
    {
        // The local reference keeps the note alive through both setters, even if a reaction to the
        // first removes it from the step. The pitches stay the same, so the cached name remains
        // valid.
        const auto note = notes[static_cast<size_t> (index)];
        note->setVelocity (velocity);
        note->setGateLength (gateLength);
        return;
    }

    if (notes.size() >= maxNotes)
        return;

    insertInAscendingPosition (noteNumber, velocity, gateLength);
    noteSetChanged();
}

void BaseStepData::removeNote (int noteNumber)
{
    if (!isWithin (noteNumber, NoteData::maxNoteNumber))
        return;

    const auto index = indexOfNote (noteNumber);

    if (index < 0)
        return;

    notes.erase (notes.begin() + index);
    tree.removeChild (index, effectiveUndoManager (undoManager));
    noteSetChanged();
}

void BaseStepData::setNotes (juce::Array<int> noteNumbers)
{
    // Listeners are called here with the step empty and again below with the new notes. The array
    // was passed by value, so sorting it leaves the caller's order alone.
    clear();
    noteNumbers.sort();

    for (const auto noteNumber : noteNumbers)
        if (isWithin (noteNumber, NoteData::maxNoteNumber))
            appendNote (noteNumber, NoteData::defaultVelocity, NoteData::defaultGateLength);

    noteSetChanged();
}

void BaseStepData::clear()
{
    removeAllNotes();
    noteSetChanged();
}

// True for an empty step. With notes 60 and 67, a delta of 60 is accepted (127 at the top) and 61
// is refused (128).
bool BaseStepData::canTranspose (int delta) const
{
    return std::all_of (notes.begin(), notes.end(), [delta] (const auto& note)
                        {
        // Widened to 64 bits so that an extreme delta cannot overflow the sum.
        const auto moved = static_cast<juce::int64> (note->getNoteNumber()) + delta;
        return moved >= 0 && moved <= NoteData::maxNoteNumber; });
}

void BaseStepData::transpose (int delta)
{
    // All or nothing: if one note would leave the range, none moves.
    if (!canTranspose (delta))
        return;

    struct Former
    {
        int noteNumber, velocity, gateLength;
    };
    // The values are saved first because removing the notes discards their wrappers. Each note
    // keeps its own velocity and gate length.
    std::vector<Former> former;

    for (const auto& note : notes)
        former.push_back ({ note->getNoteNumber(), note->getVelocity(), note->getGateLength() });

    removeAllNotes();

    for (const auto& note : former)
    {
        insertInAscendingPosition (note.noteNumber + delta, note.velocity, note.gateLength);
        noteSetChanged();
    }

    noteSetChanged();
}

void BaseStepData::copyFrom (const BaseStepData& other)
{
    // Without this check, copying a step onto itself would remove the notes before they were read.
    if (&other == this)
        return;

    removeAllNotes();

    for (const auto& note : other.notes)
        appendNote (note->getNoteNumber(), note->getVelocity(), note->getGateLength());

    // Equal notes have equal names, so a name already worked out is reused. Calling noteSetChanged
    // here would clear it again.
    cachedName = other.cachedName;
    notifyListeners();
}

void BaseStepData::loadFrom (const juce::ValueTree& stored)
{
    if (!stored.hasType (ids::baseStepData))
        return;

    // Only the first six stored children count; invalid notes among them are dropped.
    const auto considered = std::min (stored.getNumChildren(), maxNotes);
    // Collected before the current notes are removed; the handles keep the children alive even if
    // the stored tree is this step's own.
    std::vector<juce::ValueTree> valid;

    for (int i = 0; i < considered; ++i)
        if (const auto child = stored.getChild (i); NoteData::isValidNoteTree (child))
            valid.push_back (child);

    removeAllNotes();

    for (const auto& child : valid)
        appendNote (static_cast<int> (child[ids::noteNumber]),
                    static_cast<int> (child[ids::velocity]),
                    static_cast<int> (child[ids::gateLength]));

    noteSetChanged();
}

juce::String BaseStepData::getName() const
{
    // An empty cache means the name is not worked out yet, so a name that is itself empty is
    // looked up on each call.
    if (cachedName.isEmpty())
        cachedName = chordNameForNotes (getNoteNumbers());

    return cachedName;
}

std::shared_ptr<BaseStepData> BaseStepData::clone() const
{
    // The copy gets its own tree and no listeners of the original.
    auto copy = std::make_shared<BaseStepData> (nullptr);
    copy->copyFrom (*this);
    return copy;
}

void BaseStepData::addListener (Listener* listener)
{
    if (listener != nullptr)
        listeners->add (listener);
}

void BaseStepData::removeListener (Listener* listener)
{
    if (listener != nullptr)
        listeners->remove (listener);
}

// Tree listeners also hear about changes deeper down, so the parent is compared with this step's
// own tree.
void BaseStepData::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree&)
{
    // Our own operations keep wrappers and tree in step; only undo and redo change the tree
    // behind our back.
    if (parent == tree && isPerformingUndoRedo (undoManager))
        rebuildFromTree();
}

void BaseStepData::valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree&, int)
{
    if (parent == tree && isPerformingUndoRedo (undoManager))
        rebuildFromTree();
}

// Matches wrappers to children from left to right, reusing existing wrappers so that references
// held elsewhere stay attached to their notes. If wrappers A, B, C meet a tree holding B, C, then
// B moves to the front, C moves behind it, and the leftover A is cut off at the end.
void BaseStepData::rebuildFromTree()
{
    const auto numChildren = tree.getNumChildren();

    for (int i = 0; i < numChildren; ++i)
    {
        const auto child = tree.getChild (i);
        const auto position = static_cast<size_t> (i);
        // Positions before i are already matched, so the search starts at i.
        auto existing = std::find_if (notes.begin() + static_cast<std::ptrdiff_t> (std::min (position, notes.size())),
                                      notes.end(),
                                      [&child] (const auto& note)
                                      { return note->getTree() == child; });

        if (existing == notes.end())
        {
            // This child has no wrapper, as when undo brings back a removed note, so one is made
            // around the existing tree.
            notes.insert (notes.begin() + static_cast<std::ptrdiff_t> (std::min (position, notes.size())),
                          std::make_shared<NoteData> (undoManager, child));
        }
        else if (existing != notes.begin() + static_cast<std::ptrdiff_t> (position))
        {
            // Held locally so that erasing the list's entry does not destroy the wrapper before it
            // is inserted again.
            auto wrapper = *existing;
            notes.erase (existing);
            notes.insert (notes.begin() + static_cast<std::ptrdiff_t> (position), wrapper);
        }
    }

    // Every child now has its wrapper in front, so whatever lies beyond belongs to removed
    // children.
    if (notes.size() > static_cast<size_t> (numChildren))
        notes.resize (static_cast<size_t> (numChildren));

    noteSetChanged();
}

} // namespace chord_velvane
