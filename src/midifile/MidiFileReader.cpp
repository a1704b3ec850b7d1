#include "midifile/MidiFileReader.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>

namespace chord_velvane
{

namespace
{

    /** A standard MIDI file starts with "MThd", or is wrapped in a RIFF container. Checking this
    first keeps a large file of another kind from being read into memory as a whole. */
    bool startsLikeMidiFile (juce::InputStream& stream)
    {
        const auto start = stream.getPosition();
        char magic[4] {};
        const auto bytesRead = stream.read (magic, (int) sizeof (magic));

        if (!stream.setPosition (start) || bytesRead != (int) sizeof (magic))
            return false;

        const auto tag = juce::String (juce::CharPointer_ASCII (magic), sizeof (magic));
        return tag == "MThd" || tag == "RIFF";
    }

    struct TimedNoteEvent
    {
        double tick;
        MidiNoteEvent event;
    };

    std::vector<TimedNoteEvent> collectNoteEvents (const juce::MidiFile& midiFile)
    {
        std::vector<TimedNoteEvent> events;

        for (int trackIndex = 0; trackIndex < midiFile.getNumTracks(); ++trackIndex)
        {
            for (const auto* holder : *midiFile.getTrack (trackIndex))
            {
                const auto& message = holder->message;
                const auto isNoteOn = message.isNoteOn(); // velocity above 0 only

                if (!isNoteOn && !message.isNoteOff()) // note-offs include velocity-0 note-ons
                    continue;

                // A damaged file can put a status byte where a data byte belongs.
                if (message.getNoteNumber() > 127)
                    continue;

                MidiNoteEvent event;
                event.noteNumber = message.getNoteNumber();
                event.velocity = isNoteOn ? (int) message.getVelocity() : 0;
                event.isNoteOn = isNoteOn;
                events.push_back ({ message.getTimeStamp(), event });
            }
        }

        std::stable_sort (events.begin(), events.end(),
                          [] (const TimedNoteEvent& a, const TimedNoteEvent& b)
                          { return a.tick < b.tick; });
        return events;
    }

} // namespace

std::optional<std::vector<MidiNoteEvent>> readMidiNoteEvents (juce::InputStream& stream)
{
    if (!startsLikeMidiFile (stream))
        return std::nullopt;

    juce::MidiFile midiFile;

    // Unmatched note-ons must stay open: closing them is the importer's job.
    if (!midiFile.readFrom (stream, false))
        return std::nullopt;

    // A negative time format counts SMPTE frames, which have no musical position; zero would
    // divide by zero.
    const auto ticksPerQuarterNote = (int) midiFile.getTimeFormat();

    if (ticksPerQuarterNote <= 0)
        return std::nullopt;

    std::vector<MidiNoteEvent> noteEvents;

    for (const auto& timed : collectNoteEvents (midiFile))
    {
        auto event = timed.event;
        event.position = timed.tick / ticksPerQuarterNote * 4.0;
        noteEvents.push_back (event);
    }

    return noteEvents;
}

std::optional<std::vector<MidiNoteEvent>> readMidiNoteEvents (const juce::File& file)
{
    if (!file.existsAsFile())
        return std::nullopt;

    juce::FileInputStream stream (file);

    if (!stream.openedOk())
        return std::nullopt;

    return readMidiNoteEvents (stream);
}

} // namespace chord_velvane
