// The host-saved state through each plug-in format: the chunk inside the component state, its
// round trip into the same and into a new instance, and states that name library entries.

#include "LibraryFixture.h"
#include "ModelXml.h"
#include "PluginHost.h"
#include "StateChunk.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace chord_velvane::host_test;
namespace fixture = chord_velvane::host_test::library_fixture;

namespace
{

// The notes key 48 plays while the House chordset is selected and unedited; the tests use them to
// see that an instance is on, or back on, the library's own content.
const std::vector<int> houseSlot0 { 42, 53, 58, 61 };
const std::vector<int> editedSlot0 { 55, 59, 62, 67 };
const model_xml::Note editedStepNote { 72, 90, 2 };

// Puts notes in ascending order, so that chords compare equal whatever order their notes were sent
// in. It works on its own copy.
std::vector<int> sorted (std::vector<int> notes)
{
    std::sort (notes.begin(), notes.end());
    return notes;
}

std::vector<model_xml::Note> withDefaults (const std::vector<int>& numbers)
{
    std::vector<model_xml::Note> notes;
    for (const auto n : numbers)
        notes.push_back ({ n, 100, 4 });
    return notes;
}

// Gives each test a freshly loaded instance and the state it reported before anything was changed.
// The tests build their input from copies of that state, so whatever they leave alone keeps the
// value the plug-in itself wrote.
class HostState : public EachFormat
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so the bodies can use the
        // instance and the original state without checking them again.
        ASSERT_TRUE (host.isLoaded()) << host.getLoadError();
        original = host.getStateXml();
        ASSERT_NE (original, nullptr);
    }

    /** The original state with slot 0 and step 3 of page 0 edited. */
    std::unique_ptr<juce::XmlElement> editedState() const
    {
        // A deep copy, so the original stays usable as the expected value after the edits. Names
        // and session are carried over unchanged.
        auto state = std::make_unique<juce::XmlElement> (*original);
        model_xml::setNotes (*model_xml::slotOf (*model_xml::chordsetOf (*state), 0), withDefaults (editedSlot0));
        model_xml::setNotes (*model_xml::stepOf (*model_xml::sequenceOf (*state), 0, 3), { editedStepNote });
        return state;
    }

    // Reads the state back from the instance and compares the whole tree. The false argument makes
    // the order of attributes count as well, so a state that has the same values in another order
    // fails.
    static void expectSameState (HostedInstance& instance, const juce::XmlElement& expected)
    {
        const auto actual = instance.getStateXml();
        ASSERT_NE (actual, nullptr);
        EXPECT_TRUE (actual->isEquivalentTo (&expected, false))
            << "expected " << expected.toString().substring (0, 400) << "\nactual " << actual->toString().substring (0, 400);
    }

    HostedInstance host { GetParam() };
    std::unique_ptr<juce::XmlElement> original;
};

TEST_P (HostState, TheChunkInTheHostStateHasTheDocumentedLayout)
{
    const auto chunk = host.getChunk();
    // Eight header bytes, the closing zero and at least one byte of text; this must hold before
    // the length field is read below.
    ASSERT_GT (chunk.getSize(), 9u);
    const auto* bytes = static_cast<const char*> (chunk.getData());
    const auto length = (size_t) juce::ByteOrder::littleEndianInt (bytes + 4);

    EXPECT_EQ (juce::String (bytes, 4), "VC2!");
    EXPECT_EQ (chunk.getSize(), 8 + length + 1);
    EXPECT_EQ (bytes[8 + length], 0);

    const auto text = juce::String::fromUTF8 (bytes + 8, (int) length);
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << text.substring (0, 80);
    EXPECT_FALSE (text.containsChar ('\n'));

    EXPECT_EQ (original->getTagName(), "KestrixVelvanePluginState");
    ASSERT_EQ (original->getNumAttributes(), 3);
    // Looked up by index because the order of the attributes is part of the layout, not just their
    // presence.
    EXPECT_EQ (original->getAttributeName (0), "SelectedChordsetName");
    EXPECT_EQ (original->getAttributeName (1), "SelectedSequenceName");
    EXPECT_EQ (original->getAttributeName (2), "FormatVersion");
    EXPECT_EQ (original->getStringAttribute ("SelectedChordsetName"), "House");
    EXPECT_EQ (original->getStringAttribute ("SelectedSequenceName"), fixture::blankSequenceName);
    // The session around the data follows the two children as a third.
    ASSERT_EQ (original->getNumChildElements(), 3);
    EXPECT_EQ (original->getChildElement (0)->getTagName(), "ChordsetData");
    EXPECT_EQ (original->getChildElement (1)->getTagName(), "SequenceData");
    EXPECT_EQ (original->getChildElement (2)->getTagName(), "SessionState");
}

