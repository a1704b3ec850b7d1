// The MIDI input key map, driven through each plug-in format: host MIDI goes in with one block,
// the chord comes out in that block at the key's own sample, and the plug-in's message thread
// does the rest of what the key does.

#include "ModelXml.h"
#include "PluginHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

using namespace chord_velvane::host_test;

namespace
{

const std::vector<int> houseSlot0 { 42, 53, 58, 61 };

std::vector<int> sorted (std::vector<int> notes)
{
    std::sort (notes.begin(), notes.end());
    return notes;
}

// Where HostedInstance::pressKey and releaseKey put their keys in the block.
constexpr int pressSample = 3, releaseSample = 7;

std::vector<NoteEvent> expectedOns (const std::vector<int>& notes, int sample = pressSample)
{
    std::vector<NoteEvent> events;
    for (const auto note : notes)
        events.push_back (noteOnAt (note, 100, sample));
    return events;
}

std::vector<NoteEvent> expectedOffs (const std::vector<int>& notes, int sample = releaseSample)
{
    std::vector<NoteEvent> events;
    for (const auto note : notes)
        events.push_back (noteOffAt (note, sample));
    return events;
}

/** The events in a fixed order: the order of simultaneous notes is not part of the contract. */
std::vector<NoteEvent> normalised (std::vector<NoteEvent> events)
{
    std::sort (events.begin(), events.end(), [] (const NoteEvent& a, const NoteEvent& b)
               { return std::tie (a.samplePosition, a.isOn, a.note) < std::tie (b.samplePosition, b.isOn, b.note); });
    return events;
}

class HostKeyMap : public EachFormat
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (host.isLoaded()) << host.getLoadError();
    }

    /** Sends MIDI that must not make the plug-in sound, then key 48 as a barrier: the posted
        batches are handled in order, so once key 48 answers the first batch has been handled.
        Returns that answer (the chord of slot 0 and nothing else, if the batch did nothing). */
    std::vector<NoteEvent> sendSilentThenBarrier (const juce::MidiBuffer& silent)
    {
        EXPECT_TRUE (host.runBlock (silent).empty());
        const auto answer = host.pressKey (48);
        host.releaseKey (48);
        return answer;
    }

    HostedInstance host { GetParam() };
};

TEST_P (HostKeyMap, StockKeySoundsFirstFactorySlotAtTheKeysSampleAndItsReleaseEndsItAtTheReleasesSample)
{
    EXPECT_EQ (normalised (host.pressKey (48)), expectedOns (houseSlot0));
    EXPECT_EQ (normalised (host.releaseKey (48)), expectedOffs (houseSlot0));
}

TEST_P (HostKeyMap, StockKeys48To60PlayTheThirteenSlots)
{
    // "minor" fills all 13 slots: a minor triad on every root from 48 up.
    auto state = host.getStateXml();
    ASSERT_NE (state, nullptr);
    state->setAttribute ("SelectedChordsetName", "minor");
    state->deleteAllChildElementsWithTagName ("ChordsetData");
    host.setStateXml (*state);

    for (int key = 48; key <= 60; ++key)
        EXPECT_EQ (sorted (host.chordOfKey (key)), (std::vector<int> { key, key + 3, key + 7 })) << "key " << key;
}

TEST_P (HostKeyMap, AnyChannelTriggersAndReleasesAndOutputStaysOnChannel1)
{
    for (int channel = 1; channel <= 16; ++channel)
    {
        SCOPED_TRACE ("channel " + std::to_string (channel));
        EXPECT_EQ (normalised (host.pressKey (48, channel)), expectedOns (houseSlot0));

        // A note-on with velocity 0 is a release as well.
        juce::MidiBuffer release;
        if (channel % 2 == 0)
            release.addEvent (juce::MidiMessage::noteOn (channel, 48, (juce::uint8) 0), 0);
        else
            release.addEvent (juce::MidiMessage::noteOff (channel, 48, (juce::uint8) 64), 0);
        EXPECT_EQ (normalised (host.sendAndAwaitAnswer (release)), expectedOffs (houseSlot0, 0));
    }
}

TEST_P (HostKeyMap, UnmappedKeysAndOtherMessagesDoNothing)
{
    const auto firstRecommendation = host.chordOfKey (72);
    ASSERT_FALSE (firstRecommendation.empty());

    juce::MidiBuffer unmapped;
    for (int key = 0; key < 128; ++key)
    {
        const bool mapped = (key >= 48 && key <= 60) || key == 69 || key == 71 || (key >= 72 && key <= 103);
        if (!mapped)
        {
            unmapped.addEvent (juce::MidiMessage::noteOn (1 + key % 16, key, (juce::uint8) 100), key % 500);
            unmapped.addEvent (juce::MidiMessage::noteOff (1 + key % 16, key), key % 500 + 1);
        }
    }
    unmapped.addEvent (juce::MidiMessage::controllerEvent (1, 64, 127), 10);
    unmapped.addEvent (juce::MidiMessage::programChange (1, 5), 11);
    unmapped.addEvent (juce::MidiMessage::pitchWheel (1, 12000), 12);
    unmapped.addEvent (juce::MidiMessage::aftertouchChange (1, 72, 90), 13);
    unmapped.addEvent (juce::MidiMessage::channelPressureChange (1, 90), 14);

    EXPECT_EQ (normalised (sendSilentThenBarrier (unmapped)), expectedOns (houseSlot0));
    EXPECT_EQ (host.chordOfKey (72), firstRecommendation) << "the recommendation page moved";
}

