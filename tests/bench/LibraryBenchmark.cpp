// Reading and writing the sequence library file with 1,000 sequences whose 8 pages are full
// (128 steps of six notes each, 768,000 notes in all). The library is read once at start-up
// and written after every save, so both are felt by the user.

#include "storage/LibraryFiles.h"

#include <benchmark/benchmark.h>

using namespace chord_velvane;

namespace
{
constexpr int librarySize = 1000;

juce::ValueTree makeFullLibraryTree()
{
    juce::ValueTree list ("SequenceDataList");

    for (int s = 0; s < librarySize; ++s)
    {
        SequenceData sequence (nullptr);
        sequence.setName ("Sequence " + juce::String (s));
        sequence.setPageSize (8);

        for (int p = 0; p < SequenceData::numPages; ++p)
            for (int i = 0; i < PageData::numSteps; ++i)
                for (int n = 0; n < 6; ++n)
                    sequence.getPage (p)->getStep (i)->addOrUpdateNote (36 + (s + p + i) % 40 + n * 7, 64 + n, 1 + n);

        list.appendChild (sequence.getTree().createCopy(), nullptr);
    }

    return list;
}

struct BenchLibrary
{
    BenchLibrary()
    {
        folder.createDirectory();
        sequences.loadFromTree (makeFullLibraryTree());
        files.writeSequenceLibrary (sequences);
    }

    ~BenchLibrary() { folder.deleteRecursively(); }

    juce::File folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                            .getNonexistentChildFile ("cv-library-bench", "", false);
    LibraryFiles files { folder };
    SequenceDataList sequences;
};

BenchLibrary& benchLibrary()
{
    static BenchLibrary library;
    return library;
}

void readSequenceLibrary (benchmark::State& state)
{
    auto& library = benchLibrary();

    for (auto _ : state)
    {
        SequenceDataList sequences;
        library.files.readSequenceLibrary (sequences);
        benchmark::DoNotOptimize (sequences.getNumEntries());
    }

    state.counters["fileMB"] = (double) library.files.getSequenceFile().getSize() / 1.0e6;
}

/** The share of reading that is XML parsing and tree building, before the model is filled. */
void parseSequenceFile (benchmark::State& state)
{
    auto& library = benchLibrary();

    for (auto _ : state)
    {
        const auto element = juce::XmlDocument::parse (library.files.getSequenceFile());
        benchmark::DoNotOptimize (juce::ValueTree::fromXml (*element).getNumChildren());
    }
}

void writeSequenceLibrary (benchmark::State& state)
{
    auto& library = benchLibrary();

    for (auto _ : state)
        benchmark::DoNotOptimize (library.files.writeSequenceLibrary (library.sequences));

    state.counters["fileMB"] = (double) library.files.getSequenceFile().getSize() / 1.0e6;
}

/** One Save As as the musician makes it: the library lock, the file read again and merged into
    the list, the change, the whole file written. The entry is removed again outside the timing. */
void saveSequenceAsIntoTheSharedLibrary (benchmark::State& state)
{
    auto& library = benchLibrary();
    SequenceData working (nullptr);
    working.setName ("Saved In The Benchmark");

    for (auto _ : state)
    {
        int newId = 0;
        benchmark::DoNotOptimize (library.files.changeSequenceLibrary (library.sequences, [&]
                                                                      { return !library.sequences.saveAs (working, library.sequences.getFirstId(), newId); }));
        state.PauseTiming();
        library.sequences.removeEntry (newId);
        library.files.writeSequenceLibrary (library.sequences);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK (saveSequenceAsIntoTheSharedLibrary)->Unit (benchmark::kMillisecond)->Iterations (3);
BENCHMARK (readSequenceLibrary)->Unit (benchmark::kMillisecond)->Iterations (3);
BENCHMARK (parseSequenceFile)->Unit (benchmark::kMillisecond)->Iterations (3);
BENCHMARK (writeSequenceLibrary)->Unit (benchmark::kMillisecond)->Iterations (3);
