/*
 * Fills an editable drop-down from the chordset library and keeps its text field on the working
 * copy's name. Library, selection and name changes arrive through three listeners and are shown
 * without notification, so onChange is left for user input. userChanged() turns that input into
 * one of three calls on the actions object.
 */
#include "ui/topbar/ChordsetComboBox.h"

#include "model/ModelIdentifiers.h"
#include "ui/widgets/AccessibleControl.h"

namespace chord_velvane::ui::simple
{

ChordsetComboBox::ChordsetComboBox (ChordsetArrayData& libraryToUse,
                                    ChordsetDataSelector& selectorToUse,
                                    ChordsetDataFocusManager& chordsetFocus,
                                    ChordsetLibraryActions& actionsToUse)
    : library (libraryToUse)
    , selector (selectorToUse)
    , actions (actionsToUse)
    , workingTree (chordsetFocus.getWorkingChordset()->getTree())
{
    setEditableText (true);
    setTitle ("Chordset");
    makeKeyboardFocusable (*this);
    onChange = [this]
    { userChanged(); };

    refresh();
    library.addListener (this);
    selector.addListener (this);
    // JUCE ties tree listeners to the ValueTree object they were added to, so the member handle
    // has to live as long as the listening does.
    workingTree.addListener (this);
}

ChordsetComboBox::~ChordsetComboBox()
{
    workingTree.removeListener (this);
    selector.removeListener (this);
    library.removeListener (this);
}

void ChordsetComboBox::refresh()
{
    clear (juce::dontSendNotification);

    for (const auto& entry : library.sortedEntries())
    {
        const auto name = entry->chordset->getName();

        // JUCE reserves id 0 for "nothing selected" and does not accept empty item texts.
        if (entry->id != 0 && name.isNotEmpty())
            addItem (name, entry->id);
    }

    setSelectedId (selector.getSelectedId(), juce::dontSendNotification);
    // Must come after setSelectedId(), which puts the item's library name in the text field.
    showWorkingName();
}

void ChordsetComboBox::showWorkingName()
{
    setText (workingTree.getProperty (ids::name).toString(), juce::dontSendNotification);
}

void ChordsetComboBox::selectionChanged (ChordsetDataSelector&, bool)
{
    setSelectedId (selector.getSelectedId(), juce::dontSendNotification);
    showWorkingName();
}

void ChordsetComboBox::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    // Listeners also hear changes in child trees, so the tree is compared as well as the property.
    if (tree == workingTree && property == ids::name)
        showWorkingName();
}

void ChordsetComboBox::userChanged()
{
    // JUCE returns 0 when the text is not that of the current item, which is how a typed name is
    // told from a pick.
    const auto id = getSelectedId();

    // The selected chordset's own name, typed back or picked again after a rename, only takes
    // the name back: reloading it would throw away the unsaved chords of the working copy.
    if (id == selector.getSelectedId())
        actions.restoreSelectedName();
    else if (id != 0)
        actions.selectChordset (id);
    else
        actions.renameWorkingCopy (getText().substring (0, maxNameLength));
}

} // namespace chord_velvane::ui::simple
