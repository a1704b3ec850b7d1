/*
 * Turns a chord name into button text in two stages. The bracketed voicing is cut off first, then
 * what remains is given at most a few line breaks. Names in the two tables break at fixed
 * characters. Other names break only when longer than seven characters, at the earliest token that
 * can start a second line.
 */
#include "chords/ChordLabel.h"

namespace chord_velvane
{

namespace
{
    constexpr int longestOneLineText = 7;

    // Suspended flat-fifth slash chords are too wide for one line, whatever their length.
    const char* const wideSlashChordNames[] = { "F#sus4-5/G#", "G#sus4-5/A#", "C#sus4-5/D#",
                                                "A#sus4-5/C", "Bsus4-5/C#", "D#sus4-5/F",
                                                "Esus4-5/F#", "Gsus4-5/A", "Asus4-5/B",
                                                "Csus4-5/D", "Dsus4-5/E", "Fsus4-5/G" };

    // Names of chords outside the table; the stock shows them over two lines.
    const char* const placeholderNames[] = { "Single Note", "Original Chord", "Original Chord " };

    template <size_t size>
    bool isOneOf (const juce::String& text, const char* const (&names)[size])
    {
        for (auto* name : names)
            if (text == name)
                return true;

        return false;
    }

    juce::String breakBefore (const juce::String& text, int position)
    {
        return text.substring (0, position) + "\n" + text.substring (position);
    }

    // Both breaks keep the character they split at, so "Gsus4-5/A" becomes "Gsus4" and "-5/A", and
    // "Single Note" becomes "Single" and " Note" with its leading space.
    juce::String breakSpecialName (const juce::String& text, bool alsoAtSpace)
    {
        auto result = text;

        if (auto dash = result.indexOfChar ('-'); dash >= 0)
            result = breakBefore (result, dash);

        if (alsoAtSpace)
            if (auto space = result.indexOfChar (' '); space >= 0)
                result = breakBefore (result, space);

        return result;
    }

    juce::String breakLongName (const juce::String& text)
    {
        int breakPosition = -1;

        for (auto* token : { "sus", "add", "(", "-", "/" })
        {
            const auto position = text.indexOf (token);

            // Requiring a position above 0 rejects both a missing token (-1) and one at the very
            // start, which would leave an empty first line.
            if (position > 0 && (breakPosition < 0 || position < breakPosition))
                breakPosition = position;
        }

        return breakPosition > 0 ? breakBefore (text, breakPosition) : text;
    }
}

ChordLabel splitChordLabel (const juce::String& chordName, ChordLabelStyle style)
{
    const auto isStock = style == ChordLabelStyle::chordStock;

    if (chordName.isEmpty())
        return { isStock ? "-" : "", {} };

    ChordLabel label { chordName, {} };

    if (const auto bracket = chordName.indexOfChar ('['); bracket >= 1)
    {
        label.mainText = chordName.substring (0, bracket);
        label.voicingSuffix = chordName.substring (bracket);
    }

    // Read after the split, so the suffix does not count towards the length: "Cmaj7[12]" is
    // measured as five characters and stays whole.
    const auto mainText = label.mainText;

    // This test has to precede the length test, since breakLongName would split "Gsus4-5/A" before
    // "sus" instead of before the dash.
    if (isOneOf (mainText, wideSlashChordNames) || (isStock && isOneOf (mainText, placeholderNames)))
        label.mainText = breakSpecialName (mainText, isStock);
    else if (mainText.length() > longestOneLineText)
        label.mainText = breakLongName (mainText);

    return label;
}

} // namespace chord_velvane
