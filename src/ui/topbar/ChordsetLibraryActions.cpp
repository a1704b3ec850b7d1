/*
 * Carries out library changes for the working copy and the selected entry, which are looked up
 * afresh in each call. Saving and deleting change the library in memory first; once that is
 * accepted, the library file is written. A refused change returns early, leaving both the file and
 * the selection alone. Selection changes run inside a scoped undo gesture.
 */
#include "ui/topbar/ChordsetLibraryActions.h"

#include "model/editing/UndoConvention.h"

namespace chord_velvane::ui::simple
{

ChordsetLibraryActions::ChordsetLibraryActions (ChordsetArrayData& libraryToUse,
                                                ChordsetDataSelector& selectorToUse,
                                                ChordsetDataFocusManager& chordsetFocusToUse,
                                                std::shared_ptr<juce::UndoManager> undoManagerToUse,
                                                LibraryFiles filesToUse)
    : library (libraryToUse)
    , selector (selectorToUse)
    , chordsetFocus (chordsetFocusToUse)
    , undoManager (std::move (undoManagerToUse))
    , files (std::move (filesToUse))
{
}

ChordsetLibraryActions::Result ChordsetLibraryActions::save()
{
    int newId = 0;
    // newId is only used when the library reports a new entry; saving over the selected one leaves
    // the selection as it is.
    const auto result = library.save (*chordsetFocus.getWorkingChordset(), selector.getSelectedId(), newId);

    switch (result)
    {
        case ChordsetArrayData::nameTaken:
            return Result::nameTaken;
        case ChordsetArrayData::factoryReadOnly:
            return Result::factoryReadOnly;
        case ChordsetArrayData::savedAsNewEntry:
            selectChordset (newId);
            break;
        default:
            break;
    }

    writeLibraryFile();
    return Result::saved;
}

ChordsetLibraryActions::Result ChordsetLibraryActions::saveAs()
{
    int newId = 0;

    // True means refused here: the name is taken, and newId is not used.
    if (library.saveAs (*chordsetFocus.getWorkingChordset(), selector.getSelectedId(), newId))
        return Result::nameTaken;

    selectChordset (newId);
    writeLibraryFile();
    return Result::saved;
}

bool ChordsetLibraryActions::canDeleteSelected() const
{
    return library.isEditable (selector.getSelectedId());
}

void ChordsetLibraryActions::deleteSelected()
{
    // Any result other than removed ends here, with no write and no move of the selection.
    if (library.removeEntry (selector.getSelectedId()) != ChordsetArrayData::removed)
        return;

    writeLibraryFile();

    // The gesture has to stay in scope while the selector works, so that the change falls inside
    // the named transaction.
    const ScopedUndoGesture gesture (undoManager.get(), TransactionNames::changeChordsetSelection);
    selector.selectFirst();
}

void ChordsetLibraryActions::renameWorkingCopy (const juce::String& typedName)
{
    // Typing the selected chordset's own name leaves the working copy untouched.
    if (typedName != selector.getSelectedName())
        chordsetFocus.getWorkingChordset()->setName (typedName);
}

juce::String ChordsetLibraryActions::restoreSelectedName()
{
    const auto& working = chordsetFocus.getWorkingChordset();

    // If the selected entry has left the library there is no name to go back to, so the working
    // copy keeps its own.
    if (library.containsId (selector.getSelectedId()))
        working->setName (selector.getSelectedName());

    return working->getName();
}

void ChordsetLibraryActions::selectChordset (int id)
{
    const ScopedUndoGesture gesture (undoManager.get(), TransactionNames::changeChordsetSelection);
    selector.select (id);
}

void ChordsetLibraryActions::writeLibraryFile()
{
    // A failed write leaves the old file and the library in memory as they are; the next
    // successful change writes everything again.
    files.writeChordsetLibrary (library);
}

} // namespace chord_velvane::ui::simple
