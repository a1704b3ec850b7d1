#pragma once

#include "common/ListenerArray.h"
#include "model/NoteData.h"

#include <juce_data_structures/juce_data_structures.h>

#include <memory>
#include <vector>

namespace chord_velvane
{

/** A set of up to six notes that sound together, kept ascending by note number: a sequencer
    step, a chord-stock slot or a recommended chord. The notes live as "NoteData" children of a
    "BaseStepData" value tree, with one NoteData wrapper per child kept beside it.

    All operations run on the message thread. Every change of the note set clears the cached
    display name and calls stepDataChanged on the listeners, the most recently added first. */
class BaseStepData : public juce::ValueTree::Listener
{
public:
    static constexpr int maxNotes = 6;

    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void stepDataChanged (BaseStepData&) {}
    };

    explicit BaseStepData (std::shared_ptr<juce::UndoManager> undoManager);
    ~BaseStepData() override;

    std::vector<std::shared_ptr<NoteData>> getNotes() const { return notes; }
    juce::Array<int> getNoteNumbers() const;
    int getNumNotes() const noexcept { return static_cast<int> (notes.size()); }
    bool isEmpty() const noexcept { return notes.empty(); }
    juce::ValueTree getTree() const { return tree; }

    /** Removes the note if present, else adds it in ascending position (taking the velocity and
        gate length of the lowest note when the step already holds notes). Nothing happens with
        six notes present or any argument out of range. */
    void toggleNote (int noteNumber, int velocity, int gateLength);

    /** Updates velocity and gate length of a present note (announced by the note only), else
        inserts the note in ascending position unless six notes are present. */
    void addOrUpdateNote (int noteNumber, int velocity, int gateLength);

    void removeNote (int noteNumber);

    /** Clears the step, then appends the given note numbers ascending with velocity 100 and
        gate length 4; values outside 0..127 are skipped. Callers pass at most six distinct notes. */
    void setNotes (juce::Array<int> noteNumbers);

    /** Removes every note; announced even when the step was already empty. */
    void clear();

    bool canTranspose (int delta) const;
    void transpose (int delta);

    /** Replaces the notes by copies of the other step's notes. Indices are not copied. */
    void copyFrom (const BaseStepData& other);

    /** Fills the step from a stored "BaseStepData" tree: the first six children are considered,
        invalid notes are dropped, a tree of another type is ignored. */
    void loadFrom (const juce::ValueTree& stored);

    /** "", "Single Note", "Interval" or the chord's name from the chord table; cached. */
    juce::String getName() const;

    /** A detached snapshot of the same dynamic class, without undo manager. */
    virtual std::shared_ptr<BaseStepData> clone() const;

    void addListener (Listener* listener);
    void removeListener (Listener* listener);

    // juce::ValueTree::Listener
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override {}
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int index) override;
    void valueTreeChildOrderChanged (juce::ValueTree&, int, int) override {}
    void valueTreeParentChanged (juce::ValueTree&) override {}
    void valueTreeRedirected (juce::ValueTree&) override {}

protected:
    const std::shared_ptr<juce::UndoManager>& getUndoManager() const noexcept { return undoManager; }

private:
    int indexOfNote (int noteNumber) const;
    void insertInAscendingPosition (int noteNumber, int velocity, int gateLength);
    void appendNote (int noteNumber, int velocity, int gateLength);
    void removeAllNotes();
    void rebuildFromTree();
    void noteSetChanged();
    void notifyListeners();

    juce::ValueTree tree;
    std::shared_ptr<juce::UndoManager> undoManager;
    std::vector<std::shared_ptr<NoteData>> notes;
    mutable juce::String cachedName;
    std::shared_ptr<ListenerArray<Listener>> listeners;

    JUCE_DECLARE_NON_COPYABLE (BaseStepData)
};

} // namespace chord_velvane
