#pragma once

// What the audited audio thread plays: the host MIDI of each block and the block lengths, the
// same in the plug-in's own test and through the formats' wrappers.

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>

namespace chord_velvane::audit
{

/** Block lengths a host may use, none longer than the 512 samples it prepared. */
constexpr std::array<int, 7> sessionBlockLengths { 512, 100, 7, 333, 1, 512, 64 };

/** The host MIDI of block n: stock, recommendation and Performance keys pressed and released at
    samples anywhere in the block, and every seventh block a tap inside it. */
inline void sessionKeysOfBlock (int block, int numSamples, juce::MidiBuffer& midi)
{
    static constexpr std::array<int, 9> keys { 48, 50, 52, 72, 73, 75, 60, 96, 97 };
    midi.clear();

    if (block % 3 == 0)
        midi.addEvent (juce::MidiMessage::noteOn (1, keys[(size_t) block % keys.size()], (juce::uint8) 100), (block * 37) % numSamples);
    if (block % 3 == 1)
        midi.addEvent (juce::MidiMessage::noteOff (1, keys[(size_t) (block - 1) % keys.size()]), (block * 53) % numSamples);
    if (block % 7 == 0)
    {
        midi.addEvent (juce::MidiMessage::noteOn (1, 49, (juce::uint8) 100), 0);
        midi.addEvent (juce::MidiMessage::noteOff (1, 49), numSamples - 1);
    }
}

} // namespace chord_velvane::audit
