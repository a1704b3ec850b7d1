// Damaged state chunks handed over by the host: each is survived, leaves a playable plug-in,
// and a good chunk afterwards restores fully. A chunk the plug-in cannot read is kept as it
// came: the host gets the same bytes back, and the instance plays on from the state it had.

#include "ModelXml.h"
#include "PluginHost.h"
#include "StateChunk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <tuple>

using namespace chord_velvane::host_test;

namespace
{

const std::vector<int> goodSlot0 { 55, 59, 62, 67 };
const std::vector<int> laterSlot0 { 47, 50, 54, 57 };

std::vector<int> sorted (std::vector<int> notes)
{
    std::sort (notes.begin(), notes.end());
    return notes;
}

/** The fresh instance's state with slot 0 of the working chordset replaced. */
std::unique_ptr<juce::XmlElement> stateWithSlot0 (const juce::XmlElement& base, const std::vector<int>& slot0)
{
    auto state = std::make_unique<juce::XmlElement> (base);
    std::vector<model_xml::Note> notes;
    for (const auto n : slot0)
        notes.push_back ({ n, 100, 4 });
    model_xml::setNotes (*model_xml::slotOf (*model_xml::chordsetOf (*state), 0), notes);
    return state;
}

juce::MemoryBlock randomBytes (int size, juce::int64 seed, const char* prefix = "")
{
    juce::Random random (seed);
    juce::MemoryBlock block ((size_t) size);
    random.fillBitsRandomly (block.getData(), block.getSize());
    block.copyFrom (prefix, 0, std::min ((size_t) size, std::strlen (prefix)));
    return block;
}

juce::MemoryBlock withByteAt (juce::MemoryBlock block, size_t offset, char value)
{
    static_cast<char*> (block.getData())[offset] = value;
    return block;
}

/** What a damaged chunk should do. */
enum class Outcome
{
    kept, // not readable: the model stays exactly as it was and the host gets the bytes back
    loaded, // the document in it is restored as a whole
    repaired, // a valid document with bad values: loaded as far as the values allow
};

struct DamageCase
{
    const char* name;
    Outcome outcome;
    std::function<juce::MemoryBlock (const juce::MemoryBlock& goodChunk, const juce::XmlElement& goodState)> damage;
    /** For repaired documents: what the restored state must hold. */
    std::function<void (juce::XmlElement& restored)> expectRepaired = [] (juce::XmlElement&) {};
};

void PrintTo (const DamageCase& damageCase, std::ostream* out)
{
    *out << damageCase.name;
}

std::vector<int> notesOfStep (juce::XmlElement& state, int page, int step)
{
    return model_xml::noteNumbersIn (*model_xml::stepOf (*model_xml::sequenceOf (state), page, step));
}

juce::MemoryBlock chunkOfEdited (const juce::XmlElement& good, const std::function<void (juce::XmlElement&)>& edit)
{
    juce::XmlElement state (good);
    edit (state);
    return encodeStateChunk (state);
}

juce::XmlElement& firstNote (juce::XmlElement& state)
{
    return *model_xml::slotOf (*model_xml::chordsetOf (state), 0)->getChildElement (0);
}

const DamageCase damageCases[] {
    { "Empty", Outcome::kept, [] (const auto&, const auto&)
      { return juce::MemoryBlock(); } },
    { "HeaderOnly", Outcome::kept, [] (const auto& chunk, const auto&)
      { return juce::MemoryBlock (chunk.getData(), 8); } },
    { "TruncatedInTheXml", Outcome::kept, [] (const auto& chunk, const auto&)
      { return juce::MemoryBlock (chunk.getData(), chunk.getSize() / 2); } },
    { "RandomBytes", Outcome::kept, [] (const auto&, const auto&)
      { return randomBytes (3000, 17); } },
    { "RandomBytesAfterTheMagic", Outcome::kept, [] (const auto&, const auto&)
      { return randomBytes (3000, 18, "VC2!"); } },
    { "WrongMagic", Outcome::kept, [] (const auto& chunk, const auto&)
      { return withByteAt (chunk, 3, '?'); } },
    { "ZeroLength", Outcome::kept, [] (const auto& chunk, const auto&)
      { return withLengthField (chunk, 0); } },
    { "NegativeLength", Outcome::kept, [] (const auto& chunk, const auto&)
      { return withLengthField (chunk, -5); } },
    { "LengthCuttingTheXml", Outcome::kept, [] (const auto& chunk, const auto&)
      { return withLengthField (chunk, 100); } },
    { "InvalidUtf8", Outcome::kept, [] (const auto& chunk, const auto&)
      { return withByteAt (chunk, 60, (char) 0xff); } },
    { "NotXml", Outcome::kept, [] (const auto&, const auto&)
      { return encodeStateChunk (juce::String ("just some text, no markup")); } },
    { "XmlOfAnotherType", Outcome::kept, [] (const auto&, const auto& good)
      {
          juce::XmlElement other ("SequenceDataList");
          other.addChildElement (new juce::XmlElement (*good.getChildByName ("SequenceData")));
          return encodeStateChunk (other);
      } },
    { "NestedFortyThousandLevelsDeep", Outcome::kept, [] (const auto&, const auto&)
      { return encodeStateChunk (juce::String::repeatedString ("<KestrixVelvanePluginState>", 40000)
                                 + juce::String::repeatedString ("</KestrixVelvanePluginState>", 40000)); } },
    { "LengthLargerThanTheData", Outcome::loaded, [] (const auto& chunk, const auto&)
      { return withLengthField (chunk, 1 << 30); } },
    { "NoteValuesOutOfRange", Outcome::repaired, [] (const auto&, const auto& good)
      { return chunkOfEdited (good, [] (juce::XmlElement& state)
                              {
              firstNote (state).setAttribute ("NoteNumber", 200);
              auto* step = model_xml::stepOf (*model_xml::sequenceOf (state), 0, 0);
              model_xml::setNotes (*step, { { 60, 300, 4 }, { 62, -1, 4 }, { 64, 100, 999 }, { -3, 100, 4 } });
              // A note with no attributes at all.
              step->addChildElement (new juce::XmlElement ("NoteData")); }); },
      [] (juce::XmlElement& restored)
      {
          // Invalid notes are dropped, never sent masked to seven bits.
          EXPECT_EQ (model_xml::noteNumbersIn (*model_xml::slotOf (*model_xml::chordsetOf (restored), 0)), (std::vector<int> { 59, 62, 67 }));
          EXPECT_TRUE (notesOfStep (restored, 0, 0).empty());
      } },
    { "TooManyNotesSlotsAndPages", Outcome::repaired, [] (const auto&, const auto& good)
      { return chunkOfEdited (good, [] (juce::XmlElement& state)
                              {
              model_xml::setNotes (*model_xml::stepOf (*model_xml::sequenceOf (state), 0, 1),
                                   { { 40, 100, 1 }, { 41, 100, 1 }, { 42, 100, 1 }, { 43, 100, 1 }, { 44, 100, 1 },
                                     { 45, 100, 1 }, { 46, 100, 1 }, { 47, 100, 1 }, { 48, 100, 1 } });
              auto* chordset = model_xml::chordsetOf (state);
              for (int i = 0; i < 7; ++i)
                  chordset->addChildElement (model_xml::makeStep ({ { 70, 100, 4 } }).release());
              auto* sequence = model_xml::sequenceOf (state);
              for (int i = 0; i < 5; ++i)
                  sequence->addChildElement (new juce::XmlElement (*sequence->getChildElement (0))); }); },
      [] (juce::XmlElement& restored)
      {
          EXPECT_EQ (notesOfStep (restored, 0, 1), (std::vector<int> { 40, 41, 42, 43, 44, 45 }));
      } },
    { "PageSizeAndNamesOutOfRange", Outcome::repaired, [] (const auto&, const auto& good)
      { return chunkOfEdited (good, [] (juce::XmlElement& state)
                              {
              model_xml::sequenceOf (state)->setAttribute ("PageSize", 99);
              model_xml::sequenceOf (state)->setAttribute ("Creation", "not a time");
              state.setAttribute ("SelectedChordsetName", juce::String::repeatedString ("x", 5000));
              state.setAttribute ("SelectedSequenceName", ""); }); },
      [] (juce::XmlElement& restored)
      {
          EXPECT_EQ (model_xml::sequenceOf (restored)->getIntAttribute ("PageSize"), 8);
          EXPECT_EQ (restored.getStringAttribute ("SelectedChordsetName"), "House");
          EXPECT_EQ (model_xml::noteNumbersIn (*model_xml::slotOf (*model_xml::chordsetOf (restored), 0)), goodSlot0);
      } },
    { "ChildrenOfTheWrongTypes", Outcome::repaired, [] (const auto&, const auto& good)
      {
          return chunkOfEdited (good, [] (juce::XmlElement& state)
                                {
              model_xml::chordsetOf (state)->getChildElement (2)->setTagName ("PageData");
              model_xml::sequenceOf (state)->getChildElement (0)->setTagName ("ChordsetData");
              state.addChildElement (new juce::XmlElement ("Unexpected")); });
      } },
};

/** Checks the limits every restored state must keep, whatever the chunk held. */
void expectStateWithinLimits (const juce::XmlElement& state)
{
    auto* chordset = model_xml::chordsetOf (const_cast<juce::XmlElement&> (state));
    auto* sequence = model_xml::sequenceOf (const_cast<juce::XmlElement&> (state));
    ASSERT_NE (chordset, nullptr);
    ASSERT_NE (sequence, nullptr);

    EXPECT_EQ (chordset->getNumChildElements(), 13);
    EXPECT_EQ (sequence->getNumChildElements(), 8);
    EXPECT_GE (sequence->getIntAttribute ("PageSize"), 1);
    EXPECT_LE (sequence->getIntAttribute ("PageSize"), 8);

    std::vector<const juce::XmlElement*> steps;
    for (auto* slot : chordset->getChildIterator())
        steps.push_back (slot);
    for (auto* page : sequence->getChildIterator())
    {
        EXPECT_EQ (page->getNumChildElements(), 16);
        for (auto* step : page->getChildIterator())
            steps.push_back (step);
    }

    for (const auto* step : steps)
    {
        EXPECT_LE (step->getNumChildElements(), 6);
        for (const auto& note : model_xml::notesIn (*step))
        {
            EXPECT_TRUE (note.number >= 0 && note.number <= 127) << note.number;
            EXPECT_TRUE (note.velocity >= 0 && note.velocity <= 127) << note.velocity;
            EXPECT_TRUE (note.gateLength >= 0 && note.gateLength <= 63) << note.gateLength;
        }
    }
}

/** A loaded instance with the good state in place, and a later state to tell a chunk that
    loads from one that is ignored. */
class HostWithTwoStates : public ::testing::Test
{
protected:
    explicit HostWithTwoStates (PluginFormat format)
        : host (format)
    {
    }

