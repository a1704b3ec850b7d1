/*
 * Checks the position, total and chord label shown for a focused item. A chord slot and a sequence
 * step each find their own place; an item outside both, or none, shows a dash instead.
 */
#include "keys/CurrentChordViewContent.h"
#include "model/ChordsetData.h"
#include "model/PageData.h"

#include <gtest/gtest.h>

namespace chord_velvane
{
namespace
{

    TEST (CurrentChordView, ShowsWhereTheFocusedItemSitsAndItsName)
    {
        ChordsetData chordset (nullptr);
        // Index 2 is shown as 3, as positions are counted from one.
        chordset.getChord (2)->setNotes ({ 29, 48, 50, 52, 55, 57 });
        PageData page (nullptr, 3);
        page.getStep (4)->setNotes ({ 60 });
        BaseStepData recommended (nullptr);

        const auto slotContent = CurrentChordViewContent::forItem (chordset.getChord (2).get());
        EXPECT_EQ (slotContent.number, "3");
        EXPECT_EQ (slotContent.total, "/ 13");
        EXPECT_EQ (slotContent.label.mainText, "Dm11/F");
        EXPECT_EQ (slotContent.label.voicingSuffix, "[1]");

        const auto stepContent = CurrentChordViewContent::forItem (page.getStep (4).get());
        EXPECT_EQ (stepContent.number, "5");
        EXPECT_EQ (stepContent.total, "/ 16");
        // The line break belongs to the label.
        EXPECT_EQ (stepContent.label.mainText, "Single\n Note");

        // A held recommendation pad has no place in the stock or the sequence.
        recommended.setNotes ({ 60, 64, 67 });
        const auto otherContent = CurrentChordViewContent::forItem (&recommended);
        EXPECT_EQ (otherContent.number, "-");
        EXPECT_EQ (otherContent.total, "");
        // The expected text comes from splitChordLabel itself, so this checks that the item's name
        // is passed on, not how it is worded.
        EXPECT_EQ (otherContent.label.mainText, splitChordLabel (recommended.getName(), ChordLabelStyle::chordStock).mainText);

        // Null is a valid argument and also gives a dash as the label.
        const auto nothing = CurrentChordViewContent::forItem (nullptr);
        EXPECT_EQ (nothing.number, "-");
        EXPECT_EQ (nothing.total, "");
        EXPECT_EQ (nothing.label.mainText, "-");
    }

} // namespace
} // namespace chord_velvane
