/*
 * Handles files dragged onto the editor: the drag test looks at names alone, while the drop opens
 * each path and lets the import decide. Every file that can be read replaces the content of the
 * working sequence, so the last one wins.
 */
#include "midifile/MidiFileDrop.h"

#include "midifile/MidiFileImport.h"
#include "model/editing/SequenceDataFocusManager.h"
#include "model/editing/UndoConvention.h"
#include "model/SequenceData.h"

namespace chord_velvane::MidiFileDrop
{

namespace
{

    bool importIntoWorkingSequence (const juce::File& file,
                                    SequenceData& workingSequence,
                                    const std::shared_ptr<juce::UndoManager>& undoManager)
    {
        // The file is read into a detached sequence first, so a failed import leaves no trace.
        SequenceData imported (nullptr);

        if (!importMidiFile (imported, file))
            return false;

        // Opened after the read has succeeded, so a file that fails adds no undo step, and still
        // in scope while the copy is made.
        const ScopedUndoGesture gesture (undoManager.get(), TransactionNames::fromMidiFile);
        workingSequence.copyFrom (imported);
        return true;
    }

} // namespace

bool isMidiFilePath (const juce::String& path)
{
    return path.endsWithIgnoreCase (".mid") || path.endsWithIgnoreCase (".midi");
}

bool isInterestedInFileDrag (const juce::StringArray& paths)
{
    // One matching name is enough, so a mixed drag is accepted as a whole.
    for (const auto& path : paths)
        if (isMidiFilePath (path))
            return true;

    return false;
}

int filesDropped (const juce::StringArray& paths,
                  SequenceData& workingSequence,
                  const std::shared_ptr<juce::UndoManager>& undoManager)
{
    int imported = 0;

    for (const auto& path : paths)
    {
        // Relative or empty paths name nothing we can open reliably.
        if (path.isEmpty() || !juce::File::isAbsolutePath (path))
            continue;

        const juce::File file (path);

        // The extension is not tested again here. Dropping two readable files returns 2, with the
        // second one left in the sequence.
        if (file.existsAsFile() && importIntoWorkingSequence (file, workingSequence, undoManager))
            ++imported;
    }

    return imported;
}

int filesDropped (const juce::StringArray& paths, SequenceDataFocusManager& sequenceFocus)
{
    return filesDropped (paths, *sequenceFocus.getWorkingSequence(), sequenceFocus.getUndoManager());
}

} // namespace chord_velvane::MidiFileDrop
