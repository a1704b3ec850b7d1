#pragma once

#include "engine/PlaybackSequenceSnapshot.h"
#include "engine/SnapshotPublisher.h"

namespace chord_velvane
{

/** Hands the working sequence to the audio thread; an empty one-page sequence before the first
    publish. */
using PlaybackSequencePublisher = SnapshotPublisher<PlaybackSequenceSnapshot>;

} // namespace chord_velvane
