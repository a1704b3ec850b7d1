// Entry point of the benchmark executable: a JUCE message manager, as some code under
// measurement posts asynchronous calls.

#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>
#include <benchmark/benchmark.h>

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;
    ::benchmark::Initialize (&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