    void SetUp() override
    {
        ASSERT_TRUE (host.isLoaded()) << host.getLoadError();
        const auto fresh = host.getStateXml();
        ASSERT_NE (fresh, nullptr);
        goodState = stateWithSlot0 (*fresh, goodSlot0);
        laterState = stateWithSlot0 (*fresh, laterSlot0);
        host.setStateXml (*goodState);
    }

    bool isGood (const juce::XmlElement* state) const { return state != nullptr && state->isEquivalentTo (goodState.get(), false); }
    bool isLater (const juce::XmlElement* state) const { return state != nullptr && state->isEquivalentTo (laterState.get(), false); }

    /** After a chunk that did not load over the later state: the host gets the later state
        back, or (when the plug-in kept an unreadable chunk) bytes that are no state, while the
        instance plays on from the later state. */
    bool keptTheLaterState (const juce::XmlElement* state)
    {
        return isLater (state) || (!isAState (state) && sorted (host.chordOfKey (48)) == laterSlot0);
    }

    static bool isAState (const juce::XmlElement* state) { return state != nullptr && state->hasTagName ("KestrixVelvanePluginState"); }

    /** Whether the host gets back the very chunk it handed over at the start of a VST3
        component state. (A damaged LV2 state is not taken apart here: only the host's own
        parser reads damaged Turtle; such a state counts by its document alone.) */
    bool handedBack (const juce::MemoryBlock& stored)
    {
        if (host.getFormat() != PluginFormat::vst3)
            return false;

        const auto chunk = host.getChunk();
        return chunk.getSize() <= stored.getSize() && std::memcmp (chunk.getData(), stored.getData(), chunk.getSize()) == 0;
    }