TEST_P (HostState, ASavedEditedAndRestoredStateComesBack)
{
    // Must be taken before the edit, since it is the only host-format copy of the untouched state
    // that can be put back later.
    const auto savedOriginal = host.getHostState();
    const auto edited = editedState();

    host.setStateXml (*edited);
    expectSameState (host, *edited); // the names stay those of the library entries
    // The XML alone could match while the instance still plays the old chord, so each restore is
    // also checked by pressing key 48, which plays slot 0.
    EXPECT_EQ (sorted (host.chordOfKey (48)), editedSlot0);
    const auto savedEdited = host.getHostState();

    // Goes back to the older state in an instance that already holds the edited one, which shows
    // that restoring replaces the working content and leaves no part of the edit behind.
    host.setHostState (savedOriginal);
    expectSameState (host, *original);
    EXPECT_EQ (sorted (host.chordOfKey (48)), houseSlot0);

    host.setHostState (savedEdited);
    expectSameState (host, *edited);
    EXPECT_EQ (sorted (host.chordOfKey (48)), editedSlot0);

    // As when the host reopens the project.
    HostedInstance reopened { GetParam() };
    ASSERT_TRUE (reopened.isLoaded());
    reopened.setHostState (savedEdited);
    expectSameState (reopened, *edited);
    EXPECT_EQ (sorted (reopened.chordOfKey (48)), editedSlot0);
}

TEST_P (HostState, AStateNamingAUserChordsetOfTheLibraryFileLoadsIt)
{
    auto state = std::make_unique<juce::XmlElement> (*original);
    state->setAttribute ("SelectedChordsetName", fixture::userChordsetName);
    state->setAttribute ("SelectedSequenceName", fixture::grooveSequenceName);
    // With its children gone the state carries nothing but names, so the chords and steps checked
    // below can only come from the library entries. Were the data left in, it would win over the
    // library, as the test of missing entries shows.
    state->deleteAllChildElements();
    host.setStateXml (*state);

    const auto loaded = host.getStateXml();
    ASSERT_NE (loaded, nullptr);
    EXPECT_EQ (loaded->getStringAttribute ("SelectedChordsetName"), fixture::userChordsetName);
    EXPECT_EQ (loaded->getStringAttribute ("SelectedSequenceName"), fixture::grooveSequenceName);

    auto* chordset = model_xml::chordsetOf (*loaded);
    ASSERT_NE (chordset, nullptr);
    EXPECT_EQ (chordset->getStringAttribute ("Name"), fixture::userChordsetName);
    EXPECT_EQ (model_xml::noteNumbersIn (*model_xml::slotOf (*chordset, 1)), fixture::userChordsetSlot1);

    auto* sequence = model_xml::sequenceOf (*loaded);
    ASSERT_NE (sequence, nullptr);
    EXPECT_EQ (sequence->getIntAttribute ("PageSize"), 2);
    const auto grooveNotes = model_xml::notesIn (*model_xml::stepOf (*sequence, 0, fixture::grooveStep));
    ASSERT_EQ (grooveNotes.size(), 1u);
    EXPECT_EQ (grooveNotes[0].number, fixture::grooveNote.number);
    EXPECT_EQ (grooveNotes[0].velocity, fixture::grooveNote.velocity);
    EXPECT_EQ (grooveNotes[0].gateLength, fixture::grooveNote.gateLength);

    // Keys from 48 upwards play the slots in turn: 48 plays slot 0 and 49 plays slot 1.
    EXPECT_EQ (sorted (host.chordOfKey (48)), fixture::userChordsetSlot0);
    EXPECT_EQ (sorted (host.chordOfKey (49)), fixture::userChordsetSlot1);
}

