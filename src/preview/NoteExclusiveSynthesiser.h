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

    void noteOn (int midiChannel, int midiNoteNumber, float velocity) override;

private:
    void valueChanged (juce::Value&) override;
    void fadeOutVoices (int midiChannel, int midiNoteNumber);

    juce::Value soundOn { juce::var (true) };
    std::atomic<bool> soundOnForAudio { true }; // what the audio thread reads

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NoteExclusiveSynthesiser)
};

} // namespace chord_velvane
