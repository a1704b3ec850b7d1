/*
 * Checks the preview sound from the embedded samples up to the rendered audio: which sample a note
 * picks, at what pitch, how voices fade and end, and whether the 16-bit frames play back as a
 * float decoding would. SynthFixture plays notes through a synthesiser fed by the process-wide
 * sound library, and its voices ring on from one render to the next, so the order of render calls
 * matters. Other tests read the library and its sample map directly, or give the WAV parser
 * hand-built headers. The last one runs the sample generator and compares its output with the
 * stored sample.
 */
#include "preview/NoteExclusiveSynthesiser.h"
#include "preview/PreviewSampleMap.h"
#include "preview/Pcm16Frames.h"
#include "preview/PreviewSoundLibrary.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace chord_velvane;

namespace
{

constexpr double outputRate = 48000.0;

/** A preview synthesiser with the shared sounds and 16 voices at 48 kHz. */
struct SynthFixture
{
    SynthFixture()
    {
        library->installInto (synth);
        for (int i = 0; i < 16; ++i)
            synth.addVoice (new NoteExclusiveVoice());
        synth.setCurrentPlaybackSampleRate (outputRate);
    }

    /** Renders `numSamples`, with note-ons (velocity 100) for `notes` at `eventSample`. */
    juce::AudioBuffer<float> render (int numSamples, std::initializer_list<int> notes = {}, int eventSample = 0)
    {
        juce::MidiBuffer midi;
        for (auto note : notes)
            midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), eventSample);

        juce::AudioBuffer<float> buffer (2, numSamples);
        // renderNextBlock adds to what the buffer holds, so it has to start silent for the
        // magnitude checks to mean anything.
        buffer.clear();
        synth.renderNextBlock (buffer, midi, 0, numSamples);
        return buffer;
    }

    // Counts fading and silent voices too, since they stay active until they end; with the default
    // of -1 the note is ignored.
    std::vector<NoteExclusiveVoice*> activeVoices (int note = -1)
    {
        std::vector<NoteExclusiveVoice*> result;
        for (int i = 0; i < synth.getNumVoices(); ++i)
            if (auto* v = dynamic_cast<NoteExclusiveVoice*> (synth.getVoice (i)); v->isVoiceActive() && (note < 0 || v->getCurrentlyPlayingNote() == note))
                result.push_back (v);
        return result;
    }

    juce::String soundNameOf (NoteExclusiveVoice* voice)
    {
        auto sound = voice->getCurrentlyPlayingSound();
        return dynamic_cast<NoteExclusiveSound*> (sound.get())->getName();
    }

    // Declared before synth, so this hold on the shared library outlasts the synthesiser that
    // plays its sounds.
    juce::SharedResourcePointer<PreviewSoundLibrary> library;
    NoteExclusiveSynthesiser synth;
};

/** Fundamental of a steady stretch by autocorrelation, refined by a parabola through the peak. */
double estimateFrequency (const juce::AudioBuffer<float>& buffer, int from, int count, double minHz, double maxHz)
{
    // Needs count + maxLag + 1 samples after from, since the sums read x[i + lag] up to one lag
    // beyond maxLag.
    const auto* x = buffer.getReadPointer (0, from);
    const auto minLag = (int) (outputRate / maxHz), maxLag = (int) (outputRate / minHz) + 1;
    std::vector<double> r ((size_t) maxLag + 2, 0.0);
    // One lag more on either side than is searched, so the parabola has both neighbours even when
    // the peak lies at the edge of the range.
    for (int lag = minLag - 1; lag <= maxLag + 1; ++lag)
        for (int i = 0; i < count; ++i)
            r[(size_t) lag] += (double) x[i] * x[i + lag];

    int best = minLag;
    for (int lag = minLag; lag <= maxLag; ++lag)
        if (r[(size_t) lag] > r[(size_t) best])
            best = lag;

    // Whole lags are too coarse for high notes: note 106 has a period of 12.87 samples, and lag 13
    // alone would read about 17 cents flat, well beyond the 5 allowed. The offset is the
    // parabola's vertex relative to best.
    const auto a = r[(size_t) best - 1], b = r[(size_t) best], c = r[(size_t) best + 1];
    const auto offset = 0.5 * (a - c) / (a - 2.0 * b + c);
    return outputRate / (best + offset);
}