TEST_P (HostState, AStateNamingAMissingEntryFallsBackToTheFirstButKeepsItsWorkingContent)
{
    auto state = editedState();
    // Neither name is in the library, while the edited data is still embedded. The two parts are
    // expected to go separate ways: the names fall back, the data is kept.
    state->setAttribute ("SelectedChordsetName", "Deleted Since");
    state->setAttribute ("SelectedSequenceName", "Renamed Since");
    host.setStateXml (*state);

    const auto loaded = host.getStateXml();
    ASSERT_NE (loaded, nullptr);
    EXPECT_EQ (loaded->getStringAttribute ("SelectedChordsetName"), "House");
    EXPECT_EQ (loaded->getStringAttribute ("SelectedSequenceName"), fixture::blankSequenceName);
    // Compared with the state that was sent, not with the library's House entry, which would lack
    // the edit of slot 0.
    EXPECT_TRUE (model_xml::chordsetOf (*loaded)->isEquivalentTo (model_xml::chordsetOf (*state), false));
    EXPECT_TRUE (model_xml::sequenceOf (*loaded)->isEquivalentTo (model_xml::sequenceOf (*state), false));
    EXPECT_EQ (sorted (host.chordOfKey (48)), editedSlot0);
}

TEST_P (HostState, TheSessionAroundTheDataComesBackInAReopenedProject)
{
    host.setStateXml (*editedState());
    // Taken with the default session, as the reference for both later checks of key 72. The edited
    // chords are loaded first because the later states contain the same ones.
    const auto firstRecommendationOfSlot1 = sorted (host.chordOfKey (72));
    ASSERT_FALSE (firstRecommendationOfSlot1.empty());

    auto state = editedState();
    auto* session = state->getChildByName ("SessionState");
    ASSERT_NE (session, nullptr);
    session->setAttribute ("Key", "2");
    session->setAttribute ("Scale", "6");
    session->setAttribute ("RunningDirection", "3");
    session->setAttribute ("Reverse", "1");
    session->setAttribute ("SwitchBack", "1");
    // The order matters: the first entry, not the lowest, leads the selection. Counting from zero,
    // 3 is the fourth slot, the one the recommendation keys are expected to follow after
    // reopening.
    session->setAttribute ("SelectedChordSlots", "3 1 6");
    session->setAttribute ("AnchorChordSlot", "1");
    // One row for each pane: filter mode, roots, note counts. The rows all differ, so panes that
    // were swapped or given the same values would show up in the comparison.
    const char* paneFilters[][3] = { { "1", "100000010000", "0100" },
                                     { "0", "111111111111", "0011" },
                                     { "1", "000001000000", "1111" } };
    for (int pane = 0; pane < 3; ++pane)
    {
        // The pane is found by its Index attribute, so the test does not depend on where it stands
        // among the session's children.
        auto* paneXml = session->getChildByAttribute ("Index", juce::String (pane));
        ASSERT_NE (paneXml, nullptr) << pane;
        paneXml->setAttribute ("FilterMode", paneFilters[pane][0]);
        paneXml->setAttribute ("Roots", paneFilters[pane][1]);
        paneXml->setAttribute ("NoteCounts", paneFilters[pane][2]);
    }
    host.setStateXml (*state);
    const auto saved = host.getHostState();

    HostedInstance reopened { GetParam() };
    ASSERT_TRUE (reopened.isLoaded());
    reopened.setHostState (saved);
    expectSameState (reopened, *state);

    // The recommendation keys follow the first selected slot (4) of the reopened instance.
    EXPECT_NE (sorted (reopened.chordOfKey (72)), firstRecommendationOfSlot1);

    // A project saved before the session was kept opens with the defaults and all its data.
    auto old = editedState();
    old->deleteAllChildElementsWithTagName ("SessionState");
    // The reopened instance still holds the changed session at this point. Expecting the default
    // one afterwards shows that a state without a session resets it and does not leave the
    // previous values standing.
    reopened.setStateXml (*old);
    expectSameState (reopened, *editedState());
    EXPECT_EQ (sorted (reopened.chordOfKey (72)), firstRecommendationOfSlot1);

    // A damaged session loses none of the data.
    auto damaged = editedState();
    // One entry is not a number and 99 is far beyond the slots used here; the stray text adds a
    // second kind of damage. The expected result is the default session with the edited chords and
    // steps intact.
    damaged->getChildByName ("SessionState")->setAttribute ("SelectedChordSlots", "3 x 99");
    damaged->getChildByName ("SessionState")->addTextElement ("noise");
    reopened.setStateXml (*damaged);
    expectSameState (reopened, *editedState());
}

