#pragma once

#include <juce_core/juce_core.h>

namespace chord_velvane
{

class BaseStepData;
class SequenceData;

/** The scratch file that drags out of the editor hand to the host: ChordVelvanePlugin.mid in
    the library folder. Every export replaces it. An empty File when the user's documents
    folder is unknown; exports to it fail. */
juce::File getExportFilePath();

/** Writes the pages in use of the sequence to the export file (or to `target`). Returns false
    when the folder could not be made or the file could not be written. */
bool exportSequenceToMidiFile (const SequenceData& sequence);
bool exportSequenceToMidiFile (const SequenceData& sequence, const juce::File& target);

/** Writes one step or chord slot to the export file (or to `target`), all notes at tick 0.
    Returns false when nothing could be written; callers then start no drag. */
bool exportChordToMidiFile (const BaseStepData& chord);
bool exportChordToMidiFile (const BaseStepData& chord, const juce::File& target);

} // namespace chord_velvane
