/*
 * Runs each library change as a lambda inside changeLibrary(), which passes it to LibraryFiles and
 * keeps the error text. The lambda returns whether it changed the library and leaves the detailed
 * outcome in captured locals. Callers therefore test for a failed write first, then read that
 * outcome, and move the selection only after both succeeded.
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
    // Starts as a refusal, so that save() cannot report success unless the lambda ran and said so.
    int result = ChordsetArrayData::nameTaken;
    const auto written = changeLibrary ([&]
                                        {
        result = library.save (*chordsetFocus.getWorkingChordset(), selector.getSelectedId(), newId);
        return result == ChordsetArrayData::savedOverEntry || result == ChordsetArrayData::savedAsNewEntry; });

    // Has to come before the switch: result can say that the entry was saved although writing it
    // failed.
    if (!written)
        return Result::writeFailed;

    switch (result)
    {
        case ChordsetArrayData::nameTaken:
            return Result::nameTaken;
        case ChordsetArrayData::factoryReadOnly:
            return Result::factoryReadOnly;
        case ChordsetArrayData::savedAsNewEntry:
            // Only a new entry brings a new id to select; saving over an entry leaves the
            // selection where it is.
            selectChordset (newId);
            break;
        default:
            break;
    }

    return Result::saved;
}

ChordsetLibraryActions::Result ChordsetLibraryActions::saveAs()
{
    int newId = 0;
    bool refused = true;
    const auto written = changeLibrary ([&]
                                        {
        // library.saveAs() returns true when it refuses, the reverse of what the lambda has to
        // return.
        refused = library.saveAs (*chordsetFocus.getWorkingChordset(), selector.getSelectedId(), newId);
        return !refused; });

    if (!written)
        return Result::writeFailed;

    if (refused)
        return Result::nameTaken;

    selectChordset (newId);
    return Result::saved;
}

bool ChordsetLibraryActions::canDeleteSelected() const
{
    return library.isEditable (selector.getSelectedId());
}

ChordsetLibraryActions::Result ChordsetLibraryActions::deleteSelected()
{
    bool removed = false;
    const auto written = changeLibrary ([&]
                                        {
        removed = library.removeEntry (selector.getSelectedId()) == ChordsetArrayData::removed;
        return removed; });

    if (!written)
        return Result::writeFailed;

    if (!removed)
        return Result::factoryReadOnly;

    const ScopedUndoGesture gesture (undoManager.get(), TransactionNames::changeChordsetSelection);
    // The selected entry has just left the library, so the selection must move to one that exists.
    selector.selectFirst();
    return Result::saved;
}

void ChordsetLibraryActions::renameWorkingCopy (const juce::String& typedName)
{
    if (typedName != selector.getSelectedName())
        chordsetFocus.getWorkingChordset()->setName (typedName);
}

juce::String ChordsetLibraryActions::restoreSelectedName()
{
    const auto& working = chordsetFocus.getWorkingChordset();

    // When the selected entry is gone there is no name to go back to, and the working copy keeps
    // its own.
    if (library.containsId (selector.getSelectedId()))
        working->setName (selector.getSelectedName());

    return working->getName();
}

void ChordsetLibraryActions::selectChordset (int id)
{
    const ScopedUndoGesture gesture (undoManager.get(), TransactionNames::changeChordsetSelection);
    selector.select (id);
}

// False means a failed write, not a refused change; a refusal reaches the caller through its
// captured locals. writeFailure is overwritten on each call, so it describes the latest change
// only.
bool ChordsetLibraryActions::changeLibrary (const std::function<bool()>& change)
{
    const auto written = files.changeChordsetLibrary (library, change);
    writeFailure = written.getErrorMessage();
    return written.wasOk();
}

} // namespace chord_velvane::ui::simple
