#include "midifile/MidiFileExport.h"
#include "midifile/MidiFileImport.h"
#include "model/SequenceData.h"

#include <benchmark/benchmark.h>

using namespace chord_velvane;

namespace
{

/** Eight full pages, six notes on every step, each note repeating its pitch a step later while
    still sounding: the most events and overlap cuts an export can meet. */
void fillEverything (SequenceData& sequence)
{
    for (int page = 0; page < SequenceData::numPages; ++page)
        for (int step = 0; step < PageData::numSteps; ++step)
            for (int note = 0; note < BaseStepData::maxNotes; ++note)
                sequence.getPage (page)->getStep (step)->addOrUpdateNote (60 + note, 100, 8);

    sequence.setPageSize (SequenceData::maxPageSize);
}

juce::File benchmarkFile (const char* name)
{
    return juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile (name);
}

} // namespace

// Dragging out the fullest possible sequence: building the track and replacing the file.
static void BM_ExportFullSequence (benchmark::State& state)
{
    SequenceData sequence (nullptr);
    fillEverything (sequence);
    const auto target = benchmarkFile ("cv-benchmark-export.mid");

    for (auto _ : state)
        benchmark::DoNotOptimize (exportSequenceToMidiFile (sequence, target));

    state.counters["bytes"] = (double) target.getSize();
    target.deleteFile();
}
BENCHMARK (BM_ExportFullSequence)->Unit (benchmark::kMillisecond);

// Dropping that file back in: reading, placing 768 notes and filling a fresh sequence.
static void BM_ImportFullSequence (benchmark::State& state)
{
    SequenceData sequence (nullptr);
    fillEverything (sequence);
    const auto source = benchmarkFile ("cv-benchmark-import.mid");
    exportSequenceToMidiFile (sequence, source);

    for (auto _ : state)
    {
        SequenceData imported (nullptr);
        benchmark::DoNotOptimize (importMidiFile (imported, source));
    }

    source.deleteFile();
}
BENCHMARK (BM_ImportFullSequence)->Unit (benchmark::kMillisecond);
