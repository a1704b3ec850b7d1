/*
 * Pins the toggle rule shared by the twelve root flags and the four note-count flags, and the way
 * RootPolyStateManager relays toggles to its listeners. From all on, a click isolates one value;
 * further clicks add or remove values, and removing the last one turns everything on again. Flags
 * are compared as strings of 0 and 1 in index order.
 */
#include "recommend/RootPolyStateManager.h"
#include "RecommendTestSupport.h"

#include <gtest/gtest.h>

using namespace chord_velvane;
using chord_velvane::test::CallLog;
using Log = std::vector<std::string>;

namespace
{

std::string rootFlags (const RootStateManager& roots)
{
    std::string s;
    for (int pc = 0; pc < 12; ++pc)
        s += roots.isOn (pc) ? '1' : '0';
    return s;
}

std::string polyFlags (const PolyStateManager& poly)
{
    std::string s;
    for (int i = 0; i < 4; ++i)
        s += poly.isOn (i) ? '1' : '0';
    return s;
}

struct RootPolyLogger : RootPolyStateManager::Listener
{
    RootPolyLogger (CallLog& l, std::string n)
        : log (l)
        , name (std::move (n))
    {
    }
    void rootFilterChanged() override { log.add (name + ":root"); }
    void noteCountFilterChanged() override { log.add (name + ":count"); }
    CallLog& log;
    std::string name;
};

} // namespace

struct ToggleCase
{
    const char* name;
    std::vector<int> clicks;
    const char* expectedRoots;
};

class RootToggleRule : public ::testing::TestWithParam<ToggleCase>
{
};

TEST_P (RootToggleRule, FollowsIsolateAddRemoveRestore)
{
    RootStateManager roots;
    for (auto pc : GetParam().clicks)
        roots.toggle (pc);

    EXPECT_EQ (rootFlags (roots), GetParam().expectedRoots);
}

// Clicks 4, 0, 4 isolate E, add C, then remove E, which leaves C alone. Clicks 12 and -1 are no
// pitch classes and must leave the isolated E as it is.
INSTANTIATE_TEST_SUITE_P (RootStateManager, RootToggleRule, ::testing::Values (ToggleCase { "allOnInitially", {}, "111111111111" }, ToggleCase { "firstClickIsolatesE", { 4 }, "000010000000" }, ToggleCase { "secondClickOnSameRestoresAll", { 4, 4 }, "111111111111" }, ToggleCase { "furtherClicksAdd", { 4, 0, 11 }, "100010000001" }, ToggleCase { "removingOneOfSeveral", { 4, 0, 4 }, "100000000000" }, ToggleCase { "outOfRangeIgnored", { 4, 12, -1 }, "000010000000" }),
                          chord_velvane::test::CaseName {});

TEST (PolyStateManager, SameToggleRuleAndRangeChecks)
{
    PolyStateManager poly;
    EXPECT_TRUE (poly.allEqual (true));
    EXPECT_FALSE (poly.isOn (4));
    EXPECT_FALSE (poly.isOn (-1));

    poly.toggle (1);
    // Index 1 is the flag for four notes, hence isNoteCountOn (4) below. Seven notes have no flag
    // and count as off.
    EXPECT_EQ (polyFlags (poly), "0100");
    EXPECT_TRUE (poly.isNoteCountOn (4));
    EXPECT_FALSE (poly.isNoteCountOn (3));
    EXPECT_FALSE (poly.isNoteCountOn (7));

    poly.toggle (3);
    EXPECT_EQ (polyFlags (poly), "0101");
    // From 0101 this leaves 0001; the next toggle would leave none on, so all come back.
    poly.toggle (1);
    poly.toggle (3);
    EXPECT_EQ (polyFlags (poly), "1111") << "removing the last value restores all";
}

TEST (RootPolyStateManager, RelaysEveryToggleEvenWithoutChangeButNotOutOfRange)
{
    RootPolyStateManager filters;
    CallLog log;
    RootPolyLogger first { log, "A" }, second { log, "B" };
    filters.addListener (&first);
    filters.addListener (&second);

    filters.getRootStateManager().toggle (2);
    filters.getPolyStateManager().toggle (0);
    // The listener added last is called first.
    EXPECT_EQ (log.entries, (Log { "B:root", "A:root", "B:count", "A:count" }));

    log.clear();
    filters.getRootStateManager().toggle (12);
    filters.getPolyStateManager().toggle (-1);
    EXPECT_TRUE (log.entries.empty());

    filters.removeListener (&second);
    // Root 2 was the only one on, so this click restores all roots; it is still relayed as one
    // call.
    filters.getRootStateManager().toggle (2);
    EXPECT_EQ (log.entries, (Log { "A:root" }));
}
