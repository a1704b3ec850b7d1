// The start-up benchmark measures through Linux's process files (/proc) and its dynamic loader;
// other builds of the host tests answer its options with a clear message.

#include "../StartUpBenchmark.h"

#include <iostream>

namespace chord_velvane::host_test
{

namespace
{
    int unavailable()
    {
        std::cerr << "the start-up benchmark runs on Linux only" << std::endl;
        return 2;
    }
} // namespace

int runStartUpBenchmark (int) { return unavailable(); }
int runStartUpProbe() { return unavailable(); }
int runMinimalInstrumentProbe() { return unavailable(); }

} // namespace chord_velvane::host_test
