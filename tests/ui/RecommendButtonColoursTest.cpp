/*
 * Checks which state a recommendation button reports for a chord, and which colour it paints,
 * under a given key, scale and pair of filters. Each table row is one test: it sets the key and
 * scale, toggles the root and note-count filters, writes the notes into the first button's chord
 * and compares the state and one pixel of a snapshot. Some rows hold the button down while the
 * snapshot is taken.
 */
#include "RecommendPanelFixture.h"

namespace chord_velvane::test
{
namespace
{
    using namespace ui::simple;

    struct ColourCase
    {
        // Becomes the end of the test's name, so it must be unique and made of letters, digits or
        // underscores only.
        const char* name;
        std::vector<int> notes;
        int key;
        int scale;
        std::vector<int> rootClicks; // toggles from "all on"
        std::vector<int> noteCountClicks;
        bool pressed;
        RecommendChordState state;
        juce::uint32 fill; // the colour drawn inside the button's outline
    };

    constexpr int keyC = 0, keyE = 4, chromatic = 0, ionian = 1;
    // Roots are pitch classes, and a note-count index is the number of notes minus three, so four
    // notes have index 1.
    constexpr int rootC = 0, rootE = 4, threeNotes = 0, fourNotes = 1;
    constexpr juce::uint32 white = 0xffffffff, mint = 0xff81eacb, grey = 0xffc8c8c8, pressedGrey = 0xffafafaf;

    // The first toggle from "all on" isolates its value and later ones add to it. In
    // OtherKeyOtherScaleNotes the clicks leave roots C and E on; the lowest note 52 has pitch
    // class 52 % 12 = 4, which is E, and three notes pass the count filter. A fill of 0 means a
    // fully transparent pixel.
    const ColourCase colourCases[] = {
        { "CMajorTriadWithOnlyFourNotesAllowed", { 48, 52, 55 }, keyC, ionian, {}, { fourNotes }, false, RecommendChordState::doesNotFit, grey },
        { "CMajorSeventhWithOnlyFourNotesAllowed", { 48, 52, 55, 59 }, keyC, ionian, {}, { fourNotes }, false, RecommendChordState::fits, white },
        { "PressedFittingChord", { 48, 52, 55, 59 }, keyC, ionian, {}, { fourNotes }, true, RecommendChordState::fits, mint },
        { "MinorTriadOutsideCMajor", { 48, 51, 55 }, keyC, ionian, {}, {}, false, RecommendChordState::doesNotFit, grey },
        { "PressedChordThatDoesNotFit", { 48, 51, 55 }, keyC, ionian, {}, {}, true, RecommendChordState::doesNotFit, pressedGrey },
        { "ChromaticScaleTakesEveryNote", { 48, 51, 55 }, keyC, chromatic, {}, {}, false, RecommendChordState::fits, white },
        { "RootFilterJudgesTheLowestNote", { 52, 55, 60 }, keyC, ionian, { rootE }, {}, false, RecommendChordState::fits, white },
        { "RootFilterExcludesOtherBasses", { 48, 52, 55 }, keyC, ionian, { rootE }, {}, false, RecommendChordState::doesNotFit, grey },
        { "OtherKeyOtherScaleNotes", { 52, 56, 59 }, keyE, ionian, { rootC, rootE }, { threeNotes }, false, RecommendChordState::fits, white },
        { "NoNotesDrawsNothing", {}, keyC, ionian, {}, {}, false, RecommendChordState::empty, 0 },
    };

    class RecommendButtonColourCases : public RecommendPanelFixture
        , public ::testing::WithParamInterface<ColourCase>
    {
    };

    TEST_P (RecommendButtonColourCases, FollowTheKeyScaleAndFilters)
    {
        const auto& c = GetParam();
        stockSlot (0)->setNotes ({ 60, 64 }); // an empty list: slot 0 is free for the case's chord

        keyScale.getKeyStateManager().setKey (c.key);
        keyScale.getScaleStateManager().setScale (c.scale);
        auto& filters = standardArea.getPane().getRootPolyStateManager();
        for (auto root : c.rootClicks)
            filters.getRootStateManager().toggle (root);
        for (auto count : c.noteCountClicks)
            filters.getPolyStateManager().toggle (count);

        auto& button = standardButton (0);
        button.getChord()->setNotes (juce::Array<int> (c.notes.data(), (int) c.notes.size()));

        // The press has to last until the snapshot is taken, as the pressed colours show only
        // while the button is held. The release at the end stops the chord that the press started.
        if (c.pressed)
            button.mouseDown (mouseEventAtCentre (button));

        EXPECT_EQ (button.getChordState(), c.state);
        const auto image = button.createComponentSnapshot (button.getLocalBounds());
        EXPECT_EQ (image.getPixelAt (40, 6).getARGB(), c.fill);

        if (c.pressed)
            button.mouseUp (mouseEventAtCentre (button));
    }

    INSTANTIATE_TEST_SUITE_P (RecommendButton, RecommendButtonColourCases, ::testing::ValuesIn (colourCases),
                              [] (const auto& caseInfo)
                              { return std::string (caseInfo.param.name); });
} // namespace
} // namespace chord_velvane::test
