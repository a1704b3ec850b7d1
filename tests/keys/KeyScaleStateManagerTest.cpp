/*
 * Checks the key and scale tables, the test of whether a note belongs to the chosen scale, and the
 * change notifications. The manager under test combines a key part and a scale part: tests set
 * values on the parts, then ask the manager about notes or listen to it for changes. Values out of
 * range are ignored by the setters and answered with empty results by the lookups.
 */
#include "keys/KeyScaleStateManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace chord_velvane
{
namespace
{

    // Writes into a log shared with other listeners, so the order of calls between them can be
    // checked as well. The log must outlive the listener, which keeps only a reference.
    struct RecordingListener : KeyScaleStateManager::Listener
    {
        RecordingListener (std::vector<juce::String>& logToUse, juce::String nameToUse)
            : log (logToUse)
            , name (std::move (nameToUse))
        {
        }

        void keyChanged() override { log.push_back (name + ":key"); }
        void scaleChanged() override { log.push_back (name + ":scale"); }

        std::vector<juce::String>& log;
        juce::String name;
    };

    TEST (KeyScaleTables, KeysAndScalesAreListedAsShownInTheSelectors)
    {
        KeyStateManager keys;
        ASSERT_EQ (keys.getNumKeys(), 12);
        EXPECT_EQ (keys.getKeyName (0), "C");
        EXPECT_EQ (keys.getKeyName (6), "F#");
        EXPECT_EQ (keys.getKeyName (11), "B");
        // The first index past either end gives an empty name.
        EXPECT_EQ (keys.getKeyName (12), "");
        EXPECT_EQ (keys.getKeyName (-1), "");

        ScaleStateManager scales;
        ASSERT_EQ (scales.getNumScales(), 23);

        const juce::StringArray expectedNames { "CHROMA", "IONIAN", "DORIAN", "PHRYGIAN", "LYDIAN",
                                                "MIXOLYDN", "AEOLIAN", "LOCRIAN", "M. PENTA", "m. PENTA",
                                                "WHOLE T", "DIMINISH", "COMBO D.", "ALTERED", "M. BLUES",
                                                "m. BLUES", "RAGA B", "RAGA G", "RAGA T", "HAWAIIAN",
                                                "RYUKYU", "JP MIYAKO", "HARMO m" };

        for (int i = 0; i < 23; ++i)
            EXPECT_EQ (scales.getScaleName (i), expectedNames[i]) << i;

        EXPECT_EQ (scales.getScaleName (23), "");
        // Indices follow the name list above: 11 is DIMINISH, 21 is JP MIYAKO and 22 is HARMO m.
        // Offsets are semitones above the root.
        EXPECT_EQ (scales.getScaleOffsets (11), (juce::Array<int> { 0, 2, 3, 5, 6, 8, 9, 11 }));
        EXPECT_EQ (scales.getScaleOffsets (21), (juce::Array<int> { 0, 1, 5, 7, 8 }));
        EXPECT_EQ (scales.getScaleOffsets (22), (juce::Array<int> { 0, 2, 3, 5, 7, 8, 11 }));
        EXPECT_EQ (scales.getScaleOffsets (0).size(), 12);
        EXPECT_TRUE (scales.getScaleOffsets (23).isEmpty());

        // Every scale starts on its root and rises.
        for (int i = 0; i < 23; ++i)
        {
            const auto offsets = scales.getScaleOffsets (i);
            ASSERT_FALSE (offsets.isEmpty());
            EXPECT_EQ (offsets[0], 0);

            // Strictly rising, so no offset may appear twice.
            for (int j = 1; j < offsets.size(); ++j)
                EXPECT_LT (offsets[j - 1], offsets[j]) << expectedNames[i];

            EXPECT_LE (expectedNames[i].length(), 9);
        }
    }

    TEST (KeyScaleMembership, NotesFitTheScaleBuiltOnTheKey)
    {
        // No scale is set before the first loop: a new manager starts out chromatic.
        KeyScaleStateManager state;

        // Chromatic: everything fits, whatever the key.
        for (int key : { 0, 5, 11 })
        {
            state.getKeyStateManager().setKey (key);

            for (int note = 0; note < 128; ++note)
                EXPECT_TRUE (state.isPitchInKeyScale (note)) << note;
        }

        state.getScaleStateManager().setScale (1); // IONIAN
        state.getKeyStateManager().setKey (1); // C#

        // Membership depends on the distance above the key, wrapped to an octave: 60 - 1 = 59, and
        // 59 % 12 = 11, the seventh degree. C therefore fits although it lies below C#.
        for (int note : { 60, 61, 65, 66, 72, 1 })
            EXPECT_TRUE (state.isPitchInKeyScale (note)) << note;

        // 62 is 1 semitone above the key and 67 is 6 above it, counted within the octave; neither
        // is in the scale. 2 and 7 repeat this in the lowest octave.
        for (int note : { 62, 67, 2, 7 })
            EXPECT_FALSE (state.isPitchInKeyScale (note)) << note;

        // Moving only the key turns the answer for 61 around, so nothing may be kept from the
        // earlier key.
        state.getKeyStateManager().setKey (0);
        EXPECT_TRUE (state.isPitchInKeyScale (60));
        EXPECT_FALSE (state.isPitchInKeyScale (61));

        state.getKeyStateManager().setKey (2); // D major: D E F# G A B C#
        juce::Array<int> fitting;

        // Walks up from C rather than from the key, so the list starts with C# (1) and not with D
        // (2).
        for (int note = 60; note < 72; ++note)
            if (state.isPitchInKeyScale (note))
                fitting.add (note % 12);

        EXPECT_EQ (fitting, (juce::Array<int> { 1, 2, 4, 6, 7, 9, 11 }));

        // An empty chord counts as fitting.
        EXPECT_TRUE (state.areAllNotesInKeyScale ({}));
        EXPECT_TRUE (state.areAllNotesInKeyScale ({ 62, 66, 69 }));
        // A single foreign note is enough: 65 is F, while D major has F#.
        EXPECT_FALSE (state.areAllNotesInKeyScale ({ 62, 65, 69 }));
    }

    // Covers the order of calls, double registration, changes that are refused or change nothing,
    // and removal.
    TEST (KeyScaleNotifications, RelaysChangesLastRegisteredFirstAndStaysQuietOtherwise)
    {
        KeyScaleStateManager state;
        std::vector<juce::String> log;
        RecordingListener first (log, "first"), second (log, "second");
        state.addListener (&first);
        state.addListener (&second);
        state.addListener (&first); // already registered: no second call

        state.getKeyStateManager().setKey (3);
        state.getScaleStateManager().setScale (2);

        // Four entries for two changes and two listeners: the second registration of `first` added
        // no call and did not move it ahead.
        EXPECT_EQ (log, (std::vector<juce::String> { "second:key", "first:key", "second:scale", "first:scale" }));
        EXPECT_EQ (state.getKeyStateManager().getKey(), 3);
        EXPECT_EQ (state.getScaleStateManager().getScale(), 2);

        log.clear();
        state.getKeyStateManager().setKey (12);
        state.getKeyStateManager().setKey (-1);
        // In range but already the current key, so it is no change; the same goes for scale 2
        // below.
        state.getKeyStateManager().setKey (3);
        state.getScaleStateManager().setScale (23);
        state.getScaleStateManager().setScale (-1);
        state.getScaleStateManager().setScale (2);

        EXPECT_TRUE (log.empty());
        EXPECT_EQ (state.getKeyStateManager().getKey(), 3);
        EXPECT_EQ (state.getScaleStateManager().getScale(), 2);

        state.removeListener (&second);
        // The key is still 3 here, so 0 is a real change, and only the remaining listener hears of
        // it.
        state.getKeyStateManager().setKey (0);
        EXPECT_EQ (log, (std::vector<juce::String> { "first:key" }));
    }

} // namespace
} // namespace chord_velvane
