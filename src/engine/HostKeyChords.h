#pragma once

#include "engine/NoteArrays.h"
#include "engine/SnapshotPublisher.h"

#include <array>
#include <cstdint>

namespace chord_velvane
{

/** What every host MIDI key plays at the moment: the note numbers of the chord its note-on
    triggers (none for keys that play nothing). A plain value the message thread builds from the
    key maps and the current lists, and the audio thread reads to play a key's chord itself. */
struct HostKeyChords
{
    static constexpr int numKeys = 128;
    static constexpr int maxNotesPerChord = 6;

    struct Chord
    {
        std::int32_t noteCount = 0;
        std::array<std::int32_t, maxNotesPerChord> notes {};
    };

    std::array<Chord, numKeys> keys {};
};

using HostKeyChordPublisher = SnapshotPublisher<HostKeyChords>;

/** One host key event, as the audio thread acts on it at the key's own sample. */
struct HostKeyAction
{
    NoteSourceTag source = nullptr;
    bool isNoteOn = false;
    HostKeyChords::Chord chord; // note-ons only
    std::int32_t samplePosition = 0; // within the block it arrived in
};

/** The host key events of one block, in the order they came; reserved once, never allocating. */
using HostKeyActions = BoundedList<HostKeyAction>;

} // namespace chord_velvane
