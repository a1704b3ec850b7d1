// What the musician set around the data (key, scale, running direction, chord-stock selection,
// the panes' filter modes and filters) travels with the host-saved state as one extra child.

#include "plugin/KestrixVelvanePluginAudioProcessor.h"
#include "plugin/PluginState.h"

#include <gtest/gtest.h>

#include <functional>

using namespace chord_velvane;

namespace
{

/** Every session field of one instance, for comparing two of them. */
struct SessionFields
{
    int key = 0;
    int scale = 0;
    int direction = 0;
    bool reverse = false;
    bool switchBack = false;
    // Compared in order, so { 4, 2, 7 } and { 2, 4, 7 } count as different selections.
    juce::Array<int> selectedSlots;
    // Need not be one of the selected slots: changeEverything leaves 9 here while 9 is not
    // selected.
    int anchor = 0;
    // This array and the two below share one index: 0 is the standard pane, 1 and 2 are the
    // performance mode panes 0 and 1.
    std::array<int, 3> filterModes {};
    std::array<juce::String, 3> roots;
    std::array<juce::String, 3> noteCounts;

    // Reads the live managers rather than any saved XML, so a comparison shows what the instance
    // really holds after a restore.
    static SessionFields of (InstanceGraph& graph)
    {
        SessionFields fields;
        fields.key = graph.keyScaleStateManager.getKeyStateManager().getKey();
        fields.scale = graph.keyScaleStateManager.getScaleStateManager().getScale();
        fields.direction = graph.runningDirectionModeManager.getDirection();
        fields.reverse = graph.runningDirectionModeManager.isReverse();
        fields.switchBack = graph.runningDirectionModeManager.isSwitchBack();
        fields.selectedSlots = graph.chordsetDataFocusManager.getSelectedSlots();
        fields.anchor = graph.chordsetDataFocusManager.getAnchor();

        RootPolyStateManager* panes[] = { &graph.standardFilters, &graph.getPmFilters (0), &graph.getPmFilters (1) };
        for (size_t pane = 0; pane < 3; ++pane)
        {
            // The standard pane's mode lives in a different manager from the other two, whose own
            // index starts at 0; pane 2 here therefore asks for manager 1.
            fields.filterModes[pane] = pane == 0 ? graph.chordRecommendFilterManager.getFilterModeManager().getMode()
                                                 : graph.performanceModeRecommendManager.getFilterModeManager ((int) pane - 1).getMode();
            // One character per flag, in flag order, so a pane with every root on reads
            // "111111111111" and a failure message shows which flag differs.
            for (int pc = 0; pc < RootStateManager::numFlags; ++pc)
                fields.roots[pane] << (panes[pane]->getRootStateManager().isOn (pc) ? "1" : "0");
            for (int count = 0; count < PolyStateManager::numFlags; ++count)
                fields.noteCounts[pane] << (panes[pane]->getPolyStateManager().isOn (count) ? "1" : "0");
        }
        return fields;
    }

