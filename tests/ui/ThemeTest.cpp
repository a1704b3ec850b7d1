/*
 * Pins the shared resources of the look to fixed values: colours read from a table by named index,
 * design numbers turned into pixels and font heights by a LayoutScaler, and the typefaces behind
 * those fonts. The scaler tests use bare components of a chosen width, since the scale factor is
 * that width divided by a design width. The last test runs a Python script and compares its font
 * files byte for byte with those in the source tree, skipping where python3 or fontTools is
 * absent.
 */
#include "UiTestSupport.h"

#include "ui/look/EditorFonts.h"
#include "ui/look/ThemeColours.h"

#include <gtest/gtest.h>

namespace chord_velvane::ui::test
{
namespace
{

    using namespace simple;

    TEST (ThemeColours, NamedIndicesReadTheTable)
    {
        // Each row pairs an index with its full ARGB value, so alpha is checked too: selectedFill
        // has the same RGB as onFill but an alpha of 0x40, about a quarter opaque.
        const struct
        {
            int index;
            juce::uint32 argb;
        } cases[] = {
            { colours::window::background, 0xffebebeb },
            { colours::comboBox::outline, 0xff323232 },
            { colours::topBar::background, 0xffeff1f4 },
            { colours::topBar::outline, 0x00000000 },
            { colours::soundButton::onFill, 0xff81eacb },
            { colours::recommend::activeRing, 0xff969ba5 },
            { colours::recommend::pressedPageButtonChevron, 0xff969696 },
            { colours::barButton::selectedFill, 0x4081eacb },
            { colours::sequence::recordingOutline, 0xffff0000 },
            { colours::chordStock::focusedOutline, 0xff81eacb },
            { colours::keyboard::blackNote, 0xff1a1a1a },
            { colours::popup::hyperlink, 0xff007de1 },
            { colours::help::labelText, 0xffffffff },
            { 6, 0x00000000 } /* unused */,
            { 279, 0x00000000 } /* unused */,
        };

        for (const auto& c : cases)
        {
            // Reads each entry by both routes, the function and the array itself, so the two
            // cannot drift apart. The cast to size_t suits the array only because every index in
            // the cases is non-negative.
            EXPECT_EQ (themeColour (c.index).getARGB(), c.argb) << "index " << c.index;
            EXPECT_EQ (ThemeColours::get()[static_cast<size_t> (c.index)].getARGB(), c.argb) << "index " << c.index;
        }
        EXPECT_EQ (colours::topBar::background, 18);
        // The indices just outside the table, -1 and numColours, give transparent black instead of
        // reading beyond the array.
        EXPECT_EQ (themeColour (-1), juce::Colours::transparentBlack);
        EXPECT_EQ (themeColour (ThemeColours::numColours), juce::Colours::transparentBlack);
    }

    TEST (LayoutScaler, ScalesEachNumberSeparatelyAndTruncates)
    {
        juce::Component reference;
        // A width of 1536 against the design width 1024 gives a factor of 1.5, so 740 becomes
        // 1110. The height plays no part.
        reference.setSize (1536, 10);
        const LayoutScaler scaler (reference, 1024);

        EXPECT_EQ (scaler.scale (740), 1110);
        EXPECT_EQ (scaler.scale (1), 1); // 1.5 truncated
        EXPECT_EQ (scaler.scale (3), 4); // 4.5 truncated
        // Truncation goes towards zero: -4.5 becomes -4, where rounding down would give -5.
        EXPECT_EQ (scaler.scale (-3), -4);
        EXPECT_FLOAT_EQ (scaler.scaleFloat (4.0f), 6.0f);

        // The scaler follows the component's present width, so this resize changes the factor to
        // about 1.074. Then 8 gives 8 and 60 gives 64, together 72, while 68 gives 73. At the
        // earlier factor of 1.5 both sides would be 102.
        reference.setSize (1100, 10);
        EXPECT_NE (scaler.scale (8) + scaler.scale (60), scaler.scale (68)); // the accepted one-pixel difference
    }

