#pragma once

#include <array>

namespace chord_velvane
{

/** One sample of the preview electric piano: the embedded WAV bytes and the notes it plays. */
struct PreviewSampleRow
{
    const char* data;
    int size;
    const char* name;
    int lowNote;
    int noteCount;
    int rootNote;
};

/** The 20 samples, one every four semitones; their ranges are contiguous and cover notes
    15..106. */
extern const std::array<PreviewSampleRow, 20> previewSampleMap;

} // namespace chord_velvane
