/*
 * Gates and prepares note-ons before the framework synthesiser handles them. The switch travels
 * from a juce::Value into an atomic flag, which noteOn reads under the synthesiser's lock. With
 * the flag off, sounding voices fade and nothing starts; with it on, an earlier voice of the same
 * note fades first.
 */
#include "preview/NoteExclusiveSynthesiser.h"

namespace chord_velvane
{

namespace
{
    constexpr int anyNote = -1;
}

NoteExclusiveSynthesiser::NoteExclusiveSynthesiser()
{
    sounds.ensureStorageAllocated (soundCapacity);
    soundOn.addListener (this);
}

NoteExclusiveSynthesiser::~NoteExclusiveSynthesiser()
{
    soundOn.removeListener (this);
}

void NoteExclusiveSynthesiser::valueChanged (juce::Value& value)
{
    soundOnForAudio = (bool) value.getValue();
}

void NoteExclusiveSynthesiser::fadeOutVoices (int midiChannel, int midiNoteNumber)
{
    for (auto* voice : voices)
    {
        auto* exclusiveVoice = dynamic_cast<NoteExclusiveVoice*> (voice);
        if (exclusiveVoice == nullptr || !exclusiveVoice->isVoiceActive() || exclusiveVoice->isFadingOut())
            continue;

        if (midiNoteNumber == anyNote || (voice->getCurrentlyPlayingNote() == midiNoteNumber && voice->isPlayingChannel (midiChannel)))
            exclusiveVoice->fadeOut (fastFadeSeconds);
    }
}

void NoteExclusiveSynthesiser::adoptSoundsIfNone (const juce::ReferenceCountedArray<NoteExclusiveSound>& newSounds) noexcept
{
    const juce::ScopedLock sl (lock);

    if (!sounds.isEmpty())
        return;

    jassert (newSounds.size() <= soundCapacity);
    for (int i = 0; i < juce::jmin (newSounds.size(), soundCapacity); ++i)
        sounds.add (newSounds.getUnchecked (i));
}

void NoteExclusiveSynthesiser::noteOn (int midiChannel, int midiNoteNumber, float velocity)
{
    // The base class's noteOn takes the same lock again, which works because a
    // juce::CriticalSection is re-entrant.
    const juce::ScopedLock sl (lock);

    if (!soundOnForAudio.load())
    {
        fadeOutVoices (midiChannel, anyNote);
        return;
    }

    // This must come before the base call, which stops a voice on the same note and channel with
    // tail-off: a voice already fading ignores that and keeps its short fade.
    fadeOutVoices (midiChannel, midiNoteNumber);
    juce::Synthesiser::noteOn (midiChannel, midiNoteNumber, velocity);
}

} // namespace chord_velvane