//==============================================================================
/** Rewrites the chordset library file for one test and puts the fixture back afterwards. */
class ChordsetFileChange
{
public:
    // A constructor cannot use the fatal assertions, so the result of writing is kept for the test
    // to check.
    explicit ChordsetFileChange (const juce::StringArray& furtherChordsets)
    {
        written = fixture::chordsetLibrary (furtherChordsets)->writeTo (fixture::chordsetFile());
    }

    // Runs on every way out of the test, including a failed assertion, so later tests find the
    // fixture's library on disk again.
    ~ChordsetFileChange() { fixture::chordsetLibrary()->writeTo (fixture::chordsetFile()); }

    bool written = false;
};

// Selects a chordset by name and returns the state the instance reports afterwards. The embedded
// chordset is removed first, so that the chords must come from the library; sequence and session
// stay as they were. The returned name is the one the instance settled on, which is House if the
// requested one is unknown to it.
std::unique_ptr<juce::XmlElement> stateSelecting (HostedInstance& instance, const juce::String& chordsetName)
{
    auto state = instance.getStateXml();
    state->setAttribute ("SelectedChordsetName", chordsetName);
    state->deleteAllChildElementsWithTagName ("ChordsetData");
    instance.setStateXml (*state);
    return instance.getStateXml();
}

// Holds no instance of its own, unlike HostState. The tests here depend on when the first instance
// starts, so they create every instance themselves.
class HostLibrary : public EachFormat
{
};

TEST_P (HostLibrary, InstancesShareTheLibraryReadWhenTheFirstOneStarted)
{
    HostedInstance first { GetParam() };
    ASSERT_TRUE (first.isLoaded()) << first.getLoadError();
    HostedInstance second { GetParam() };
    ASSERT_TRUE (second.isLoaded()) << second.getLoadError();

    for (auto* instance : { &first, &second })
    {
        const auto state = stateSelecting (*instance, fixture::userChordsetName);
        EXPECT_EQ (state->getStringAttribute ("SelectedChordsetName"), fixture::userChordsetName);
        EXPECT_EQ (sorted (instance->chordOfKey (48)), fixture::userChordsetSlot0);
    }

    // While instances live, the library in memory is the one read at the start: a change on
    // disk reaches no instance, not even one created after it.
    const ChordsetFileChange change ({ "Added On Disk" });
    ASSERT_TRUE (change.written);
    // Created after the file was rewritten, so it would know the added chordset if it read the
    // disk. It is also declared after the change object: on leaving, it is destroyed first, then
    // the file is restored while the first two instances still exist.
    HostedInstance third { GetParam() };
    ASSERT_TRUE (third.isLoaded()) << third.getLoadError();

    for (auto* instance : { &first, &third })
    {
        // Falling back to House proves the added name is unknown. The second selection then shows
        // that the library in memory still works and that the fallback was not caused by an empty
        // one.
        EXPECT_EQ (stateSelecting (*instance, "Added On Disk")->getStringAttribute ("SelectedChordsetName"), "House");
        EXPECT_EQ (stateSelecting (*instance, fixture::userChordsetName)->getStringAttribute ("SelectedChordsetName"),
                   fixture::userChordsetName);
    }
}

