#pragma once

#include "model/ChordsetArrayData.h"
#include "model/editing/ChordsetDataFocusManager.h"
#include "model/editing/ChordsetDataSelector.h"
#include "storage/LibraryFiles.h"

#include <functional>
#include <memory>

namespace chord_velvane::ui::simple
{

/** What the chordset buttons of the top bar do to the library, without any drawing: Save, Save
    As, Delete and renaming the working copy. Every change the library accepts is written to
    chordsetarray.xml at once, over what other processes wrote there since; a new entry is
    selected in the named selection transaction. A change that cannot be written is undone. The
    caller turns refusals and failures into message boxes. */
class ChordsetLibraryActions
{
public:
    enum class Result
    {
        saved, // over the selected entry or as a new, now selected, entry
        nameTaken, // another chordset has the working copy's name; nothing changed
        factoryReadOnly, // the selected chordset is a factory set; nothing changed
        writeFailed // chordsetarray.xml could not be written (getWriteFailure says why); nothing changed
    };

    ChordsetLibraryActions (ChordsetArrayData& library,
                            ChordsetDataSelector& selector,
                            ChordsetDataFocusManager& chordsetFocus,
                            std::shared_ptr<juce::UndoManager> undoManager,
                            LibraryFiles files = {});

    /** Saves the working copy over the selected chordset (taking its new name), or as a new
        chordset when the selected one is gone. */
    Result save();

    /** Saves the working copy as a new chordset (numbered when it keeps the selected name). */
    Result saveAs();

    /** False for factory chordsets, which cannot be deleted. */
    bool canDeleteSelected() const;

    /** Removes the selected user chordset, writes the file and selects the first entry (the
        library is never left empty). Does nothing for a factory chordset (factoryReadOnly). */
    Result deleteSelected();

    /** Why the last writeFailed result failed, for the musician. */
    const juce::String& getWriteFailure() const noexcept { return writeFailure; }

    /** A name typed into the chordset box: the working copy takes it when it differs from the
        selected chordset's name; the library takes it at the next save. */
    void renameWorkingCopy (const juce::String& typedName);

    /** After a refused rename: the working copy gets the selected chordset's name back (when
        that chordset still exists). Returns the name now shown. */
    juce::String restoreSelectedName();

    /** A chordset picked in the box, selected inside the named selection transaction. */
    void selectChordset (int id);

    const LibraryFiles& getLibraryFiles() const noexcept { return files; }

private:
    /** Runs the change on the library under the library's lock and writes it; false, with
        writeFailure set, when the file could not be written. */
    bool changeLibrary (const std::function<bool()>& change);

    ChordsetArrayData& library;
    ChordsetDataSelector& selector;
    ChordsetDataFocusManager& chordsetFocus;
    std::shared_ptr<juce::UndoManager> undoManager;
    LibraryFiles files;
    juce::String writeFailure;

    JUCE_DECLARE_NON_COPYABLE (ChordsetLibraryActions)
};

} // namespace chord_velvane::ui::simple
