#pragma once

#include "model/editing/SequenceDataFocusManager.h"
#include "model/editing/SequenceDataSelector.h"
#include "storage/LibraryFiles.h"
#include "ui/popups/PopupConfig.h"

#include <functional>

namespace chord_velvane::ui::simple
{

/** Shows a message box (the editor's popup window); whoever answers calls onClosed with the
    index of the pressed button. */
class LibraryMessagePresenter
{
public:
    virtual ~LibraryMessagePresenter() = default;
    virtual void showLibraryMessage (const PopupConfig& message, std::function<void (int buttonIndex)> onClosed) = 0;
};

/** What the sequence box's Save, Save As and Del. buttons and its typed text do to the sequence
    library, with the messages the musician sees. Every change that reaches the library is
    written to sequencer.xml at once, over what other processes wrote there since; a refused
    save writes nothing, and a change that cannot be written is undone and said aloud. */
class SequenceLibraryActions
{
public:
    SequenceLibraryActions (SequenceDataList& library,
                            SequenceDataSelector& selector,
                            SequenceDataFocusManager& sequenceFocus,
                            LibraryFiles libraryFiles,
                            LibraryMessagePresenter& presenter);

    /** Saves the working sequence over the selected entry (renaming it), or as a new entry that
        is then selected when the selected one is gone. A name of another entry is refused. */
    void save();

    /** Saves the working sequence as a new entry and selects it; the selected entry's own name
        gets a number. A name of another entry is refused. */
    void saveAs();

    /** Text typed into the sequence box: becomes the working sequence's name when it differs
        from the selected entry's; the library takes it at the next save. */
    void rename (const juce::String& typedText);

    /** Asks, then removes the selected entry and selects the first one. A library that becomes
        empty gets a new sequence. */
    void requestDelete();

    /** Called after a refused name was put back, so that the box can open its editor again. */
    std::function<void()> onNameRestored;

private:
    void selectInTransaction (int id);
    void showWriteFailed (const PopupConfig& message);
    void showRenameFailed();
    void restoreSelectedName();

    SequenceDataList& library;
    SequenceDataSelector& selector;
    SequenceDataFocusManager& sequenceFocus;
    LibraryFiles files;
    LibraryMessagePresenter& presenter;

    JUCE_DECLARE_WEAK_REFERENCEABLE (SequenceLibraryActions)
    JUCE_DECLARE_NON_COPYABLE (SequenceLibraryActions)
};

} // namespace chord_velvane::ui::simple