//==============================================================================
/** Recommendation keys, whose lists depend on the chord table: the tests find what they need
    through the boundary instead of assuming list lengths. */
class HostRecommendationKeys : public HostKeyMap
{
protected:
    static constexpr int followUpFilter = 0, voicingFilter = 1;

    /** Makes the given chord slot 0 of the working chordset (the recommendations follow slot 0,
        the chord-stock selection) and sets the Standard list's filter mode (follow-ups or
        voicings). */
    void useStockChord (const std::vector<int>& chord, int filterMode = followUpFilter)
    {
        auto state = host.getStateXml();
        ASSERT_NE (state, nullptr);
        auto* session = state->getChildByName ("SessionState");
        ASSERT_NE (session, nullptr);
        auto* standardPane = session->getChildByAttribute ("Index", "0");
        ASSERT_NE (standardPane, nullptr);
        standardPane->setAttribute ("FilterMode", filterMode);
        auto* chordset = model_xml::chordsetOf (*state);
        ASSERT_NE (chordset, nullptr);

        std::vector<model_xml::Note> notes;
        for (const auto n : chord)
            notes.push_back ({ n, 100, 4 });
        model_xml::setNotes (*model_xml::slotOf (*chordset, 0), notes);
        host.setStateXml (*state);
    }

    /** Sends the MIDI in one block and lets the plug-in's message thread handle it; returns what
        it sounded. Whatever it sounded ends in that block too: every key of the MIDI is released
        in it. */
    std::vector<int> soundedBy (const juce::MidiBuffer& midi)
    {
        const auto answer = host.runBlock (midi);
        host.awaitMessageThread();
        EXPECT_EQ (sorted (notesOf (answer, false)), sorted (notesOf (answer, true))) << "a note left sounding";
        return sorted (notesOf (answer, true));
    }

    std::vector<int> probe (int key)
    {
        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::noteOn (1, key, (juce::uint8) 100), 0);
        midi.addEvent (juce::MidiMessage::noteOff (1, key), 100);
        return soundedBy (midi);
    }

    std::vector<std::vector<int>> probeAll()
    {
        std::vector<std::vector<int>> chords;
        for (int key = 72; key <= 103; ++key)
            chords.push_back (probe (key));
        return chords;
    }

    void turnPage (int key)
    {
        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::noteOn (1, key, (juce::uint8) 100), 0);
        midi.addEvent (juce::MidiMessage::noteOff (1, key), 1);
        EXPECT_TRUE (soundedBy (midi).empty()) << "page key " << key << " sounded";
    }
};

TEST_P (HostRecommendationKeys, Keys72To103SoundTheCurrentListWhichFollowsStockSlot0)
{
    useStockChord ({ 48, 52, 55 });
    const auto firstList = probeAll();
    useStockChord ({ 45, 48, 52 });
    const auto secondList = probeAll();

    for (const auto* list : { &firstList, &secondList })
    {
        const auto filled = (size_t) std::count_if (list->begin(), list->end(), [] (const auto& c)
                                                    { return !c.empty(); });
        EXPECT_GT (filled, 0u);
        // The list is packed from key 72 on, and holds no chord twice.
        EXPECT_TRUE (std::all_of (list->begin(), list->begin() + (long) filled, [] (const auto& c)
                                  { return !c.empty(); }));
        EXPECT_EQ (std::set<std::vector<int>> (list->begin(), list->begin() + (long) filled).size(), filled);
    }
    EXPECT_NE (firstList, secondList);
}

TEST_P (HostRecommendationKeys, Keys69And71SoundNothingAndLeaveAOnePageListInPlace)
{
    useStockChord ({ 42, 53, 58, 61 });
    ASSERT_TRUE (probe (103).empty()) << "this list needs a single page";

    const auto onlyPage = probeAll();
    turnPage (71);
    EXPECT_EQ (probeAll(), onlyPage);
    turnPage (69);
    EXPECT_EQ (probeAll(), onlyPage);
}