    void expectAGoodStateRestoresFully()
    {
        host.setStateXml (*goodState);
        EXPECT_TRUE (isGood (host.getStateXml().get()));
        EXPECT_EQ (sorted (host.chordOfKey (48)), goodSlot0);
    }

    /** Hands 300 randomly damaged copies of a good stored state to the plug-in (a few bytes
        changed, every third copy cut short as well): each leaves a well-formed state within its
        limits, and a good state restores fully afterwards. */
    void expectRandomDamageSurvived (const juce::MemoryBlock& goodStored, juce::int64 seed,
                                     const std::function<std::unique_ptr<juce::XmlElement> (const juce::MemoryBlock&)>& restore)
    {
        juce::Random random (seed);

        for (int round = 0; round < 300; ++round)
        {
            auto damaged = goodStored;
            auto* bytes = static_cast<juce::uint8*> (damaged.getData());
            for (int i = 1 + random.nextInt (4); --i >= 0;)
                bytes[random.nextInt ((int) damaged.getSize())] = (juce::uint8) random.nextInt (256);

            if (round % 3 == 0)
                damaged.setSize ((size_t) random.nextInt ({ 1, (int) damaged.getSize() }));

            SCOPED_TRACE ("round " + std::to_string (round));
            const auto state = restore (damaged);

            // Not readable: kept as it came, so the host gets those bytes back, never nothing.
            if (!isAState (state.get()) || handedBack (damaged))
                EXPECT_FALSE (host.getChunk().isEmpty());
            else
                expectStateWithinLimits (*state);
        }

        expectAGoodStateRestoresFully();
    }