double hz (int note) { return 440.0 * std::pow (2.0, (note - 69) / 12.0); }

double cents (double measured, double expected) { return 1200.0 * std::log2 (measured / expected); }

struct PitchCase
{
    int note;
    const char* sample;
};

void PrintTo (const PitchCase& c, std::ostream* os) { *os << "note " << c.note; }

class PreviewPitch : public ::testing::TestWithParam<PitchCase>
{
};

TEST_P (PreviewPitch, PlaysTheRightSampleAtTheNotesPitch)
{
    SynthFixture f;
    const auto& c = GetParam();
    const auto buffer = f.render (48000, { c.note });

    const auto voices = f.activeVoices (c.note);
    ASSERT_EQ (voices.size(), 1u);
    EXPECT_EQ (f.soundNameOf (voices[0]), c.sample);

    // Low notes need a longer window: note 15 is about 19.4 Hz, so ten periods take some 24,684
    // samples. Starting at 12,000, a quarter of a second in, and adding the longest lag of about
    // 3,086, the reads still end within the 48,000 rendered.
    const auto tenPeriods = (int) (10.0 * outputRate / hz (c.note));
    // Searching from 0.8 to 1.25 times the expected pitch leaves out the octaves above and below,
    // which autocorrelation easily mistakes for the fundamental.
    const auto measured = estimateFrequency (buffer, 12000, std::max (8192, tenPeriods), hz (c.note) * 0.8, hz (c.note) * 1.25);
    EXPECT_NEAR (cents (measured, hz (c.note)), 0.0, 5.0) << measured;
}

// The number in a sample's name is its recorded note, so 15 is played nine semitones down from 24
// and 106 six up from 100, the widest shifts among these cases.
INSTANTIATE_TEST_SUITE_P (NoteExclusiveSynthesiser, PreviewPitch, ::testing::Values (PitchCase { 60, "EP1_060.wav" }, // its recorded pitch
                                                                                     PitchCase { 62, "EP1_060.wav" }, // two semitones up
                                                                                     PitchCase { 63, "EP1_064.wav" }, // one semitone down
                                                                                     PitchCase { 15, "EP1_024.wav" }, PitchCase { 45, "EP1_044.wav" }, PitchCase { 98, "EP1_100.wav" }, PitchCase { 106, "EP1_100.wav" }),
                          [] (const auto& testInfo)
                          { return "Note" + std::to_string (testInfo.param.note); });

TEST (NoteExclusiveSynthesiser, NotesOutside15To106AreSilent)
{
    SynthFixture f;
    for (auto note : { 0, 14, 107, 127 })
    {
        const auto buffer = f.render (2048, { note });
        EXPECT_TRUE (f.activeVoices().empty()) << note;
        EXPECT_EQ (buffer.getMagnitude (0, 2048), 0.0f) << note;
    }
}

TEST (NoteExclusiveSynthesiser, ARepeatedNoteFadesTheRingingVoiceWithin5ms)
{
    SynthFixture f;
    f.render (512, { 64 });
    auto first = f.activeVoices (64);
    ASSERT_EQ (first.size(), 1u);

    // The fade is exactly 240 samples long: after 239 both voices still hold note 64, and the
    // single sample rendered next ends the old one.
    f.render (239, { 64 }); // 240 samples at 48 kHz is 5 ms
    EXPECT_EQ (f.activeVoices (64).size(), 2u);
    EXPECT_TRUE (first[0]->isFadingOut());

    f.render (1);
    const auto now = f.activeVoices (64);
    ASSERT_EQ (now.size(), 1u);
    EXPECT_NE (now[0], first[0]);
    EXPECT_FALSE (now[0]->isFadingOut());
}

