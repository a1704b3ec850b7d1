/*
 * Decides which voices sound, fade or are taken over when a note starts. A note-on first fades
 * voices through fadeOutVoices, then hands over to the framework, which calls findVoiceToSteal
 * when no voice is free and stealing is on. The sound-on switch reaches this path through an
 * atomic copy that valueChanged refreshes.
 */
#include "preview/NoteExclusiveSynthesiser.h"

#include <array>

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
    // Value listeners are called asynchronously, so noteOn sees a flipped switch only once this
    // has run.
    soundOnForAudio = (bool) value.getValue();
}

void NoteExclusiveSynthesiser::fadeOutVoices (int midiChannel, int midiNoteNumber)
{
    for (auto* voice : voices)
    {
        auto* exclusiveVoice = dynamic_cast<NoteExclusiveVoice*> (voice);
        if (exclusiveVoice == nullptr || !exclusiveVoice->isVoiceActive() || exclusiveVoice->isFadingOut())
            continue;

        // With anyNote the channel is not compared either, so voices on other channels fade too.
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
    // The cap still holds where jassert is compiled out, so add never outgrows the reserved
    // storage.
    for (int i = 0; i < juce::jmin (newSounds.size(), soundCapacity); ++i)
        sounds.add (newSounds.getUnchecked (i));
}

juce::SynthesiserVoice* NoteExclusiveSynthesiser::findVoiceToSteal (juce::SynthesiserSound* soundToPlay, int,
                                                                    int midiNoteNumber) const
{
    // The voices that can play the sound, oldest first, and the lowest and highest notes not yet
    // released, which are stolen only when nothing else is left.
    std::array<juce::SynthesiserVoice*, voiceCapacity> usable {};
    int numUsable = 0;
    juce::SynthesiserVoice* low = nullptr;
    juce::SynthesiserVoice* top = nullptr;

    for (auto* voice : voices)
    {
        if (numUsable == voiceCapacity || !voice->canPlaySound (soundToPlay))
            continue;

        auto position = numUsable++;
        // Insertion sort by start time: with voices started at 5 and 9 in the list, one started at
        // 7 moves 9 up and lands between them.
        for (; position > 0 && voice->wasStartedBefore (*usable[(size_t) position - 1]); --position)
            usable[(size_t) position] = usable[(size_t) position - 1];
        usable[(size_t) position] = voice;

        // A note held only by a pedal does not count as released, so it can be protected too.
        if (!voice->isPlayingButReleased())
        {
            const auto note = voice->getCurrentlyPlayingNote();
            if (low == nullptr || note < low->getCurrentlyPlayingNote())
                low = voice;
            if (top == nullptr || note > top->getCurrentlyPlayingNote())
                top = voice;
        }
    }

    // With one note playing, only the lowest is protected.
    if (top == low)
        top = nullptr;

    const auto oldestWhere = [&] (auto&& isWanted) -> juce::SynthesiserVoice*
    {
        for (int i = 0; i < numUsable; ++i)
            if (isWanted (usable[(size_t) i]))
                return usable[(size_t) i];
        return nullptr;
    };
    const auto unprotected = [&] (juce::SynthesiserVoice* v) { return v != low && v != top; };

    // This comes before the protection, so even the lowest or highest note gives way to its own
    // repeat.
    if (auto* v = oldestWhere ([&] (auto* voice) { return voice->getCurrentlyPlayingNote() == midiNoteNumber; }))
        return v;
    if (auto* v = oldestWhere ([&] (auto* voice) { return unprotected (voice) && voice->isPlayingButReleased(); }))
        return v;
    // Key up but still sounding here means a pedal holds the note.
    if (auto* v = oldestWhere ([&] (auto* voice) { return unprotected (voice) && !voice->isKeyDown(); }))
        return v;
    // With 48, 60 and 72 held down, 60 is taken here; with only 48 and 72 left, 72 goes below.
    if (auto* v = oldestWhere (unprotected))
        return v;

    // Only the protected notes are left: the highest goes before the lowest.
    return top != nullptr ? top : low;
}

void NoteExclusiveSynthesiser::noteOn (int midiChannel, int midiNoteNumber, float velocity)
{
    const juce::ScopedLock sl (lock);

    if (!soundOnForAudio.load())
    {
        fadeOutVoices (midiChannel, anyNote);
        return;
    }

    // This has to precede the framework's noteOn, as the new voice would match the same note and
    // channel and be faded as well.
    fadeOutVoices (midiChannel, midiNoteNumber);
    juce::Synthesiser::noteOn (midiChannel, midiNoteNumber, velocity);
}

} // namespace chord_velvane
