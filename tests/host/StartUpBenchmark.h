#pragma once

namespace chord_velvane::host_test
{

/** What the plug-in costs a host when it starts: runs `runs` fresh processes of this program
    (each with --startup-probe), each loading the built VST3 through JUCE's hosting, and as many
    of the minimal JUCE instrument (--startup-probe-minimal), and prints the median of every
    figure. Opening the editor needs a display; without one those figures
    are left out. Returns 0 when every probe ran. */
int runStartUpBenchmark (int runs);

/** One fresh process's figures, printed one "name value" pair a line. */
int runStartUpProbe();

/** The same for the minimal JUCE instrument of tests/bench/minimal_instrument, built alike: its
    figures are named "minimal....". */
int runMinimalInstrumentProbe();

} // namespace chord_velvane::host_test
