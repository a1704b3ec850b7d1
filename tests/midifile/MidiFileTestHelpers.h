/*
 * Builds small MIDI files in memory for tests and turns a sequence into strings that compare
 * easily. Tests list events with absolute ticks, makeMidiFile sorts them and encodes the gaps
 * between them, and writeFile puts the bytes into a scratch folder. describeNotes covers the other
 * end, listing the notes a sequence holds.
 */
#pragma once

#include "model/SequenceData.h"
#include "support/TestEnvironment.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <string>
#include <vector>

namespace chord_velvane::test
{

/** Every note of the sequence as "page:step note/velocity/gate", in page, step and note order. */
inline std::vector<std::string> describeNotes (const SequenceData& sequence)
{
    std::vector<std::string> notes;

    for (int page = 0; page < SequenceData::numPages; ++page)
        for (int step = 0; step < PageData::numSteps; ++step)
            for (const auto& note : sequence.getPage (page)->getStep (step)->getNotes())
                notes.push_back (std::to_string (page) + ":" + std::to_string (step) + " " + std::to_string (note->getNoteNumber()) + "/" + std::to_string (note->getVelocity()) + "/" + std::to_string (note->getGateLength()));

    return notes;
}

/** One event of a test MIDI file: absolute tick, raw status, two data bytes. */
struct RawEvent
{
    int tick;
    int status;
    int data1;
    int data2;
};

inline RawEvent on (int tick, int note, int velocity = 100, int channel = 1)
{
    // The low four bits of the status hold the channel counted from zero, so channel 10 gives
    // 0x99.
    return { tick, 0x90 | (channel - 1), note, velocity };
}

inline RawEvent off (int tick, int note, int channel = 1)
{
    return { tick, 0x80 | (channel - 1), note, 0 };
}

inline void writeVariableLength (juce::MemoryOutputStream& out, juce::uint32 value)
{
    std::vector<juce::uint8> bytes { (juce::uint8) (value & 0x7f) };

    // Seven bits go into a byte, highest group first, and the top bit is set on the bytes before
    // the last. For 480 the last byte is 0x60, then 480 >> 7 leaves 3 and 0x83 goes in front. Zero
    // still yields one byte.
    while ((value >>= 7) != 0)
        bytes.insert (bytes.begin(), (juce::uint8) ((value & 0x7f) | 0x80));

    for (auto byte : bytes)
        out.writeByte ((char) byte);
}

/** A standard MIDI file written byte by byte. Each track's events are put in time order; events
    at the same tick keep the given order. */
inline juce::MemoryBlock makeMidiFile (int ticksPerQuarterNote,
                                       const std::vector<std::vector<RawEvent>>& tracks,
                                       int format = 1)
{
    juce::MemoryOutputStream out;
    out.write ("MThd", 4);
    out.writeIntBigEndian (6);
    out.writeShortBigEndian ((short) format);
    out.writeShortBigEndian ((short) tracks.size());
    out.writeShortBigEndian ((short) ticksPerQuarterNote);

    // Taken by value, so sorting leaves the caller's list in its order.
    for (auto track : tracks)
    {
        std::stable_sort (track.begin(), track.end(), [] (const RawEvent& a, const RawEvent& b)
                          { return a.tick < b.tick; });
        juce::MemoryOutputStream body;
        int lastTick = 0;

        for (const auto& event : track)
        {
            // Ticks must not be negative: a first event at -1 would wrap to a huge unsigned gap.
            writeVariableLength (body, (juce::uint32) (event.tick - lastTick));
            lastTick = event.tick;
            body.writeByte ((char) event.status);
            body.writeByte ((char) event.data1);
            body.writeByte ((char) event.data2);
        }

        body.writeByte (0);
        // The length is given because the text contains a zero byte, at which a plain string write
        // would stop.
        body.write ("\xff\x2f\x00", 3);

        out.write ("MTrk", 4);
        // The chunk length precedes the events, hence the separate body stream.
        out.writeIntBigEndian ((int) body.getDataSize());
        out << body.getMemoryBlock();
    }

    return out.getMemoryBlock();
}

inline juce::File writeFile (const ScratchFolder& folder, const juce::String& name, const juce::MemoryBlock& bytes)
{
    auto file = folder.getChildFile (name);
    file.replaceWithData (bytes.getData(), bytes.getSize());
    return file;
}

inline juce::File fixtureFile (const char* name)
{
    return juce::File (CV_SOURCE_DIR).getChildFile ("tests/midifile/fixtures").getChildFile (name);
}

} // namespace chord_velvane::test