TEST (NoteExclusiveSynthesiser, SoundOffFadesEverythingAtTheNextNoteOnAndStartsNothing)
{
    SynthFixture f;
    juce::Value editorSwitch (juce::var (true));
    // referTo shares the editor's value, so the synthesiser follows the switch. Value listeners
    // are told asynchronously, which is why the pending messages are dispatched after each change
    // and before rendering.
    f.synth.getSoundOnValue().referTo (editorSwitch);

    f.render (512, { 60, 64, 67 });
    editorSwitch = false;
    test::dispatchPendingMessages();

    EXPECT_GT (f.render (512).getMagnitude (0, 512), 0.0f); // ringing until a note-on arrives
    EXPECT_EQ (f.activeVoices().size(), 3u);

    // Note 72 only triggers the fade: the three ringing voices are gone after 240 samples, the
    // other 272 of the block are silent, and no voice for 72 begins.
    const auto faded = f.render (512, { 72 });
    EXPECT_GT (faded.getMagnitude (0, 0, 240), 0.0f);
    EXPECT_EQ (faded.getMagnitude (0, 240, 272), 0.0f);
    EXPECT_TRUE (f.activeVoices().empty());

    editorSwitch = true;
    test::dispatchPendingMessages();
    f.render (64, { 72 });
    EXPECT_EQ (f.activeVoices (72).size(), 1u);
}

TEST (NoteExclusiveSynthesiser, ReleaseTailsOffAndTheVoiceEndsWithTheSample)
{
    SynthFixture f;
    f.render (512, { 100 });
    juce::MidiBuffer off;
    off.addEvent (juce::MidiMessage::noteOff (1, 100), 0);
    juce::AudioBuffer<float> buffer (2, 48000);
    buffer.clear();
    f.synth.renderNextBlock (buffer, off, 0, 48000);

    // 0.5 s release (timed at the sample's own rate): audible at first, silent after
    EXPECT_GT (buffer.getMagnitude (0, 0, 2000), 0.0f);
    // Half a second is 22,050 samples at the sample's 44.1 kHz and 24,000 at the output rate;
    // silence is checked from 30,000, clear of both, to the end of the buffer.
    EXPECT_EQ (buffer.getMagnitude (0, 30000, 18000), 0.0f);

    // a voice stays allocated, silent, until its read position passes the end of the sample
    EXPECT_EQ (f.activeVoices().size(), 1u);
    // Ten more seconds: note 100 is played at its recorded pitch, so this goes past the end of a
    // sample of at most 8.3 s.
    for (int i = 0; i < 10; ++i)
        f.render (48000);
    EXPECT_TRUE (f.activeVoices().empty());
}

//==============================================================================
TEST (PreviewSamples, TwentyContiguousRowsCover15To106)
{
    // The note the next row must start at. Stepping by noteCount catches both a gap and an
    // overlap; the final 107 is one past the last playable note.
    int expectedLow = 15;
    for (const auto& row : previewSampleMap)
    {
        EXPECT_EQ (row.lowNote, expectedLow) << row.name;
        EXPECT_EQ (juce::String (row.name), juce::String::formatted ("EP1_%03d.wav", row.rootNote));
        EXPECT_GE (row.rootNote, row.lowNote);
        EXPECT_LT (row.rootNote, row.lowNote + row.noteCount);
        expectedLow = row.lowNote + row.noteCount;
    }
    EXPECT_EQ (expectedLow, 107);
}