    // A field added to the struct has to be added here and in of() as well; otherwise a difference
    // in it would pass unnoticed.
    bool operator== (const SessionFields& o) const
    {
        return key == o.key && scale == o.scale && direction == o.direction && reverse == o.reverse
            && switchBack == o.switchBack && selectedSlots == o.selectedSlots && anchor == o.anchor
            && filterModes == o.filterModes && roots == o.roots && noteCounts == o.noteCounts;
    }
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, so it has to
// stay in the same namespace as SessionFields.
void PrintTo (const SessionFields& f, std::ostream* os)
{
    *os << "key " << f.key << " scale " << f.scale << " direction " << f.direction << " reverse " << f.reverse
        << " switchBack " << f.switchBack << " slots {";
    for (auto slot : f.selectedSlots)
        *os << ' ' << slot;
    *os << " } anchor " << f.anchor;
    for (size_t pane = 0; pane < 3; ++pane)
        *os << " | pane " << pane << " mode " << f.filterModes[pane] << " roots " << f.roots[pane] << " counts " << f.noteCounts[pane];
}

// Filled by position, so the values must follow the order in which the members are declared. Every
// filter flag starts on and slot 0 alone is selected.
const SessionFields defaults { 0, 0, 0, false, false, { 0 }, 0, { 0, 0, 0 },
                               { "111111111111", "111111111111", "111111111111" },
                               { "1111", "1111", "1111" } };

/** Sets a value of every field away from its default. */
void changeEverything (InstanceGraph& graph)
{
    graph.keyScaleStateManager.getKeyStateManager().setKey (2); // D
    graph.keyScaleStateManager.getScaleStateManager().setScale (6); // AEOLIAN
    graph.runningDirectionModeManager.setDirection (RunningDirectionModeManager::counterClockwise);
    // The direction flags and the filters are toggled, not set, so this function gives the same
    // result only when it starts from the defaults. A second call without a restore in between
    // would turn them back.
    graph.runningDirectionModeManager.toggleReverse();
    graph.runningDirectionModeManager.toggleSwitchBack();

    auto& chordsetFocus = graph.chordsetDataFocusManager;
    // The slots are added out of numeric order, so a save that sorted them would be noticed: the
    // selection ends as 4, 2, 7.
    chordsetFocus.focusSingle (4);
    chordsetFocus.addToFocus (2);
    chordsetFocus.addToFocus (7);
    chordsetFocus.toggleFocus (9); // the anchor moves to 9 ...
    chordsetFocus.toggleFocus (9); // ... and the slot goes again

    graph.chordRecommendFilterManager.getFilterModeManager().setMode (StandardFilterModeManager::voicingFilter);
    // Only the second performance mode pane gets a new mode, and the filter changes below differ
    // from pane to pane, so panes mixed up on saving or restoring would not compare equal.
    graph.performanceModeRecommendManager.getFilterModeManager (1).setMode (StandardFilterModeManager::voicingFilter);
    graph.standardFilters.getRootStateManager().toggle (2);
    graph.standardFilters.getRootStateManager().toggle (9);
    graph.standardFilters.getPolyStateManager().toggle (1);
    graph.getPmFilters (0).getPolyStateManager().toggle (3);
    graph.getPmFilters (1).getRootStateManager().toggle (11);
}

// GoogleTest builds a new fixture for each test, so every test starts with its own processor and
// with no session changes from the one before.
class SessionStateTest : public ::testing::Test
{
protected:
    static juce::MemoryBlock saveState (KestrixVelvanePluginAudioProcessor& instance)
    {
        juce::MemoryBlock block;
        instance.getStateInformation (block);
        return block;
    }

    // Wraps the XML in the binary chunk and hands it over through the call a host uses, so an
    // edited state takes the same way in as a saved one.
    static void restore (KestrixVelvanePluginAudioProcessor& instance, const juce::XmlElement& state)
    {
        juce::MemoryBlock block;
        PluginStateChunk::write (state, block);
        instance.setStateInformation (block.getData(), (int) block.getSize());
    }

    static std::unique_ptr<juce::XmlElement> stateXmlOf (KestrixVelvanePluginAudioProcessor& instance)
    {
        const auto block = saveState (instance);
        return PluginStateChunk::read (block.getData(), (int) block.getSize());
    }

    // Looks the slot up afresh at each call, so after a restore it reads from the chordset that is
    // the working one by then.
    static std::shared_ptr<ChordData> stockSlot (InstanceGraph& graph, int slot)
    {
        return graph.chordsetDataFocusManager.getWorkingChordset()->getChord (slot);
    }

