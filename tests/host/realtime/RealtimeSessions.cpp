/*
 * Loads the plug-in, runs it block by block and turns the MIDI, audio and audit counts that come
 * back into figures. Each measurement makes its own HostedInstance, so nothing carries over
 * between them except the audit's own state. The two timing measurements render on the calling
 * thread and work out the error from event positions, while the audited session renders on a
 * second thread as the caller keeps handling messages. Stored sequences reach an instance through
 * its state XML, before the transport starts. The printing function runs all three for each built
 * format.
 */
#include "RealtimeSessions.h"

#include "../ModelXml.h"
#include "audit/AuditSession.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <thread>

namespace chord_velvane::host_test::realtime
{

namespace
{
    constexpr double sampleRate = 48000.0;
    constexpr juce::int64 samplesPerStep = 6000; // a sixteenth at 120 BPM and 48 kHz
    constexpr int warmUpBlocks = 200, auditedBlocks = 1000;

    // Swaps the sequence inside the instance's own saved state, so the rest of that state is
    // restored as it was. The final wait lets the message thread finish with the restore before
    // the caller starts playback.
    void useSequence (HostedInstance& host, int pageCount, const std::vector<model_xml::PlacedNote>& notes)
    {
        auto state = host.getStateXml();
        if (state == nullptr)
            return;

        model_xml::replaceChild (*state, model_xml::makeSequence ("Timing", pageCount, notes));
        host.setStateXml (*state);
        host.awaitMessageThread();
    }

    // Within a step the offsets i * 7 run from 0 to 35, so the modulo never makes two of the six
    // notes equal. Step 15 gives 67, 74, 81, 40, 47 and 54. Gates alternate between one and two
    // steps, so half of each chord is held into the next step.
    std::vector<model_xml::PlacedNote> denseSequence()
    {
        std::vector<model_xml::PlacedNote> notes;
        for (int page = 0; page < 2; ++page)
            for (int step = 0; step < 16; ++step)
                for (int i = 0; i < 6; ++i)
                    notes.push_back ({ page, step, { 40 + (step * 5 + i * 7) % 48, 90, 1 + (step + i) % 2 } });
        return notes;
    }

    /** Presses a key until the preview answers with sound: its samples are prepared in the
        background once the instance is prepared. */
    bool awaitPreviewSound (HostedInstance& host)
    {
        const auto deadline = juce::Time::getMillisecondCounterHiRes() + 10000.0;
        while (juce::Time::getMillisecondCounterHiRes() < deadline)
        {
            // The release comes before the result is checked, so no key stays down whichever way
            // the loop ends.
            host.pressKey (48);
            const auto sounded = host.getLastAudio().getMagnitude (0, 0, host.getLastAudio().getNumSamples()) > 0.0f;
            host.releaseKey (48);
            if (sounded)
                return true;
        }
        return false;
    }

