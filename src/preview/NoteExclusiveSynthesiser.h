#pragma once

#include "preview/NoteExclusiveVoice.h"

#include <juce_data_structures/juce_data_structures.h>

#include <atomic>

namespace chord_velvane
{

/** The preview sampler: the framework synthesiser, except that a note number never rings on two
    voices (a repeated note-on fades the ringing voice out within 5 ms) and that it starts no
    note while its sound-on switch is off. */
class NoteExclusiveSynthesiser : public juce::Synthesiser
    , private juce::Value::Listener
{
public:
    static constexpr double fastFadeSeconds = 0.005;

    NoteExclusiveSynthesiser();
    ~NoteExclusiveSynthesiser() override;

    /** Make this refer to the value that the editor's SOUND button edits. */
    juce::Value& getSoundOnValue() noexcept { return soundOn; }

    /** The sound-on switch as the audio thread sees it; any thread. */
    bool isSoundOn() const noexcept { return soundOnForAudio.load(); }

    void noteOn (int midiChannel, int midiNoteNumber, float velocity) override;

    /** The most voices a steal looks through (the preview uses 16). */
    static constexpr int voiceCapacity = 64;

    /** The framework's stealing rules (the oldest note first; the lowest and highest held notes
        protected), chosen from a list on the stack instead of one the framework allocates and
        guards with a lock on every steal. */
    juce::SynthesiserVoice* findVoiceToSteal (juce::SynthesiserSound*, int midiChannel, int midiNoteNumber) const override;

    /** The most sounds the synthesiser holds without allocating. */
    static constexpr int soundCapacity = 32;

    /** Adds the sounds, if it has none yet. Safe on the audio thread: the room for them was
        made when the synthesiser was built, so nothing is allocated, and it takes only the
        synthesiser's own lock, which rendering takes anyway (call it where no other thread
        renders: on the audio thread, or while the host prepares). The caller keeps the sounds
        alive for as long as the synthesiser, so none is ever deleted here. */
    void adoptSoundsIfNone (const juce::ReferenceCountedArray<NoteExclusiveSound>& newSounds) noexcept;

private:
    void valueChanged (juce::Value&) override;
    void fadeOutVoices (int midiChannel, int midiNoteNumber);

    juce::Value soundOn { juce::var (true) };
    std::atomic<bool> soundOnForAudio { true }; // what the audio thread reads

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NoteExclusiveSynthesiser)
};

} // namespace chord_velvane