TEST_P (HostRecommendationKeys, Keys69And71TurnPagesOfALongList)
{
    // The Voicing filter lists every root voicing of the chord: D major has pages of 32 to turn.
    useStockChord ({ 50, 54, 57 }, voicingFilter);
    std::vector<std::vector<std::vector<int>>> pages { probeAll() };
    ASSERT_FALSE (pages.front().back().empty()) << "the first page is not full";

    std::set<std::vector<int>> seen (pages.front().begin(), pages.front().end());
    while (!pages.back().back().empty() && pages.size() < 16)
    {
        turnPage (71);
        const auto first = probe (72);
        ASSERT_FALSE (first.empty());
        if (first == pages.back().front())
            break; // key 71 on the last page leaves it in place
        EXPECT_EQ (seen.count (first), 0u) << "page " << pages.size() << " starts with a chord shown before";
        pages.push_back (probeAll());
        seen.insert (pages.back().begin(), pages.back().end());
    }
    ASSERT_GE (pages.size(), 2u);

    turnPage (71); // beyond the last page it stays
    EXPECT_EQ (probe (72), pages.back().front());
    for (size_t page = pages.size() - 1; page-- > 0;)
    {
        turnPage (69);
        EXPECT_EQ (probe (72), pages[page].front()) << "page " << page;
    }
    EXPECT_EQ (probeAll(), pages.front());
    turnPage (69); // before the first page it stays
    EXPECT_EQ (probe (72), pages.front().front());
}

TEST_P (HostKeyMap, ANewChordCutsTheHeldOneAndSharedNotesRestartInTheSameBlock)
{
    // House slot 0 (42 53 58 61) and slot 3 (42 56 58 61 65) share 42, 58 and 61.
    host.pressKey (48);
    const auto cut = normalised (host.pressKey (51));

    std::vector<NoteEvent> expected;
    for (const auto note : houseSlot0)
        expected.push_back (noteOffAt (note, pressSample));
    for (const auto note : { 42, 56, 58, 61, 65 })
        expected.push_back (noteOnAt (note, 100, pressSample));
    EXPECT_EQ (cut, normalised (expected));
}

//==============================================================================
// In a DAW the audio thread runs while the plug-in's message thread handles the MIDI. A chord
// must still start within one block: if a block ran between two of its notes being scheduled,
// its later notes would start a block late and, being chord triggers, cut its earlier notes.
class HostChordTiming : public EachFormat
{
};

TEST_P (HostChordTiming, AChordTriggeredWhileBlocksRunStartsInOneBlockAndKeepsAllItsNotes)
{
    HostedInstance host (GetParam(), 48000.0, 16);
    ASSERT_TRUE (host.isLoaded()) << host.getLoadError();

    const std::vector<int> chords[] { { 40, 44, 47, 50, 53, 57 }, { 41, 45, 48, 51, 54, 58 } };
    auto state = host.getStateXml();
    ASSERT_NE (state, nullptr);
    for (int slot = 0; slot < 2; ++slot)
    {
        std::vector<model_xml::Note> notes;
        for (const auto n : chords[slot])
            notes.push_back ({ n, 100, 4 });
        model_xml::setNotes (*model_xml::slotOf (*model_xml::chordsetOf (*state), slot), notes);
    }
    host.setStateXml (*state);

    int splitChords = 0, notesCutByTheirOwnChord = 0;
    constexpr int trials = 3000, maxBlocksPerTrial = 20000;

    for (int trial = 0; trial < trials; ++trial)
    {
        const auto& chord = chords[trial % 2];
        const auto isOwnNote = [&chord] (int note)
        { return std::find (chord.begin(), chord.end(), note) != chord.end(); };

        juce::MidiBuffer press;
        press.addEvent (juce::MidiMessage::noteOn (1, 48 + trial % 2, (juce::uint8) 100), 0);

        // No waiting for the message thread here: blocks run while it schedules the chord (it
        // may even start some notes in the block that carried the key).
        int blocksWithNoteOns = 0, noteOns = 0;
        for (int block = 0; block < maxBlocksPerTrial && noteOns < (int) chord.size(); ++block)
        {
            const auto events = host.runBlock (block == 0 ? press : juce::MidiBuffer());
            const auto ons = notesOf (events, true).size();
            blocksWithNoteOns += ons > 0 ? 1 : 0;
            noteOns += (int) ons;
            for (const auto note : notesOf (events, false))
                notesCutByTheirOwnChord += isOwnNote (note) ? 1 : 0;
        }
        for (const auto note : notesOf (host.runBlock(), false))
            notesCutByTheirOwnChord += isOwnNote (note) ? 1 : 0;

        ASSERT_EQ (noteOns, (int) chord.size()) << "trial " << trial;
        splitChords += blocksWithNoteOns > 1 ? 1 : 0;
    }

    EXPECT_EQ (splitChords, 0) << "of " << trials << " chord triggers";
    EXPECT_EQ (notesCutByTheirOwnChord, 0);
}

INSTANTIATE_FOR_EACH_FORMAT (HostKeyMap);
INSTANTIATE_FOR_EACH_FORMAT (HostRecommendationKeys);
INSTANTIATE_FOR_EACH_FORMAT (HostChordTiming);

} // namespace
