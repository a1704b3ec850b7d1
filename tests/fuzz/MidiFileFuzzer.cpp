// A MIDI file dropped on the editor: read, then placed on the steps of a fresh sequence.

#include "FuzzEnvironment.h"

#include "midifile/MidiFileImport.h"
#include "model/SequenceData.h"

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    chord_velvane::fuzz::setUpOnce();

    juce::MemoryInputStream stream (data, size, false);
    if (const auto events = chord_velvane::readMidiNoteEvents (stream))
    {
        chord_velvane::SequenceData sequence (nullptr);
        chord_velvane::placeMidiNoteEvents (*events, sequence);
    }
    return 0;
}