TEST (PreviewSamples, DecodeAsCleanEvenMonoNotes)
{
    juce::SharedResourcePointer<PreviewSoundLibrary> library;
    library->prepareInBackground();
    ASSERT_TRUE (library->waitUntilReady (10000));
    const auto& sounds = library->getSounds();
    ASSERT_EQ (sounds.size(), 20);

    std::vector<float> attackLevels;
    for (auto* sound : sounds)
    {
        SCOPED_TRACE (sound->getName());
        EXPECT_EQ (sound->getNumChannels(), 1);
        EXPECT_EQ (sound->getOwnedBytes(), 0u) << "the embedded 16-bit frames are played where they are";
        EXPECT_DOUBLE_EQ (sound->getSourceSampleRate(), 44100.0);
        const auto seconds = sound->getLength() / 44100.0;
        EXPECT_GE (seconds, 6.8);
        EXPECT_LE (seconds, 8.3);

        const auto length = sound->getLength();
        std::vector<float> x ((size_t) length);
        for (int i = 0; i < length; ++i)
            x[(size_t) i] = sound->getSample (0, i);

        EXPECT_EQ (x[0], 0.0f); // no click at the start
        EXPECT_EQ (x[(size_t) length - 1], 0.0f); // faded to true zero
        // Index length is one past the last frame. Linear interpolation reads one frame ahead, so
        // the end needs this margin.
        EXPECT_EQ (sound->getFrame (0, length), 0); // reads past the end are silence
        EXPECT_LT (std::abs (x[1]), 0.01f);

        double sum = 0.0, attackEnergy = 0.0;
        float peak = 0.0f;
        for (int i = 0; i < length; ++i)
        {
            sum += x[(size_t) i];
            peak = std::max (peak, std::abs (x[(size_t) i]));
            // 22050 frames are half a second at 44.1 kHz; their mean energy becomes an RMS level,
            // so the length of the decay does not count.
            if (i < 22050)
                attackEnergy += (double) x[(size_t) i] * x[(size_t) i];
        }
        EXPECT_LT (std::abs (sum / length), 1.0e-4); // no DC
        EXPECT_LE (peak, 0.9f); // headroom below full scale

        attackLevels.push_back ((float) std::sqrt (attackEnergy / 22050.0));
    }

    // even loudness across the keyboard: the first half second of every note within 8 dB
    const auto [quietest, loudest] = std::minmax_element (attackLevels.begin(), attackLevels.end());
    EXPECT_LT (juce::Decibels::gainToDecibels (*loudest / *quietest), 8.0f);
}

/** The sample decoded by the framework's WAV reader into floats, as the preview held it before
    it kept 16-bit frames. */
std::vector<float> floatDecodeOf (const PreviewSampleRow& row)
{
    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatReader> reader (wav.createReaderFor (new juce::MemoryInputStream (row.data, (size_t) row.size, false), true));
    if (reader == nullptr)
        return {};

    juce::AudioBuffer<float> buffer (1, (int) reader->lengthInSamples);
    reader->read (&buffer, 0, buffer.getNumSamples(), 0, true, false);
    return { buffer.getReadPointer (0), buffer.getReadPointer (0) + buffer.getNumSamples() };
}

struct RenderCase
{
    // Index into previewSampleMap and also into the synthesiser's sounds, so the test relies on
    // both having the same order.
    int row;
    int note;
    double outputRate;
};

void PrintTo (const RenderCase& c, std::ostream* os) { *os << "note " << c.note << " at " << c.outputRate; }

class PreviewRender16Bit : public ::testing::TestWithParam<RenderCase>
{
};

