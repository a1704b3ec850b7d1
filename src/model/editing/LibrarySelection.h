#pragma once

#include "common/ListenerArray.h"
#include "model/EffectiveUndoManager.h"

#include <juce_data_structures/juce_data_structures.h>

#include <memory>

namespace chord_velvane
{

/** Listens to one kind of library selection (Selector is the selector class, so that each kind
    has its own listener type). */
template <typename Selector>
class LibrarySelectionListener
{
public:
    virtual ~LibrarySelectionListener() = default;

    /** The selection changed or was re-sent; duringUndoRedo when an undo or redo made it. */
    virtual void selectionChanged (Selector&, bool /*duringUndoRedo*/) {}
};

/** Which entry of a library list is selected: the entry id in the "Value" property of a small
    value tree, so that selecting is undoable. Selecting the entry that is already selected
    re-sends the change, so that listeners reload their working copy from the library; they
    are told whether an undo or redo made the change. Selector is the derived selector class,
    handed to the listeners. Message thread only (the listener list is not guarded). */
template <typename LibraryList, typename Selector>
class LibrarySelection : public juce::ValueTree::Listener
{
public:
    using Listener = LibrarySelectionListener<Selector>;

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

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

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
        : undoManager (std::move (undoManagerToUse))
        , library (libraryToUse)
        , tree (treeType)
    {
        tree.setProperty (valueId, 1, nullptr);
        tree.addListener (this);
    }

    LibraryList& getLibrary() const noexcept { return library; }

private:
    void announceSelection (bool duringUndoRedo)
    {
        listeners.call ([this, duringUndoRedo] (Listener& l)
                        { l.selectionChanged (static_cast<Selector&> (*this), duringUndoRedo); });
    }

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
    ListenerArray<Listener> listeners;

    JUCE_DECLARE_NON_COPYABLE (LibrarySelection)
};

} // namespace chord_velvane