TEST_P (HostLibrary, InstancesKeepTheirOwnKeysAndWorkingCopies)
{
    HostedInstance first { GetParam() };
    ASSERT_TRUE (first.isLoaded()) << first.getLoadError();
    HostedInstance second { GetParam() };
    ASSERT_TRUE (second.isLoaded()) << second.getLoadError();

    stateSelecting (first, fixture::userChordsetName);

    // Both instances' MIDI is handed to the message thread; each answers its own keys only.
    EXPECT_EQ (sorted (notesOf (first.pressKey (48), true)), fixture::userChordsetSlot0);
    // Key 48 is still held on the first instance; a block run on the second must bring out none of
    // its notes.
    EXPECT_TRUE (second.runBlock().empty());
    // Slot 1 of House, because only the first instance was switched to the user chordset.
    EXPECT_EQ (sorted (notesOf (second.pressKey (49), true)), (std::vector<int> { 41, 48, 51, 56 }));
    EXPECT_TRUE (first.runBlock().empty());

    EXPECT_EQ (second.getStateXml()->getStringAttribute ("SelectedChordsetName"), "House");
    EXPECT_EQ (sorted (second.chordOfKey (48)), (std::vector<int> { 42, 53, 58, 61 }));
}

// A host may load the VST3 and the LV2 into one process (while scanning, or in a project that
// uses both). Each keeps its own library, working copies and keys.
TEST (HostBothFormats, InstancesOfBothFormatsInOneProcessKeepToThemselves)
{
    // Needs both formats at once, so it is a plain test and not run once per format.
    SKIP_UNLESS_BUILT (PluginFormat::lv2);
    HostedInstance vst3 { PluginFormat::vst3 };
    ASSERT_TRUE (vst3.isLoaded()) << vst3.getLoadError();
    HostedInstance lv2 { PluginFormat::lv2 };
    ASSERT_TRUE (lv2.isLoaded()) << lv2.getLoadError();

    for (auto* instance : { &vst3, &lv2 })
    {
        SCOPED_TRACE (nameOf (instance->getFormat()));
        auto& other = instance == &vst3 ? lv2 : vst3;

        EXPECT_EQ (stateSelecting (*instance, fixture::userChordsetName)->getStringAttribute ("SelectedChordsetName"),
                   fixture::userChordsetName);
        EXPECT_EQ (sorted (notesOf (instance->pressKey (48), true)), fixture::userChordsetSlot0);
        EXPECT_TRUE (other.runBlock().empty());
        // Released before the next round, in which this instance becomes the other one and has key
        // 48 pressed again.
        instance->releaseKey (48);

        // In the first round the LV2 instance has not been switched yet and still plays House. In
        // the second the VST3 instance keeps the user chordset it was given in the first.
        EXPECT_EQ (sorted (other.chordOfKey (48)), instance == &vst3 ? houseSlot0 : fixture::userChordsetSlot0);
    }
}

// The parameterised tests above only run through these lines, once for each format; a new fixture
// of that kind needs its own.
INSTANTIATE_FOR_EACH_FORMAT (HostState);
INSTANTIATE_FOR_EACH_FORMAT (HostLibrary);

} // namespace
