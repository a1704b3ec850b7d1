#pragma once

// Sessions that load the built plug-in through each format's wrapper and look at its audio
// thread and its timing: the contract test runs them, and so does the measuring tool
// (cv_realtime_host_tests --measure), which prints the figures for any build's bundles.

#include "../PluginHost.h"
#include "audit/AudioThreadAudit.h"

#include <optional>
#include <vector>

namespace chord_velvane::host_test::realtime
{

/** What the audio thread did in 1000 blocks of a busy session: a two-page sequence of six-note
    chords playing, keys pressed and released at odd samples, taps inside one block, the preview
    stealing voices, blocks of irregular lengths, the plug-in's message thread working beside. */
struct AuditedSession
{
    audit::Counts counts;
    int auditedBlocks = 0;
    float loudest = 0.0f;
};

std::optional<AuditedSession> runAuditedSession (PluginFormat, juce::String& error);

/** How many samples after the key the chord of key 48 starts, for a key at the given sample of
    a 512-sample block; empty if no chord came within four blocks. */
std::optional<int> keyChordLatency (PluginFormat, int keySample, bool offline);

/** The worst distance, in samples, of the sequencer's note-ons from the sample where their
    sixteenth begins and of its note-offs from exactly their gate length later, over two bars at
    120 BPM and 48 kHz in blocks cut as the lengths say; missing notes count as a miss. */
struct StepTiming
{
    juce::int64 worstNoteOnError = 0;
    juce::int64 worstNoteOffError = 0;
    int missingNotes = 0;
};

StepTiming measureStepTiming (PluginFormat, const std::vector<int>& blockLengths);

/** Prints the table of all the figures above for the built (or the environment's) bundles. */
int printMeasurements();

} // namespace chord_velvane::host_test::realtime