    TEST (LayoutScaler, FontsGrowWithTheWindowAndBoldIsItsOwnFace)
    {
        juce::Component group;
        group.setSize (438 * 3 / 2, 10); // the chordset group in the 1536-wide window
        const LayoutScaler scaler (group, 438);

        const auto plain = scaler.font (12.0f);
        EXPECT_NEAR (plain.getHeight(), 25.2f, 0.01f); // "Save As": 12 × 1.4 × 1.5
        EXPECT_FALSE (plain.isBold());
        EXPECT_EQ (plain.getTypefaceName(), "Inter");

        const auto bold = scaler.font (12.0f, juce::Font::bold);
        // 27 is 12 × 1.5 × 1.5: bold text has a font factor of 1.5 where plain text has 1.4. The
        // heights must therefore be made equal before the widths of the two faces are compared.
        EXPECT_NEAR (bold.getHeight(), 27.0f, 0.01f);
        EXPECT_TRUE (bold.isBold());
        EXPECT_EQ (bold.getTypefaceName(), "Inter");
        EXPECT_NE (bold.getTypefacePtr(), plain.getTypefacePtr());

        // Heavier strokes: the same text is wider in the bold face at the same height.
        const auto boldAtPlainHeight = bold.withHeight (plain.getHeight());
        EXPECT_GT (boldAtPlainHeight.getStringWidthFloat ("Save As"), plain.getStringWidthFloat ("Save As") * 1.03f);

        // Underlining is a flag on the font and not a face of its own, so the typeface pointer
        // stays that of the plain font even at another size.
        const auto underlined = scaler.font (16.0f, juce::Font::underlined);
        EXPECT_TRUE (underlined.isUnderlined());
        EXPECT_EQ (underlined.getTypefacePtr(), plain.getTypefacePtr());
    }

    TEST (EditorFonts, AreCreatedOncePerProcess)
    {
        const auto& first = EditorTypefaces::get();
        // These are assertions because the style checks below dereference both pointers.
        ASSERT_NE (first.regular, nullptr);
        ASSERT_NE (first.bold, nullptr);
        EXPECT_EQ (first.regular->getStyle(), "Regular");
        EXPECT_EQ (first.bold->getStyle(), "Bold");

        juce::Component a, b;
        a.setSize (1024, 1);
        b.setSize (2048, 1);
        // Two scalers with different factors and two different font heights still end at the same
        // typeface object.
        EXPECT_EQ (LayoutScaler (a, 1024).font (12.0f).getTypefacePtr(), LayoutScaler (b, 1024).font (30.0f).getTypefacePtr());
        EXPECT_EQ (&EditorTypefaces::get(), &first);
    }

    TEST (EditorFonts, TheCommittedStaticFacesAreWhatTheirGeneratorMakes)
    {
        const juce::File source (CV_SOURCE_DIR);
        const auto generator = source.getChildFile ("tools/generate_static_fonts.py");
        chord_velvane::test::ScratchFolder scratch;

        juce::ChildProcess python;
        if (!python.start (juce::StringArray { "/usr/bin/python3", generator.getFullPathName(), "--out-dir", scratch.getFolder().getFullPathName() }))
            GTEST_SKIP() << "python3 is not available";
        // The output is read to its end before waiting for the exit; a script that filled the pipe
        // while nobody read it would never finish. The wait is then limited to two minutes.
        const auto log = python.readAllProcessOutput();
        ASSERT_TRUE (python.waitForProcessToFinish (120000));
        // Only the missing fontTools module leads to a skip. A non-zero exit for another reason
        // fails at the assertion below, with the script's log as the message.
        if (python.getExitCode() != 0 && log.contains ("No module named 'fontTools'"))
            GTEST_SKIP() << "python3-fonttools is not installed";
        ASSERT_EQ (python.getExitCode(), 0u) << log;

        for (const auto* face : { "InterRegular.ttf", "InterBold.ttf" })
        {
            juce::MemoryBlock expected, actual;
            source.getChildFile ("resources/fonts").getChildFile (face).loadFileAsData (expected);
            scratch.getChildFile (face).loadFileAsData (actual);
            EXPECT_TRUE (expected == actual) << "resources/fonts/" << face << " differs from the generator's output";
        }
    }

} // namespace
} // namespace chord_velvane::ui::test
