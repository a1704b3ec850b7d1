/*
 * Runs the library operations behind the sequence box and its buttons. Both saves give the library
 * the working sequence and the selected id, then either show the refusal or write the library. A
 * rename only touches the working sequence. Messages are answered through a callback, possibly
 * much later, so the rest of a delete or a refused save runs there.
 */
#include "ui/sequence/SequenceLibraryActions.h"

#include "model/editing/UndoConvention.h"

namespace chord_velvane::ui::simple
{

SequenceLibraryActions::SequenceLibraryActions (SequenceDataList& libraryToUse,
                                                SequenceDataSelector& selectorToUse,
                                                SequenceDataFocusManager& sequenceFocusToUse,
                                                LibraryFiles libraryFiles,
                                                LibraryMessagePresenter& presenterToUse)
    : library (libraryToUse)
    , selector (selectorToUse)
    , sequenceFocus (sequenceFocusToUse)
    , files (std::move (libraryFiles))
    , presenter (presenterToUse)
{
}

void SequenceLibraryActions::save()
{
    int newId = 0;
    const auto result = library.save (*sequenceFocus.getWorkingSequence(), selector.getSelectedId(), newId);

    if (result == SequenceDataList::nameTaken)
    {
        showRenameFailed();
        return;
    }

    // Saving over the selected entry leaves the selection as it is; newId is used only when the
    // library made a new entry.
    if (result == SequenceDataList::savedAsNewEntry)
        selectInTransaction (newId);

    writeLibrary();
}

void SequenceLibraryActions::saveAs()
{
    int newId = 0;

    // A true result means the name was refused, so this branch leaves before anything is selected
    // or written.
    if (library.saveAs (*sequenceFocus.getWorkingSequence(), selector.getSelectedId(), newId))
    {
        showRenameFailed();
        return;
    }

    selectInTransaction (newId);
    writeLibrary();
}

void SequenceLibraryActions::rename (const juce::String& typedText)
{
    if (typedText != selector.getSelectedName())
        sequenceFocus.getWorkingSequence()->setName (typedText);
}

void SequenceLibraryActions::requestDelete()
{
    presenter.showLibraryMessage (popupConfigs::deleteSequence(), [self = juce::WeakReference<SequenceLibraryActions> (this)] (int button)
                                  {
        // The weak reference is null when the actions were destroyed before the answer came.
        // Button 0 confirms; any other index leaves the library as it was.
        if (self == nullptr || button != 0)
            return;

        // The selected id has to be read before selectFirst moves the selection, or a different
        // entry would be removed.
        self->library.removeEntry (self->selector.getSelectedId());
        self->writeLibrary();

        const ScopedUndoGesture gesture (self->sequenceFocus.getUndoManager().get(), TransactionNames::changeSequenceSelection);
        self->selector.selectFirst(); });
}

void SequenceLibraryActions::selectInTransaction (int id)
{
    // The gesture lasts until the end of the function, so the selection changes while it is open.
    const ScopedUndoGesture gesture (sequenceFocus.getUndoManager().get(), TransactionNames::changeSequenceSelection);
    selector.select (id);
}

void SequenceLibraryActions::writeLibrary()
{
    files.writeSequenceLibrary (library);
}

void SequenceLibraryActions::showRenameFailed()
{
    // The button index is ignored: any answer puts the old name back.
    presenter.showLibraryMessage (popupConfigs::sequenceRenameFailed(), [self = juce::WeakReference<SequenceLibraryActions> (this)] (int)
                                  {
        if (self != nullptr)
            self->restoreSelectedName(); });
}

void SequenceLibraryActions::restoreSelectedName()
{
    // If the selected entry is gone there is no stored name to return to, so the working sequence
    // keeps the refused one. The callback below still runs, so the user can type another name.
    if (library.containsId (selector.getSelectedId()))
        sequenceFocus.getWorkingSequence()->setName (selector.getSelectedName());

    if (onNameRestored != nullptr)
        onNameRestored();
}

} // namespace chord_velvane::ui::simple
