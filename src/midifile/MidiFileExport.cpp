/*
 * Flattens a sequence or a single chord into a list of notes with absolute start steps, has
 * MidiFileWriter build a track from it and writes that to a file. The overloads without a target
 * pass the shared export file to those that take one.
 */
#include "midifile/MidiFileExport.h"

#include "midifile/MidiFileWriter.h"
#include "model/SequenceData.h"
#include "storage/LibraryFiles.h"

namespace chord_velvane
{

namespace
{

    void appendNotes (std::vector<ExportNote>& notes, const BaseStepData& step, int startStep)
    {
        for (const auto& note : step.getNotes())
            notes.push_back ({ startStep, note->getNoteNumber(), note->getVelocity(), note->getGateLength() });
    }

    std::vector<ExportNote> collectSequenceNotes (const SequenceData& sequence)
    {
        std::vector<ExportNote> notes;
        // Pages beyond the page size are left out, and the clamp keeps the page index valid if the
        // stored size is out of range.
        const auto pageCount = juce::jlimit (SequenceData::minPageSize, SequenceData::maxPageSize, sequence.getPageSize());

        for (int pageIndex = 0; pageIndex < pageCount; ++pageIndex)
        {
            const auto page = sequence.getPage (pageIndex);

            // Steps are numbered on across pages: with 16 steps to a page, step index 5 of page
            // index 2 starts at 37.
            for (int stepIndex = 0; stepIndex < PageData::numSteps; ++stepIndex)
                appendNotes (notes, *page->getStep (stepIndex), pageIndex * PageData::numSteps + stepIndex);
        }

        return notes;
    }

} // namespace

juce::File getExportFilePath()
{
    return LibraryFiles().getMidiExportFile();
}

bool exportSequenceToMidiFile (const SequenceData& sequence)
{
    return exportSequenceToMidiFile (sequence, getExportFilePath());
}

bool exportSequenceToMidiFile (const SequenceData& sequence, const juce::File& target)
{
    // An empty File means no export location is known, so it is refused before any notes are
    // collected.
    if (target == juce::File())
        return false;

    return MidiFileWriter::writeTrackToFile (MidiFileWriter::buildSequenceTrack (collectSequenceNotes (sequence)), target);
}

bool exportChordToMidiFile (const BaseStepData& chord)
{
    return exportChordToMidiFile (chord, getExportFilePath());
}

bool exportChordToMidiFile (const BaseStepData& chord, const juce::File& target)
{
    if (target == juce::File())
        return false;

    std::vector<ExportNote> notes;
    // Start step 0 for each note, wherever the chord sits in the stock or the sequence.
    appendNotes (notes, chord, 0);
    return MidiFileWriter::writeTrackToFile (MidiFileWriter::buildChordTrack (notes), target);
}

} // namespace chord_velvane
