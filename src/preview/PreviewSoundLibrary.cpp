#include "preview/PreviewSoundLibrary.h"

#include "preview/NoteExclusiveSynthesiser.h"
#include "preview/PreviewSampleMap.h"

namespace chord_velvane
{

PreviewSoundLibrary::PreviewSoundLibrary()
{
    juce::WavAudioFormat wavFormat;

    for (const auto& row : previewSampleMap)
    {
        auto stream = std::make_unique<juce::MemoryInputStream> (row.data, (size_t) row.size, false);
        std::unique_ptr<juce::AudioFormatReader> reader (wavFormat.createReaderFor (stream.release(), true));
        if (reader == nullptr)
            continue;

        juce::BigInteger notes;
        notes.setRange (row.lowNote, row.noteCount, true);

        sounds.add (new NoteExclusiveSound (row.name, *reader, notes, row.rootNote,
                                            attackSeconds, releaseSeconds, maxSampleLengthSeconds));
    }
}

void PreviewSoundLibrary::installInto (NoteExclusiveSynthesiser& synth) const
{
    synth.clearSounds();

    for (auto* sound : sounds)
        synth.addSound (sound);
}

} // namespace chord_velvane
