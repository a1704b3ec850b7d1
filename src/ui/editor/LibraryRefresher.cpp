/*
 * Routes construction, the repeating timer, visibility changes and focus changes into check(),
 * which hands both lists to the files object; the lists are held by reference, so they must
 * outlive this refresher.
 */
#include "ui/editor/LibraryRefresher.h"

namespace chord_velvane::ui::simple
{

LibraryRefresher::LibraryRefresher (juce::Component& editorToWatch, SequenceDataList& sequenceList,
                                    ChordsetArrayData& chordsetList, LibraryFiles filesToUse)
    : editor (editorToWatch)
    , sequences (sequenceList)
    , chordsets (chordsetList)
    , files (std::move (filesToUse))
{
    editor.addComponentListener (this);
    juce::Desktop::getInstance().addFocusChangeListener (this);
    startTimer (checkIntervalMs);
    // Checks at once, since the first timer tick comes only after checkIntervalMs.
    check();
}

LibraryRefresher::~LibraryRefresher()
{
    stopTimer();
    juce::Desktop::getInstance().removeFocusChangeListener (this);
    editor.removeComponentListener (this);
}

void LibraryRefresher::check()
{
    files.refreshChangedLibrary (sequences, chordsets);
}

void LibraryRefresher::componentVisibilityChanged (juce::Component&)
{
    // Hiding calls this too, and isShowing() is also false while a parent is hidden.
    if (editor.isShowing())
        check();
}

void LibraryRefresher::globalFocusChanged (juce::Component* focusedComponent)
{
    if (focusedComponent != nullptr && (focusedComponent == &editor || editor.isParentOf (focusedComponent)))
        check();
}

} // namespace chord_velvane::ui::simple