    HostedInstance host;
    std::unique_ptr<juce::XmlElement> goodState, laterState;
};

class HostDamagedChunk : public HostWithTwoStates
    , public ::testing::WithParamInterface<std::tuple<PluginFormat, DamageCase>>
{
protected:
    HostDamagedChunk()
        : HostWithTwoStates (std::get<0> (GetParam()))
    {
    }
};

TEST_P (HostDamagedChunk, IsSurvivedAndALaterGoodChunkRestoresFully)
{
    const auto& damageCase = std::get<1> (GetParam());
    const auto goodChunk = encodeStateChunk (*goodState);
    // Another state is in place first, so that a chunk that loads is told from one ignored.
    host.setStateXml (*laterState);
    const auto damaged = damageCase.damage (goodChunk, *goodState);
    host.setChunk (damaged);

    if (damageCase.outcome == Outcome::kept)
    {
        EXPECT_EQ (sorted (host.chordOfKey (48)), laterSlot0) << "the damaged chunk changed the state";

        // Nothing handed over leaves the state the host gets as it was.
        if (damaged.isEmpty())
            EXPECT_TRUE (isLater (host.getStateXml().get()));
        else
            EXPECT_EQ (host.getChunk(), damaged) << "the host did not get the damaged chunk back";
    }
    else
    {
        const auto afterDamage = host.getStateXml();
        ASSERT_NE (afterDamage, nullptr) << "no well-formed state after the damaged chunk";
        expectStateWithinLimits (*afterDamage);

        if (damageCase.outcome == Outcome::loaded)
        {
            EXPECT_TRUE (afterDamage->isEquivalentTo (goodState.get(), false)) << "the chunk's document was not restored";
            EXPECT_EQ (sorted (host.chordOfKey (48)), goodSlot0);
        }
        else
        {
            damageCase.expectRepaired (*afterDamage);
            // Whatever slot 0 holds now is what key 48 sounds.
            if (const auto slot0 = model_xml::noteNumbersIn (*model_xml::slotOf (*model_xml::chordsetOf (*afterDamage), 0)); !slot0.empty())
                EXPECT_EQ (sorted (host.chordOfKey (48)), slot0);
        }
    }

    host.setStateXml (*goodState);
    const auto restored = host.getStateXml();
    ASSERT_NE (restored, nullptr);
    EXPECT_TRUE (restored->isEquivalentTo (goodState.get(), false));
    EXPECT_EQ (sorted (host.chordOfKey (48)), goodSlot0);
}

INSTANTIATE_TEST_SUITE_P (Cases, HostDamagedChunk, ::testing::Combine (::testing::ValuesIn (builtFormats()), ::testing::ValuesIn (damageCases)),
                          [] (const auto& info)
                          { return std::string (std::get<1> (info.param).name) + "_" + nameOf (std::get<0> (info.param)); });

//==============================================================================
// Damage to the whole component state as a host stores it: the plug-in's chunk followed by the
// VST3 wrapper's trailer (an int64 zero, the bypass block, its int64 size, "JUCEPrivateData").
// Only the VST3 wrapper adds such a trailer; the LV2 equivalents follow below.
class HostDamagedComponentState : public HostWithTwoStates
{
protected:
    HostDamagedComponentState()
        : HostWithTwoStates (PluginFormat::vst3)
    {
    }