// The 16-bit frames hold exactly what the float decoding held, and a voice renders them as it
// rendered the floats: linear interpolation at the note's pitch, times the envelope and the
// velocity. At the sample's own rate and root note no interpolation happens at all.
TEST_P (PreviewRender16Bit, MatchesTheFloatRender)
{
    const auto& c = GetParam();
    const auto& row = previewSampleMap[(size_t) c.row];
    const auto reference = floatDecodeOf (row);
    ASSERT_FALSE (reference.empty());

    juce::SharedResourcePointer<PreviewSoundLibrary> library;
    NoteExclusiveSynthesiser synth;
    library->installInto (synth);
    synth.addVoice (new NoteExclusiveVoice());
    synth.setCurrentPlaybackSampleRate (c.outputRate);

    auto* sound = dynamic_cast<NoteExclusiveSound*> (synth.getSound (c.row).get());
    ASSERT_NE (sound, nullptr);
    ASSERT_EQ ((size_t) sound->getLength(), reference.size());
    // One 16-bit step is about 3.05e-5, so a tolerance of 1e-7 leaves no room for a frame that is
    // off by even one.
    for (int i = 0; i < sound->getLength(); ++i)
        ASSERT_NEAR (sound->getSample (0, i), reference[(size_t) i], 1.0e-7f) << "frame " << i;

    constexpr int numSamples = 20000;
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, c.note, (juce::uint8) 100), 0);
    juce::AudioBuffer<float> out (1, numSamples);
    out.clear();
    synth.renderNextBlock (out, midi, 0, numSamples);

    // The float render after the attack (1 ms), where the envelope holds at 1.
    const auto ratio = std::pow (2.0, (c.note - row.rootNote) / 12.0) * 44100.0 / c.outputRate;
    const auto velocity = 100.0f / 127.0f;
    double position = 0.0;
    float worst = 0.0f;
    for (int i = 0; i < numSamples; ++i, position += ratio)
    {
        // Splits the read position into a whole frame and a fraction. Note 62 from root 60 at 48
        // kHz advances 1.1225 * 44100 / 48000 = 1.0313 frames per sample, so sample 1 mixes about
        // 97% of frame 1 with 3% of frame 2. After 20,000 samples that is roughly frame 20,625,
        // far from the end of a sample of several seconds.
        const auto index = (size_t) position;
        const auto alpha = (float) (position - (double) index);
        const auto expected = (reference[index] * (1.0f - alpha) + reference[index + 1] * alpha) * velocity;
        // Skips twice the attack time, 88 samples at 44.1 kHz, because the expected value leaves
        // the envelope out.
        if (i > (int) (0.002 * c.outputRate))
            worst = std::max (worst, std::abs (out.getSample (0, i) - expected));
    }
    EXPECT_LT (worst, 1.0e-6f);
}

// Each row number must be the one the map gives for the note, since the expected ratio uses that
// row's root while the synthesiser picks the sound by itself.
INSTANTIATE_TEST_SUITE_P (NoteExclusiveSynthesiser, PreviewRender16Bit,
                          ::testing::Values (RenderCase { 9, 60, 44100.0 }, // the recorded pitch at the sample's rate
                                             RenderCase { 9, 62, 48000.0 }, // interpolated, up
                                             RenderCase { 10, 63, 48000.0 }, // interpolated, down
                                             RenderCase { 19, 106, 96000.0 }, // the highest note
                                             RenderCase { 0, 15, 44100.0 }), // the lowest note
                          [] (const auto& testInfo)
                          { return "Note" + std::to_string (testInfo.param.note) + "At" + std::to_string ((int) testInfo.param.outputRate); });

TEST (PreviewSoundLibrary, PreparesNothingUntilAskedThenPublishesEverySoundAtOnce)
{
    PreviewSoundLibrary library; // a library of its own, not the process's shared one
    EXPECT_FALSE (library.isReady());
    EXPECT_TRUE (library.getSounds().isEmpty());
    EXPECT_FALSE (library.waitUntilReady (1)) << "nothing is prepared before it is asked for";

    library.prepareInBackground();
    library.prepareInBackground(); // once only
    ASSERT_TRUE (library.waitUntilReady (10000));
    EXPECT_EQ (library.getSounds().size(), 20);
}

