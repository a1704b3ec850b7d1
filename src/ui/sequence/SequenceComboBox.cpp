/*
 * Fills an editable combo box with the library's named sequences and turns what the user does in
 * it into a selection or a rename. A picked entry goes to the selector and text that matches no
 * selected item goes to the actions. Changes to the library, the selection or the working
 * sequence's name come back through the listeners and end in showSelection. That refresh sets the
 * box without notification, so it does not run userChanged.
 */
#include "ui/sequence/SequenceComboBox.h"

#include "model/ModelIdentifiers.h"
#include "model/editing/UndoConvention.h"

namespace chord_velvane::ui::simple
{

SequenceComboBox::SequenceComboBox (SequenceDataList& libraryToUse,
                                    SequenceDataSelector& selectorToUse,
                                    SequenceDataFocusManager& sequenceFocusToUse,
                                    SequenceLibraryActions& actionsToUse)
    : library (libraryToUse)
    , selector (selectorToUse)
    , sequenceFocus (sequenceFocusToUse)
    , actions (actionsToUse)
    , workingTree (sequenceFocus.getWorkingSequence()->getTree())
{
    setName ("SequenceComboBox");
    setEditableText (true);
    rebuildItems();
    onChange = [this]
    { userChanged(); };

    library.addListener (this);
    selector.addListener (this);
    // A ValueTree keeps its listeners per handle, not per shared data, so the handle stays a
    // member and the destructor removes the listener from the same one.
    workingTree.addListener (this);
}

SequenceComboBox::~SequenceComboBox()
{
    workingTree.removeListener (this);
    selector.removeListener (this);
    library.removeListener (this);
}

void SequenceComboBox::sequenceListChanged()
{
    rebuildItems();
}

void SequenceComboBox::rebuildItems()
{
    clear (juce::dontSendNotification);

    // An id of 0 means "nothing selected" to a JUCE combo box and an item needs a text, so entries
    // lacking either are left out.
    for (const auto& entry : library.sortedEntries())
        if (const auto name = entry->sequence->getName(); entry->id != 0 && name.isNotEmpty())
            addItem (name, entry->id);

    showSelection();
}

void SequenceComboBox::showSelection()
{
    const auto id = selector.getSelectedId();
    const auto workingName = sequenceFocus.getWorkingSequence()->getName();

    // When the working sequence was renamed from A to B and not saved, the entry is still called
    // A, so B is shown as plain text.
    if (library.getNameById (id) == workingName && indexOfItemId (id) >= 0)
        setSelectedId (id, juce::dontSendNotification);
    else
        setText (workingName, juce::dontSendNotification);
}

void SequenceComboBox::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    // A tree's listener also hears property changes in its child trees, so the tree is compared as
    // well as the property.
    if (tree == workingTree && property == ids::name)
        showSelection();
}

void SequenceComboBox::userChanged()
{
    // The id is non-zero only while the text equals the selected item's text; other typed text
    // gives 0 and becomes a rename.
    if (const auto id = getSelectedId(); id != 0)
    {
        // Typing the shown name again is no choice: it must not reload (and so drop the edits).
        if (id == selector.getSelectedId() && library.getNameById (id) == sequenceFocus.getWorkingSequence()->getName())
            return;

        const ScopedUndoGesture gesture (sequenceFocus.getUndoManager().get(), TransactionNames::changeSequenceSelection);
        selector.select (id);
        return;
    }

    actions.rename (getText());
}

// Closing the editor makes the combo box report its change asynchronously, too late for a caller
// that saves next, so the text is passed on here directly.
void SequenceComboBox::commitTypedText()
{
    for (auto* child : getChildren())
        if (auto* textBox = dynamic_cast<juce::Label*> (child); textBox != nullptr && textBox->isBeingEdited())
            textBox->hideEditor (false);

    if (getSelectedId() == 0)
        actions.rename (getText());
}

} // namespace chord_velvane::ui::simple
