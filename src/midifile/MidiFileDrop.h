#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <memory>

namespace chord_velvane
{

class SequenceData;
class SequenceDataFocusManager;

/** The import gesture behind the editor's MIDI drop area. */
namespace MidiFileDrop
{
    /** True when the path ends with ".mid" or ".midi", in any case. */
    bool isMidiFilePath (const juce::String& path);

    /** Whether a drag carrying these paths is worth accepting: any of them is a MIDI file name. */
    bool isInterestedInFileDrag (const juce::StringArray& paths);

    /** Imports each dropped path in order that names an existing file (not a folder) into the
        working sequence, each successful import replacing the previous one as one undoable
        transaction. Unreadable files change nothing. Returns the number of files imported. */
    int filesDropped (const juce::StringArray& paths,
                      SequenceData& workingSequence,
                      const std::shared_ptr<juce::UndoManager>& undoManager);

    /** The same, into the focus manager's working sequence with its undo manager. */
    int filesDropped (const juce::StringArray& paths, SequenceDataFocusManager& sequenceFocus);
}

} // namespace chord_velvane
