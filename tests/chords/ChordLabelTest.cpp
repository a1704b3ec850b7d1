/*
 * Checks how splitChordLabel divides a chord name into main text and voicing suffix for the two
 * places that show it. A table gives each name with the expected text for both styles, and one
 * test runs every row through both. Further checks cover the separate lines and names with
 * characters longer than one byte.
 */
#include "chords/ChordLabel.h"

#include <gtest/gtest.h>

namespace chord_velvane
{
namespace
{

    // The two styles have separate expected texts because they differ for names with a space and
    // for the empty name; one suffix serves both.
    struct LabelCase
    {
        const char* name;
        const char* recommendationMain;
        const char* stockMain;
        const char* suffix;
    };

    // Main texts with '\n' where the line breaks.
    const LabelCase labelCases[] = {
        { "CM7(omit3)[2]", "CM7\n(omit3)", "CM7\n(omit3)", "[2]" },
        { "Csus4-5/D[2]", "Csus4\n-5/D", "Csus4\n-5/D", "[2]" },
        { "F#sus4-5/G#[1]", "F#sus4\n-5/G#", "F#sus4\n-5/G#", "[1]" },
        { "Fsus4/G[1]", "Fsus4/G", "Fsus4/G", "[1]" }, // 7 characters: one line
        { "F#sus4/G#[1]", "F#\nsus4/G#", "F#\nsus4/G#", "[1]" }, // "sus" comes before "/"
        { "Dm11/F[1]", "Dm11/F", "Dm11/F", "[1]" },
        { "Cm7/F[12]", "Cm7/F", "Cm7/F", "[12]" },
        { "C#add9/F[3]", "C#\nadd9/F", "C#\nadd9/F", "[3]" },
        { "Cadd9/E[3]", "Cadd9/E", "Cadd9/E", "[3]" },
        { "Am7(11)/D[3]", "Am7\n(11)/D", "Am7\n(11)/D", "[3]" },
        { "C#m7-5/G[1]", "C#m7\n-5/G", "C#m7\n-5/G", "[1]" },
        { "A#M7(+11)[4]", "A#M7\n(+11)", "A#M7\n(+11)", "[4]" },
        { "Original Chord", "Original Chord", "Original\n Chord", "" },
        { "Original Chord ", "Original Chord ", "Original\n Chord ", "" },
        { "Single Note", "Single Note", "Single\n Note", "" },
        { "Interval", "Interval", "Interval", "" }, // 8 characters, nothing to break at
        { "[1]", "[1]", "[1]", "" }, // a bracket at the start is not a suffix
        { "", "", "-", "" },
    };

    TEST (ChordLabelLayout, BreaksNamesAsEachPlaceShowsThem)
    {
        for (const auto& c : labelCases)
        {
            const auto recommendation = splitChordLabel (c.name, ChordLabelStyle::recommendationButton);
            const auto stock = splitChordLabel (c.name, ChordLabelStyle::chordStock);

            // The name is added to each message because a failure in the loop would not otherwise
            // show which row it came from.
            EXPECT_EQ (recommendation.mainText, c.recommendationMain) << c.name;
            EXPECT_EQ (stock.mainText, c.stockMain) << c.name;
            EXPECT_EQ (recommendation.voicingSuffix, c.suffix) << c.name;
            EXPECT_EQ (stock.voicingSuffix, juce::String (c.name).isEmpty() ? "" : c.suffix) << c.name;
        }

        EXPECT_EQ (splitChordLabel ("CM7(omit3)[2]", ChordLabelStyle::chordStock).getLines(),
                   (juce::StringArray { "CM7", "(omit3)" }));
        // The break goes in front of the space, so the second line keeps it.
        EXPECT_EQ (splitChordLabel ("Single Note", ChordLabelStyle::chordStock).getLines(),
                   (juce::StringArray { "Single", " Note" }));
    }

    // The name without its suffix has 7 characters but 8 bytes. Counting bytes would pass the
    // one-line limit of 7 and break the name before "sus", as happens to "F#sus4/G#" in the table.
    TEST (ChordLabelLayout, CountsCharactersNotBytes)
    {
        // Seven characters but more than seven UTF-8 bytes: stays on one line.
        const auto name = juce::String (juce::CharPointer_UTF8 ("C\xc3\xa9sus/E[1]"));
        EXPECT_EQ (splitChordLabel (name, ChordLabelStyle::chordStock).mainText,
                   juce::String (juce::CharPointer_UTF8 ("C\xc3\xa9sus/E")));
    }

} // namespace
} // namespace chord_velvane