TEST (PreviewSoundLibrary, ReadsSixteenBitWavFramesInPlaceAndRefusesEverythingElse)
{
    // 44-byte header of a mono 16-bit file with three frames
    juce::MemoryOutputStream wav;
    auto writeHeader = [&] (int formatTag, int bits, int channels)
    {
        wav.reset();
        wav.write ("RIFF", 4);
        // The RIFF size leaves out its own first eight bytes: 44 of header plus 6 of data is 50,
        // less 8 makes 42.
        wav.writeInt (36 + 6);
        wav.write ("WAVEfmt ", 8);
        wav.writeInt (16);
        wav.writeShort ((short) formatTag);
        wav.writeShort ((short) channels);
        wav.writeInt (44100);
        wav.writeInt (44100 * channels * bits / 8);
        wav.writeShort ((short) (channels * bits / 8));
        wav.writeShort ((short) bits);
        wav.write ("data", 4);
        wav.writeInt (6);
        for (short frame : { 0, 16384, -32768 })
            wav.writeShort (frame);
    };

    writeHeader (1, 16, 1);
    juce::HeapBlock<juce::int16> aligned (32); // keeps the frames at an even address
    std::memcpy (aligned.get(), wav.getData(), wav.getDataSize());
    const auto frames = findPcm16FramesInWav (aligned.get(), wav.getDataSize());
    ASSERT_TRUE (frames.has_value());
    EXPECT_EQ (frames->numChannels, 1);
    EXPECT_EQ (frames->numFrames, 3);
    EXPECT_DOUBLE_EQ (frames->sampleRate, 44100.0);
    EXPECT_EQ (frames->data[1], 16384);
    EXPECT_EQ (frames->data[2], -32768);

    // 30 bytes end inside the format chunk, whose contents run from byte 20 to 36.
    EXPECT_FALSE (findPcm16FramesInWav (aligned.get(), 30).has_value()) << "truncated header";
    // Starting one byte in, the data begins with "IFF" instead of "RIFF".
    EXPECT_FALSE (findPcm16FramesInWav (reinterpret_cast<const char*> (aligned.get()) + 1, wav.getDataSize()).has_value()) << "not a WAV";

    writeHeader (3, 32, 1); // float
    std::memcpy (aligned.get(), wav.getData(), wav.getDataSize());
    EXPECT_FALSE (findPcm16FramesInWav (aligned.get(), wav.getDataSize()).has_value());

    writeHeader (1, 24, 1);
    std::memcpy (aligned.get(), wav.getData(), wav.getDataSize());
    EXPECT_FALSE (findPcm16FramesInWav (aligned.get(), wav.getDataSize()).has_value());
}

} // namespace

namespace
{

// Holds only as long as the generator writes the same bytes on each run; it needs python3 to be
// found and CV_SOURCE_DIR to point at the source tree.
TEST (PreviewSamples, GeneratorReproducesTheCommittedSample)
{
    const juce::File sourceDir (CV_SOURCE_DIR);
    const auto committed = sourceDir.getChildFile ("resources/samples/EP1_100.wav");
    test::ScratchFolder scratch;

    juce::ChildProcess generator;
    ASSERT_TRUE (generator.start (juce::StringArray { "python3",
                                                      sourceDir.getChildFile ("tools/generate_epiano_samples.py").getFullPathName(),
                                                      "--notes", "100",
                                                      "--out", scratch.getFolder().getFullPathName() }));
    // Reads until the generator has finished, so the exit code asked for next is final and the
    // text can explain a failure.
    const auto output = generator.readAllProcessOutput();
    ASSERT_EQ (generator.getExitCode(), 0u) << output;

    juce::MemoryBlock expected, regenerated;
    ASSERT_TRUE (committed.loadFileAsData (expected));
    ASSERT_TRUE (scratch.getChildFile ("EP1_100.wav").loadFileAsData (regenerated));
    EXPECT_TRUE (expected == regenerated);
}

} // namespace