    void SetUp() override
    {
        HostWithTwoStates::SetUp();
        if (HasFatalFailure())
            return;

        goodComponentState = host.getComponentState();
        chunkSize = host.getChunk().getSize();
        ASSERT_GT (chunkSize, 0u);
        ASSERT_GT (goodComponentState.getSize(), chunkSize);
    }

    /** Puts the later state in place, hands the bytes over as the component state and returns
    the plug-in's state afterwards. */
    std::unique_ptr<juce::XmlElement> restoreOverLaterState (const juce::MemoryBlock& componentState)
    {
        host.setStateXml (*laterState);
        host.setComponentState (componentState);
        return host.getStateXml();
    }

    juce::MemoryBlock goodComponentState;
    size_t chunkSize = 0;
};

TEST_F (HostDamagedComponentState, EveryTrailerByteSetToEachValueLeavesTheChunkUsable)
{
    constexpr size_t identifierSize = 15;
    const auto size = goodComponentState.getSize();
    const auto sizeFieldStart = size - identifierSize - 8;

    for (auto offset = chunkSize; offset < size; ++offset)
    {
        for (const auto value : { 0x00, 0x01, 0x7f, 0x80, 0xc3, 0xfe, 0xff })
        {
            if (static_cast<const juce::uint8*> (goodComponentState.getData())[offset] == value)
                continue;

            SCOPED_TRACE ("byte " + std::to_string (offset - chunkSize) + " of the trailer set to " + std::to_string (value));
            const auto state = restoreOverLaterState (withByteAt (goodComponentState, offset, (char) value));

            // Only a damaged size field can hide the chunk: it may then cut the chunk short, which
            // leaves the state as it was. Every other damage leaves the chunk whole.
            if (offset >= sizeFieldStart && offset < sizeFieldStart + 8)
                EXPECT_TRUE (isGood (state.get()) || keptTheLaterState (state.get()));
            else
                EXPECT_TRUE (isGood (state.get()));
        }
    }

    expectAGoodStateRestoresFully();
}

TEST_F (HostDamagedComponentState, TruncatedAtEveryLengthOfTheTrailerRestoresTheChunk)
{
    for (auto length = chunkSize; length < goodComponentState.getSize(); ++length)
    {
        SCOPED_TRACE ("cut to " + std::to_string (length - chunkSize) + " bytes of the trailer");
        EXPECT_TRUE (isGood (restoreOverLaterState ({ goodComponentState.getData(), length }).get()));
    }

    expectAGoodStateRestoresFully();
}

TEST_F (HostDamagedComponentState, RandomDamageAnywhereIsSurvived)
{
    // The cuts fall sometimes inside the trailer, sometimes inside the chunk.
    expectRandomDamageSurvived (goodComponentState, 20261213, [this] (const auto& damaged)
                                { return restoreOverLaterState (damaged); });
}

//==============================================================================
// The LV2 equivalents. JUCE's LV2 hosting stores the saved state as Turtle text, in which the
// chunk is the JUCE base64 text of the LV2 wrapper's state property. A damaged project hands
// back damaged Turtle, which the host's parser takes apart before the plug-in sees anything, or
// a damaged property text, which the LV2 wrapper decodes before the plug-in's reader runs.
class HostDamagedLv2State : public HostWithTwoStates
{
protected:
    HostDamagedLv2State()
        : HostWithTwoStates (PluginFormat::lv2)
    {
    }

