/*
 * Carries out save, save as, rename and delete on the sequence library and reports problems
 * through the presenter. Library edits run inside a callback given to changeSequenceLibrary, and
 * the selection moves only once that call has not failed. Selection changes are wrapped in an undo
 * gesture. Callbacks that use this object after a message box closes hold a weak reference,
 * because the object may be gone by then.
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
    // Starting as a refusal means that no entry is selected unless the callback reports a
    // successful save.
    int result = SequenceDataList::nameTaken;
    const auto written = files.changeSequenceLibrary (library, [&]
                                                      {
        result = library.save (*sequenceFocus.getWorkingSequence(), selector.getSelectedId(), newId);
        return result != SequenceDataList::nameTaken; });

    // Checked before the result, which can already say "saved" although the write failed.
    if (written.failed())
    {
        showWriteFailed (popupConfigs::saveFailed ("sequence", written.getErrorMessage()));
        return;
    }

    if (result == SequenceDataList::nameTaken)
    {
        showRenameFailed();
        return;
    }

    // Saving over an existing entry leaves the selection alone; only a new entry brings an id to
    // select.
    if (result == SequenceDataList::savedAsNewEntry)
        selectInTransaction (newId);
}

void SequenceLibraryActions::saveAs()
{
    int newId = 0;
    // Starts as refused for the same reason as in save.
    bool refused = true;
    const auto written = files.changeSequenceLibrary (library, [&]
                                                      {
        refused = library.saveAs (*sequenceFocus.getWorkingSequence(), selector.getSelectedId(), newId);
        return !refused; });

    if (written.failed())
    {
        showWriteFailed (popupConfigs::saveFailed ("sequence", written.getErrorMessage()));
        return;
    }

    if (refused)
    {
        showRenameFailed();
        return;
    }

    selectInTransaction (newId);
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
        // Button 0 confirms; any other answer leaves the library untouched.
        if (self == nullptr || button != 0)
            return;

        const auto written = self->files.changeSequenceLibrary (self->library, [&self]
                                                                {
            // The id is read when the answer arrives, not when the question is asked.
            self->library.removeEntry (self->selector.getSelectedId());
            return true; });

        if (written.failed())
        {
            self->showWriteFailed (popupConfigs::deleteFailed ("sequence", written.getErrorMessage()));
            return;
        }

        // The removed entry can't stay selected, so the selection moves to the first one. The
        // gesture covers this move, not the removal.
        const ScopedUndoGesture gesture (self->sequenceFocus.getUndoManager().get(), TransactionNames::changeSequenceSelection);
        self->selector.selectFirst(); });
}

void SequenceLibraryActions::selectInTransaction (int id)
{
    // The gesture lasts until the function returns, so the selection falls inside it.
    const ScopedUndoGesture gesture (sequenceFocus.getUndoManager().get(), TransactionNames::changeSequenceSelection);
    selector.select (id);
}

void SequenceLibraryActions::showWriteFailed (const PopupConfig& message)
{
    presenter.showLibraryMessage (message, [] (int) {});
}

void SequenceLibraryActions::showRenameFailed()
{
    presenter.showLibraryMessage (popupConfigs::sequenceRenameFailed(), [self = juce::WeakReference<SequenceLibraryActions> (this)] (int)
                                  {
        // Whichever button closes the box, the refused name is replaced.
        if (self != nullptr)
            self->restoreSelectedName(); });
}

void SequenceLibraryActions::restoreSelectedName()
{
    // With no selected entry in the library there is no name to go back to, so the working
    // sequence keeps its own; the callback below runs either way.
    if (library.containsId (selector.getSelectedId()))
        sequenceFocus.getWorkingSequence()->setName (selector.getSelectedName());

    if (onNameRestored != nullptr)
        onNameRestored();
}

} // namespace chord_velvane::ui::simple
