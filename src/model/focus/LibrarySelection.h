#pragma once

#include "model/EffectiveUndoManager.h"

#include <juce_data_structures/juce_data_structures.h>

#include <memory>

namespace chord_velvane
{

/** Which entry of a library list is selected: the entry id in the "Value" property of a small
    value tree, so that selecting is undoable. Selecting the entry that is already selected
    re-sends the change, so that listeners reload their working copy from the library.
    Message thread only. */
template <typename LibraryList>
class LibrarySelection : public juce::ValueTree::Listener
{
public:
    ~LibrarySelection() override { tree.removeListener (this); }

    int getSelectedId() const { return tree.getProperty (valueId); }

    /** The selected entry's name, or an empty string if no entry has the id. */
    juce::String getSelectedName() const { return library.getNameById (getSelectedId()); }

    /** Selects the entry (undoable); re-sends for the current id; ignores unknown ids. */
    void select (int id)
    {
        if (id == getSelectedId())
            resendSelection();
        else if (library.containsId (id))
            setSelectedId (id);
    }

    /** Selects the entry with that name, or the first entry when no entry has it. */
    void selectByName (const juce::String& name)
    {
        const auto id = library.getIdByName (name);

        if (id == -1)
            selectFirst();
        else
            selectOrResend (id);
    }

    void selectFirst() { selectOrResend (library.getFirstId()); }

    juce::ValueTree getTree() const { return tree; }

    // juce::ValueTree::Listener
    void valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& property) override
    {
        if (changedTree == tree && property == valueId)
            announceSelection (isPerformingUndoRedo (undoManager));
    }

    void valueTreeChildAdded (juce::ValueTree&, juce::ValueTree&) override {}
    void valueTreeChildRemoved (juce::ValueTree&, juce::ValueTree&, int) override {}
    void valueTreeChildOrderChanged (juce::ValueTree&, int, int) override {}
    void valueTreeParentChanged (juce::ValueTree&) override {}
    void valueTreeRedirected (juce::ValueTree&) override {}

protected:
    LibrarySelection (std::shared_ptr<juce::UndoManager> undoManagerToUse,
                      LibraryList& libraryToUse,
                      const juce::Identifier& treeType)
        : undoManager (std::move (undoManagerToUse)), library (libraryToUse), tree (treeType)
    {
        tree.setProperty (valueId, 1, nullptr);
        tree.addListener (this);
    }

    /** Tells the listeners; duringUndoRedo is true when an undo or redo made the change. */
    virtual void announceSelection (bool duringUndoRedo) = 0;

    LibraryList& getLibrary() const noexcept { return library; }

private:
    void selectOrResend (int id)
    {
        if (id == getSelectedId())
            resendSelection();
        else
            setSelectedId (id);
    }

    void setSelectedId (int id) { tree.setProperty (valueId, id, effectiveUndoManager (undoManager)); }
    void resendSelection() { tree.sendPropertyChangeMessage (valueId); }

    inline static const juce::Identifier valueId { "Value" };

    std::shared_ptr<juce::UndoManager> undoManager;
    LibraryList& library;
    juce::ValueTree tree;

    JUCE_DECLARE_NON_COPYABLE (LibrarySelection)
};

} // namespace chord_velvane
