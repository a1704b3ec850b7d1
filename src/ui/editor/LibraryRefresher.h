#pragma once

#include "model/ChordsetArrayData.h"
#include "model/SequenceDataList.h"
#include "storage/LibraryFiles.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** Keeps the library lists the editor shows in step with the library files when another
    process (a second host, the Standalone app) changed them: it looks at the files' times
    when the editor is shown, when the keyboard focus comes into it and every few seconds,
    and merges a changed file into its list (LibraryFiles::refreshChangedLibrary). The working
    copies are not touched: they hold what the musician is editing. Message thread. */
class LibraryRefresher : private juce::Timer
    , private juce::ComponentListener
    , private juce::FocusChangeListener
{
public:
    static constexpr int checkIntervalMs = 3000;

    LibraryRefresher (juce::Component& editor, SequenceDataList&, ChordsetArrayData&, LibraryFiles = {});
    ~LibraryRefresher() override;

    /** Reads any library file that changed since this process last read or wrote it. */
    void check();

private:
    void timerCallback() override { check(); }
    void componentVisibilityChanged (juce::Component&) override;
    void globalFocusChanged (juce::Component* focusedComponent) override;

    juce::Component& editor;
    SequenceDataList& sequences;
    ChordsetArrayData& chordsets;
    LibraryFiles files;

    JUCE_DECLARE_NON_COPYABLE (LibraryRefresher)
};

} // namespace chord_velvane::ui::simple