    void SetUp() override
    {
        SKIP_UNLESS_BUILT (PluginFormat::lv2);
        HostWithTwoStates::SetUp();
        if (HasFatalFailure())
            return;

        goodHostState = host.getHostState();
        ASSERT_TRUE (isGood (decodeStateChunk (chunkOfLv2State (goodHostState)).get()));
    }

    std::unique_ptr<juce::XmlElement> restoreOverLaterState (const juce::MemoryBlock& hostState)
    {
        host.setStateXml (*laterState);
        host.setHostState (hostState);
        return host.getStateXml();
    }

    juce::MemoryBlock goodHostState;
};

TEST_F (HostDamagedLv2State, DamagedPropertyTextsAreSurvived)
{
    const auto goodText = encodeStateChunk (*goodState).toBase64Encoding();
    const auto dot = goodText.indexOfChar ('.');
    const auto goodSize = goodText.substring (0, dot).getIntValue();
    const auto withSize = [&] (const juce::String& size)
    { return size + goodText.substring (dot); };

    struct TextCase
    {
        const char* name;
        juce::String text;
        bool keepsTheLaterState;
    };
    const TextCase cases[] {
        { "empty", "", true },
        { "no size", "abcdef", true },
        { "only a size", "12.", true },
        { "not base64", "40.!!!!\\\\####", true },
        { "size cutting the chunk", withSize (juce::String (goodSize / 2)), true },
        { "size past the data", withSize (juce::String (goodSize * 4)), false },
        { "negative size", withSize ("-1"), true },
        { "size beyond an int", withSize ("99999999999999999999"), true },
        { "huge size", withSize ("2000000000"), false },
        { "cut in half", goodText.substring (0, goodText.length() / 2), true },
    };

    for (const auto& textCase : cases)
    {
        SCOPED_TRACE (textCase.name);
        const auto state = restoreOverLaterState (withLv2StateText (goodHostState, textCase.text));
        if (textCase.keepsTheLaterState)
        {
            EXPECT_TRUE (keptTheLaterState (state.get()));
        }
        else
        {
            ASSERT_NE (state, nullptr) << "no well-formed state after the damage";
            expectStateWithinLimits (*state);
        }
    }

    expectAGoodStateRestoresFully();
}

TEST_F (HostDamagedLv2State, RandomDamageAnywhereIsSurvived)
{
    expectRandomDamageSurvived (goodHostState, 20261214, [this] (const auto& damaged)
                                { return restoreOverLaterState (damaged); });
}

} // namespace
