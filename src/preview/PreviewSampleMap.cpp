#include "preview/PreviewSampleMap.h"

#include "ChordVelvaneBinaryData.h"

namespace chord_velvane
{

// Rows: embedded bytes, byte size, file name, lowest note, number of notes, root note.
const std::array<PreviewSampleRow, 20> previewSampleMap { {
    PreviewSampleRow { ChordVelvaneBinaryData::EP1_024_wav, ChordVelvaneBinaryData::EP1_024_wavSize, "EP1_024.wav", 15, 12, 24 },
    PreviewSampleRow { ChordVelvaneBinaryData::EP1_028_wav, ChordVelvaneBinaryData::EP1_028_wavSize, "EP1_028.wav", 27, 3, 28 },
    PreviewSampleRow { ChordVelvaneBinaryData::EP1_032_wav, ChordVelvaneBinaryData::EP1_032_wavSize, "EP1_032.wav", 30, 4, 32 },
    PreviewSampleRow { ChordVelvaneBinaryData::EP1_036_wav, ChordVelvaneBinaryData::EP1_036_wavSize, "EP1_036.wav", 34, 5, 36 },
    PreviewSampleRow { ChordVelvaneBinaryData::EP1_040_wav, ChordVelvaneBinaryData::EP1_040_wavSize, "EP1_040.wav", 39, 3, 40 },
    PreviewSampleRow { ChordVelvaneBinaryData::EP1_044_wav, ChordVelvaneBinaryData::EP1_044_wavSize, "EP1_044.wav", 42, 4, 44 },
    PreviewSampleRow { ChordVelvaneBinaryData::EP1_048_wav, ChordVelvaneBinaryData::EP1_048_wavSize, "EP1_048.wav", 46, 5, 48 },
    PreviewSampleRow { ChordVelvaneBinaryData::EP1_052_wav, ChordVelvaneBinaryData::EP1_052_wavSize, "EP1_052.wav", 51, 3, 52 },
    PreviewSampleRow { ChordVelvaneBinaryData::EP1_056_wav, ChordVelvaneBinaryData::EP1_056_wavSize, "EP1_056.wav", 54, 4, 56 },
    PreviewSampleRow { ChordVelvaneBinaryData::EP1_060_wav, ChordVelvaneBinaryData::EP1_060_wavSize, "EP1_060.wav", 58, 5, 60 },
    PreviewSampleRow { ChordVelvaneBinaryData::EP1_064_wav, ChordVelvaneBinaryData::EP1_064_wavSize, "EP1_064.wav", 63, 4, 64 },
    PreviewSampleRow { ChordVelvaneBinaryData::EP1_068_wav, ChordVelvaneBinaryData::EP1_068_wavSize, "EP1_068.wav", 67, 3, 68 },
    PreviewSampleRow { ChordVelvaneBinaryData::EP1_072_wav, ChordVelvaneBinaryData::EP1_072_wavSize, "EP1_072.wav", 70, 5, 72 },
    PreviewSampleRow { ChordVelvaneBinaryData::EP1_076_wav, ChordVelvaneBinaryData::EP1_076_wavSize, "EP1_076.wav", 75, 3, 76 },
    PreviewSampleRow { ChordVelvaneBinaryData::EP1_080_wav, ChordVelvaneBinaryData::EP1_080_wavSize, "EP1_080.wav", 78, 4, 80 },
    PreviewSampleRow { ChordVelvaneBinaryData::EP1_084_wav, ChordVelvaneBinaryData::EP1_084_wavSize, "EP1_084.wav", 82, 4, 84 },
    PreviewSampleRow { ChordVelvaneBinaryData::EP1_088_wav, ChordVelvaneBinaryData::EP1_088_wavSize, "EP1_088.wav", 86, 4, 88 },
    PreviewSampleRow { ChordVelvaneBinaryData::EP1_092_wav, ChordVelvaneBinaryData::EP1_092_wavSize, "EP1_092.wav", 90, 4, 92 },
    PreviewSampleRow { ChordVelvaneBinaryData::EP1_096_wav, ChordVelvaneBinaryData::EP1_096_wavSize, "EP1_096.wav", 94, 4, 96 },
    PreviewSampleRow { ChordVelvaneBinaryData::EP1_100_wav, ChordVelvaneBinaryData::EP1_100_wavSize, "EP1_100.wav", 98, 9, 100 },
} };

} // namespace chord_velvane