    KestrixVelvanePluginAudioProcessor processor;
    // Refers into the processor, which therefore has to be declared first.
    InstanceGraph& graph = processor.getInstanceGraph();
};

TEST_F (SessionStateTest, TheSessionIsAThirdChildAfterTheUnchangedAttributesAndChildren)
{
    const auto xml = stateXmlOf (processor);
    ASSERT_NE (xml, nullptr);

    ASSERT_EQ (xml->getNumAttributes(), 3);
    EXPECT_EQ (xml->getAttributeName (0), "SelectedChordsetName");
    EXPECT_EQ (xml->getAttributeName (1), "SelectedSequenceName");
    EXPECT_EQ (xml->getAttributeName (2), "FormatVersion");
    EXPECT_EQ (xml->getIntAttribute ("FormatVersion"), 1);
    // Fatal on purpose: with fewer children, getChildElement would return null and the lines below
    // would dereference it.
    ASSERT_EQ (xml->getNumChildElements(), 3);
    EXPECT_TRUE (xml->getChildElement (0)->hasTagName ("ChordsetData"));
    EXPECT_TRUE (xml->getChildElement (1)->hasTagName ("SequenceData"));
    EXPECT_TRUE (xml->getChildElement (2)->hasTagName ("SessionState"));
    EXPECT_EQ (SessionFields::of (graph), defaults);
}

TEST_F (SessionStateTest, EveryFieldComesBackInANewInstanceAndTheEditFocusFollowsTheSelection)
{
    changeEverything (graph);
    const auto changed = SessionFields::of (graph);
    // Checks the setup itself, so that a later match cannot come from a selection that never
    // changed.
    ASSERT_EQ (changed.selectedSlots, juce::Array<int> ({ 4, 2, 7 }));
    ASSERT_EQ (changed.anchor, 9);
    const auto saved = saveState (processor);

    KestrixVelvanePluginAudioProcessor reopened;
    auto& reopenedGraph = reopened.getInstanceGraph();
    reopened.setStateInformation (saved.getData(), (int) saved.getSize());

    EXPECT_EQ (SessionFields::of (reopenedGraph), changed);
    const auto& focus = reopenedGraph.stepDataFocusManager.getFocusList();
    ASSERT_EQ (focus.size(), 3u);
    // Compares shared pointers, so the edit focus must hold the very chord objects of the reopened
    // instance's stock, not equal copies. Entry 0 is slot 4 and entry 2 is slot 7, in the order of
    // the selection.
    EXPECT_EQ (focus[0], stockSlot (reopenedGraph, 4));
    EXPECT_EQ (focus[2], stockSlot (reopenedGraph, 7));
    // Restoring a state must not leave a step that the musician could undo.
    EXPECT_FALSE (reopenedGraph.undoManager->canUndo());

    // Saved again, the reopened instance writes the same state.
    EXPECT_TRUE (stateXmlOf (reopened)->isEquivalentTo (stateXmlOf (processor).get(), false));
}

TEST_F (SessionStateTest, AStateFromBeforeTheSessionOpensWithTheDefaultsAndItsData)
{
    stockSlot (graph, 5)->setNotes ({ 50, 54, 57 });
    auto old = stateXmlOf (processor);
    old->deleteAllChildElementsWithTagName ("SessionState");

    // Moves both the session and the slot away from what is expected after the old state is saved;
    // a restore that did nothing would otherwise pass.
    changeEverything (graph);
    stockSlot (graph, 5)->clear();
    restore (processor, *old);

    EXPECT_EQ (SessionFields::of (graph), defaults);
    EXPECT_EQ (stockSlot (graph, 5)->getNoteNumbers(), juce::Array<int> ({ 50, 54, 57 }));
    EXPECT_EQ (graph.stepDataFocusManager.getFocusList().front(), stockSlot (graph, 0));
}

TEST_F (SessionStateTest, DamagedFieldsTakeTheirDefaultsAndTheRestStillApplies)
{
    changeEverything (graph);
    stockSlot (graph, 1)->setNotes ({ 45, 52, 55 });
    // Saved after the changes, so a damaged field falling back to its default can be told from one
    // that kept its saved value.
    const auto good = stateXmlOf (processor);
    const auto changed = SessionFields::of (graph);

    struct Damage
    {
        const char* attribute;
        const char* value;
        // Applied to a copy of the changed fields, and names everything that one damaged attribute
        // is expected to reset.
        std::function<void (SessionFields&)> expectedDefault;
    };
    // "2.5" must give 0 although the saved key is 2, so reading just the leading digits would
    // fail. A repeated slot spoils the whole list. Selection and anchor fall back together: a bad
    // anchor "x" also drops the good selection 4, 2, 7, and a bad selection also drops the good
    // anchor 9.
    const Damage cases[] = {
        { "Key", "banana", [] (auto& f) { f.key = 0; } },
        { "Key", "12", [] (auto& f) { f.key = 0; } },
        { "Key", "-1", [] (auto& f) { f.key = 0; } },
        { "Key", "2.5", [] (auto& f) { f.key = 0; } },
        { "Scale", "23", [] (auto& f) { f.scale = 0; } },
        { "Scale", "", [] (auto& f) { f.scale = 0; } },
        { "RunningDirection", "4", [] (auto& f) { f.direction = 0; } },
        { "Reverse", "yes", [] (auto& f) { f.reverse = false; } },
        { "SelectedChordSlots", "4 4", [] (auto& f) { f.selectedSlots = { 0 }; f.anchor = 0; } },
        { "SelectedChordSlots", "13", [] (auto& f) { f.selectedSlots = { 0 }; f.anchor = 0; } },
        { "SelectedChordSlots", "", [] (auto& f) { f.selectedSlots = { 0 }; f.anchor = 0; } },
        { "SelectedChordSlots", "0 1 2 3 4 5 6 7 8 9 10 11 12 0", [] (auto& f) { f.selectedSlots = { 0 }; f.anchor = 0; } },
        { "AnchorChordSlot", "x", [] (auto& f) { f.selectedSlots = { 0 }; f.anchor = 0; } },
    };

    for (const auto& damage : cases)
    {
        // A deep copy for each case, so the damage does not add up from one case to the next.
        auto state = std::make_unique<juce::XmlElement> (*good);
        state->getChildByName ("SessionState")->setAttribute (damage.attribute, damage.value);
        // Emptied before each restore, so the notes checked below can only have come from the
        // state.
        stockSlot (graph, 1)->clear();
        restore (processor, *state);

        auto expected = changed;
        damage.expectedDefault (expected);
        // Also shows that the field reset by the previous case has come back, since the instance
        // is not reset between cases.
        EXPECT_EQ (SessionFields::of (graph), expected) << damage.attribute << "=\"" << damage.value << "\"";
        EXPECT_EQ (stockSlot (graph, 1)->getNoteNumbers(), juce::Array<int> ({ 45, 52, 55 })) << damage.attribute;
    }

    // Damaged panes: filters with no value on, of the wrong length or with other characters,
    // and an unknown filter mode; a pane that is missing altogether.
    auto state = std::make_unique<juce::XmlElement> (*good);
    auto* session = state->getChildByName ("SessionState");
    auto* standardPane = session->getChildByAttribute ("Index", "0");
    standardPane->setAttribute ("Roots", "000000000000");
    standardPane->setAttribute ("NoteCounts", "01x1");
    standardPane->setAttribute ("FilterMode", "2");
    // Passing true deletes the removed element, which nothing else owns once it has left its
    // parent.
    session->removeChildElement (session->getChildByAttribute ("Index", "2"), true);
    // Five characters where four are expected. This pane's roots are left intact and must survive,
    // which is why changed.roots[1] is expected below.
    session->getChildByAttribute ("Index", "1")->setAttribute ("NoteCounts", "11011");
    restore (processor, *state);

    auto expected = changed;
    // All three are 0 for different reasons: pane 0 had the unknown mode "2", pane 1 was never
    // changed, and pane 2 is missing.
    expected.filterModes = { 0, 0, 0 };
    expected.roots = { "111111111111", changed.roots[1], "111111111111" };
    expected.noteCounts = { "1111", "1111", "1111" };
    EXPECT_EQ (SessionFields::of (graph), expected);
}

TEST_F (SessionStateTest, AChildThatIsNotASessionAtAllIsIgnoredWithoutLosingTheData)
{
    stockSlot (graph, 2)->setNotes ({ 47, 51, 54 });
    const auto good = stateXmlOf (processor);

    // The second child is partly usable: its own key 3 applies, while the nested element's key 4
    // must not replace it and a pane without an index changes nothing. In the third, characters
    // outside ASCII must not be taken as numbers.
    const char* damagedChildren[] = {
        "<SessionState>text only</SessionState>",
        "<SessionState Key=\"3\"><SessionState Key=\"4\"/><RecommendPane/></SessionState>",
        "<SessionState Key=\"&#x1F3B5;\" SelectedChordSlots=\"&#x661;\" AnchorChordSlot=\"0\"/>",
    };

    for (const auto* child : damagedChildren)
    {
        auto state = std::make_unique<juce::XmlElement> (*good);
        state->removeChildElement (state->getChildByName ("SessionState"), true);
        // The parent takes ownership of the added child, hence the release().
        state->addChildElement (juce::parseXML (child).release());
        // Can be repeated in the loop because each restore is expected to bring the toggled values
        // back to their defaults first.
        changeEverything (graph);
        stockSlot (graph, 2)->clear();
        restore (processor, *state);

        auto expected = defaults;
        // Only the second child matches; everything but its key is still expected at the defaults.
        if (juce::String (child).contains ("Key=\"3\""))
            expected.key = 3;
        EXPECT_EQ (SessionFields::of (graph), expected) << child;
        EXPECT_EQ (stockSlot (graph, 2)->getNoteNumbers(), juce::Array<int> ({ 47, 51, 54 })) << child;
    }
}

} // namespace
