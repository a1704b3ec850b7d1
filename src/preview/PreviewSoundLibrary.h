#pragma once

#include "preview/NoteExclusiveSound.h"

namespace chord_velvane
{

class NoteExclusiveSynthesiser;

/** The decoded preview samples, made once and shared by every plug-in instance in the process
    (hold it through a juce::SharedResourcePointer): the samples are large as floats, and the
    sounds never change once built. */
class PreviewSoundLibrary
{
public:
    static constexpr double attackSeconds = 0.001;
    static constexpr double releaseSeconds = 0.5;
    static constexpr double maxSampleLengthSeconds = 10.0;

    /** Decodes every row of the sample map; a row whose data cannot be read is skipped. */
    PreviewSoundLibrary();

    const juce::ReferenceCountedArray<NoteExclusiveSound>& getSounds() const noexcept { return sounds; }

    /** Replaces the synthesiser's sounds by the shared ones. */
    void installInto (NoteExclusiveSynthesiser&) const;

private:
    juce::ReferenceCountedArray<NoteExclusiveSound> sounds;

    JUCE_DECLARE_NON_COPYABLE (PreviewSoundLibrary)
};

} // namespace chord_velvane
