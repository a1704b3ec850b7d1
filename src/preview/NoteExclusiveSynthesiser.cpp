#include "preview/NoteExclusiveSynthesiser.h"

namespace chord_velvane
{

namespace
{
    constexpr int anyNote = -1;
}

NoteExclusiveSynthesiser::NoteExclusiveSynthesiser()
{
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

void NoteExclusiveSynthesiser::noteOn (int midiChannel, int midiNoteNumber, float velocity)
{
    const juce::ScopedLock sl (lock);

    if (!soundOnForAudio.load())
    {
        fadeOutVoices (midiChannel, anyNote);
        return;
    }

    fadeOutVoices (midiChannel, midiNoteNumber);
    juce::Synthesiser::noteOn (midiChannel, midiNoteNumber, velocity);
}

} // namespace chord_velvane