    const char* formatName (PluginFormat format) { return format == PluginFormat::vst3 ? "VST3" : "LV2"; }
} // namespace

//==============================================================================
std::optional<AuditedSession> runAuditedSession (PluginFormat format, juce::String& error)
{
    HostedInstance host (format, sampleRate, 512);
    if (!host.isLoaded())
    {
        error = host.getLoadError();
        return std::nullopt;
    }

    useSequence (host, 2, denseSequence());
    if (!awaitPreviewSound (host))
    {
        error = "the preview never sounded";
        return std::nullopt;
    }

    // Only what the plug-in's binary does counts, not the host's side of the wrapper.
    audit::auditOnlyBinariesNamed ("ChordVelvanePlugin");
    // Set before the thread below is started, so the audio thread sees it without further
    // synchronisation.
    host.playHead.playing = true;

    AuditedSession session;
    session.auditedBlocks = auditedBlocks;
    // The audio thread fills the session without a lock; this flag only ends the message loop, and
    // the results are read after the join.
    std::atomic<bool> finished { false };

    std::thread audioThread ([&]
                             {
        const audit::AudioThreadScope scope;
        juce::MidiBuffer keys;
        // Reserved ahead of the loop, so that filling in each block's keys need not grow the
        // buffer while blocks are audited.
        keys.ensureSize (4096);

        for (int block = 0; block < warmUpBlocks + auditedBlocks; ++block)
        {
            // Blocks 0 to 199 run unaudited and blocks 200 to 1199 are counted, which makes the
            // 1000 audited blocks. The loudest level also takes in the warm-up.
            if (block == warmUpBlocks)
                audit::startAudit();

            const auto numSamples = audit::sessionBlockLengths[(size_t) block % audit::sessionBlockLengths.size()];
            audit::sessionKeysOfBlock (block, numSamples, keys);
            host.runBlock (keys, numSamples);
            session.loudest = std::max (session.loudest, host.getLastAudio().getMagnitude (0, 0, numSamples));
        }

        session.counts = audit::takeCounts();
        finished = true; });

    // The message thread works meanwhile: it handles the keys, and a host asks for the state.
    while (!finished)
    {
        pumpMessages (5);
        host.awaitMessageThread();
    }
    // The flag is set just before the thread function ends, so the thread may still be running
    // here. It uses locals of this function by reference and must be over before they go.
    audioThread.join();
    return session;
}

//==============================================================================
std::optional<int> keyChordLatency (PluginFormat format, int keySample, bool offline)
{
    HostedInstance host (format, sampleRate, 512);
    if (!host.isLoaded())
        return std::nullopt;

    host.get().setNonRealtime (offline);
    host.awaitMessageThread();

    juce::MidiBuffer key;
    key.addEvent (juce::MidiMessage::noteOn (1, 48, (juce::uint8) 100), keySample);

    // Only the first block carries the key; the empty ones after it leave room for a late chord.
    // With the key at sample 511, a note-on at sample 0 of the second block gives 512 + 0 - 511 =
    // 1.
    for (int block = 0; block < 4; ++block)
        for (const auto& event : host.runBlock (block == 0 ? key : juce::MidiBuffer()))
            if (event.isOn)
                return block * 512 + event.samplePosition - keySample;

    return std::nullopt;
}

StepTiming measureStepTiming (PluginFormat format, const std::vector<int>& blockLengths)
{
    StepTiming timing;
    HostedInstance host (format, sampleRate, 2048);
    if (!host.isLoaded())
        return timing;

    // One note a step, its number telling the step, gates of one to three steps.
    std::vector<model_xml::PlacedNote> notes;
    for (int step = 0; step < 16; ++step)
        notes.push_back ({ 0, step, { 40 + step, 100, 1 + step % 3 } });
    useSequence (host, 1, notes);
    host.playHead.playing = true;

    // Two bars of 16 steps are 192000 samples. The last block may run past that.
    constexpr juce::int64 length = 2 * 16 * samplesPerStep;
    std::map<std::pair<int, int>, juce::int64> ons, offs; // (bar, note) -> sample
    juce::int64 start = 0;
    for (size_t block = 0; start < length; ++block)
    {
        const auto numSamples = blockLengths[block % blockLengths.size()];
        for (const auto& event : host.runBlock ({}, numSamples))
        {
            const auto sample = start + event.samplePosition;
            auto& list = event.isOn ? ons : offs;
            // A note-off exactly on a bar line belongs to the bar just ended: at sample 96000 it
            // gives 95999 / 96000 = 0, while a note-on there opens bar 1.
            const auto bar = (int) ((event.isOn ? sample : sample - 1) / (16 * samplesPerStep));
            list.emplace (std::make_pair (bar, event.note), sample);
        }
        start += numSamples;
    }

    for (int bar = 0; bar < 2; ++bar)
        for (int step = 0; step < 16; ++step)
        {
            const auto exactOn = (bar * 16 + step) * samplesPerStep;
            const auto exactOff = exactOn + (1 + step % 3) * samplesPerStep;
            const auto on = ons.find ({ bar, 40 + step });
            if (on == ons.end())
            {
                ++timing.missingNotes;
                // Without its note-on the note counts as missing once, and its note-off is not
                // looked for.
                continue;
            }
            timing.worstNoteOnError = std::max (timing.worstNoteOnError, std::abs (on->second - exactOn));

            // Some gates of the second bar end at or after the last measured sample: step 14
            // starts at 180000 and would end at 198000. Only their note-ons are judged.
            if (exactOff >= length)
                continue;
            // A note-off belongs to the bar where its note began.
            const auto off = std::find_if (offs.begin(), offs.end(), [&] (const auto& o)
                                           { return o.first.second == 40 + step && o.second > on->second && o.second <= on->second + 4 * samplesPerStep; });
            if (off == offs.end())
                ++timing.missingNotes;
            else
                timing.worstNoteOffError = std::max (timing.worstNoteOffError, std::abs (off->second - exactOff));
        }

    return timing;
}

//==============================================================================
int printMeasurements()
{
    // The longest length, 2048, is also the block size measureStepTiming prepares its instance
    // with. The irregular lengths add up to 4058, which does not divide a step's 6000 samples, so
    // steps begin at changing offsets within the blocks.
    const std::vector<std::pair<const char*, std::vector<int>>> blockPatterns {
        { "64", { 64 } },
        { "512", { 512 } },
        { "2048", { 2048 } },
        { "irregular", { 512, 37, 1, 1024, 300, 2048, 7, 129 } },
    };

    for (const auto format : builtFormats())
    {
        std::printf ("== %s\n", formatName (format));

        std::printf ("key chord latency in samples (key at sample k of a 512-sample block):\n");
        for (const auto offline : { false, true })
            for (const auto keySample : { 0, 100, 511 })
            {
                const auto latency = keyChordLatency (format, keySample, offline);
                std::printf ("  %-9s k = %3d: %s\n", offline ? "offline" : "real time", keySample,
                             latency.has_value() ? std::to_string (*latency).c_str() : "no chord");
            }

        std::printf ("sequencer, worst error in samples (note-on / note-off), missing notes:\n");
        for (const auto& [name, lengths] : blockPatterns)
        {
            const auto timing = measureStepTiming (format, lengths);
            std::printf ("  blocks of %-9s: %lld / %lld, %d missing\n", name, (long long) timing.worstNoteOnError,
                         (long long) timing.worstNoteOffError, timing.missingNotes);
        }

        // Declared outside the condition so that the else branch can still print the reason for
        // the failure.
        juce::String error;
        if (const auto session = runAuditedSession (format, error))
        {
            const auto perThousand = [&] (std::int64_t count) { return (double) count * 1000.0 / session->auditedBlocks; };
            std::printf ("audio thread, per 1000 blocks, from the plug-in's binary: %.0f allocations, %.0f frees, "
                         "%.0f mutex locks, %lld mutexes also locked by another thread\n",
                         perThousand (session->counts.allocations), perThousand (session->counts.frees),
                         perThousand (session->counts.mutexLocks), (long long) session->counts.sharedMutexLocks);
            std::printf ("%s%s", session->counts.firstOffenders.c_str(), session->counts.mutexSites.c_str());
        }
        else
        {
            std::printf ("audited session failed: %s\n", error.toRawUTF8());
        }
    }
    return 0;
}

} // namespace chord_velvane::host_test::realtime
