/*
 * Renders buttons, a combo box and a slider off screen with the look under test and compares
 * single pixels with the expected colours. Most tests build a LookBench first, whose group width
 * stands for the window scale, then the look that refers to that group, then the widget. Each test
 * that sets a look takes it off the widget again before the look is destroyed. State changes are
 * followed by a new render, because an image shows the widget as it was when rendered. Sample
 * points are chosen by hand to lie clear of labels and edges, so a change of geometry can break a
 * colour check.
 */
#include "UiTestSupport.h"

#include "ui/look/BarsGroupLook.h"
#include "ui/look/ComboBoxLooks.h"
#include "ui/look/DirectionGroupLook.h"
#include "ui/look/RoundButtonLook.h"
#include "ui/look/SliderGroupLook.h"
#include "ui/look/TextButtonLooks.h"
#include "ui/widgets/ChordsetPlayButton.h"
#include "ui/widgets/InputRestrictedLabel.h"

#include <gtest/gtest.h>

namespace chord_velvane::ui::test
{
namespace
{

    using namespace simple;

    /** A group of a given design width, shown at a window scale, holding one child that uses the
    look under test. */
    struct LookBench
    {
        LookBench (int designWidth, float windowScale)
        {
            // The width carries the scale: 438 at 1.5 gives a group 657 wide, which the look can
            // compare with its design width. The height of 200 plays no part in this.
            group.setSize (static_cast<int> (static_cast<float> (designWidth) * windowScale), 200);
        }

        juce::Image renderChild (juce::Component& child, juce::Rectangle<int> bounds)
        {
            // The group does not own the child. A test declares its bench before the widget, so
            // the widget is destroyed first and takes itself out of the group.
            group.addAndMakeVisible (child);
            child.setBounds (bounds);
            return render (child);
        }

        juce::Component group;
    };

    TEST (TextButtonLooks, FrameScalesAndPressedColoursApply)
    {
        LookBench bench (438, 1.5f);
        MainAreaLook look (bench.group);
        juce::TextButton button ("Save As");
        button.setLookAndFeel (&look);

        auto image = bench.renderChild (button, { 0, 0, 90, 36 });
        EXPECT_TRUE (coloursMatch (image.getPixelAt (45, 3), juce::Colour (0xffffffff))); // fill
        EXPECT_TRUE (coloursMatch (image.getPixelAt (45, 0), juce::Colour (0xff323232), 40)); // 1.5-pixel outline
        // With radius 6 the corner's arc is centred on (6, 6). The middle of pixel (0, 0) is about
        // 7.8 away and stays clear, while that of pixel (2, 2) is about 4.9 away and is painted.
        EXPECT_LT (image.getPixelAt (0, 0).getAlpha(), 40); // corner radius 6 leaves it clear
        EXPECT_GT (image.getPixelAt (2, 2).getAlpha(), 0);

        // Sets the pressed state directly, without a mouse event. The fill then takes the colour
        // that the outline had before.
        button.setState (juce::Button::buttonDown);
        image = render (button);
        EXPECT_TRUE (coloursMatch (image.getPixelAt (45, 3), juce::Colour (0xff323232)));
        // The look must not be destroyed while a component still uses it, so it is detached before
        // the locals go out of scope.
        button.setLookAndFeel (nullptr);
    }

    TEST (RoundButtonLook, InformationButtonIsAWhiteCircleWithABoldGlyph)
    {
        LookBench bench (1024, 1.0f);
        RoundButtonLook look (bench.group, 1024);
        juce::TextButton button ("i");
        button.setLookAndFeel (&look);

        auto image = bench.renderChild (button, { 0, 0, 24, 24 });
        EXPECT_LT (image.getPixelAt (0, 0).getAlpha(), 20);
        EXPECT_TRUE (coloursMatch (image.getPixelAt (5, 12), juce::Colour (0xffffffff), 4));
        // The 16 × 16 square has its corners about 11.3 from the centre, inside a circle of radius
        // 12. That matters because a transparent pixel has brightness 0 and would be counted as
        // dark.
        int darkPixels = 0;
        for (int y = 4; y < 20; ++y)
            for (int x = 4; x < 20; ++x)
                darkPixels += image.getPixelAt (x, y).getBrightness() < 0.3f ? 1 : 0;
        EXPECT_GT (darkPixels, 8); // the "i"

        button.setState (juce::Button::buttonDown);
        image = render (button);
        EXPECT_TRUE (coloursMatch (image.getPixelAt (5, 12), juce::Colour (0xff323232), 4));
        button.setLookAndFeel (nullptr);
    }

    /** Pixels of the image's central square (side `side`) darker than `brightness`. */
    int darkPixelsInCentre (const juce::Image& image, int side, float brightness)
    {
        // Brightness ignores alpha, so a fully transparent pixel counts as dark. Callers must pick
        // a side that keeps the square within the painted part of the widget.
        const auto square = juce::Rectangle<int> (side, side).withCentre (image.getBounds().getCentre());
        int count = 0;
        for (int y = square.getY(); y < square.getBottom(); ++y)
            for (int x = square.getX(); x < square.getRight(); ++x)
                count += image.getPixelAt (x, y).getBrightness() < brightness ? 1 : 0;
        return count;
    }

    // The loudspeaker is drawn after the circle's outline, whose colour is transparent: the icon
    // must not take that colour's alpha.
    TEST (RoundButtonLook, SoundButtonShowsItsLoudspeakerOnAndOffAtEverySize)
    {
        for (const auto windowScale : { 1.0f, 1.5f, 2.0f })
        {
            SCOPED_TRACE (windowScale);
            // Gives sides of 28, 42 and 56 pixels. The button is its own reference for the look,
            // with a design width of 28, so its size alone sets the scale and no bench is needed.
            const int side = juce::roundToInt (28.0f * windowScale);
            juce::TextButton button (RoundButtonLook::soundButtonName);
            RoundButtonLook look (button, 28);
            button.setLookAndFeel (&look);
            button.setSize (side, side);

            button.setToggleState (true, juce::dontSendNotification);
            auto image = render (button);
            // The sample is a tenth of the way down on the middle column, above the icon: integer
            // division gives row 2, 4 or 5 for the three sizes.
            EXPECT_TRUE (coloursMatch (image.getPixelAt (side / 2, 2 * side / 20), juce::Colour (0xff81eacb), 6)); // the mint disc
            const auto iconSide = juce::roundToInt (14.0f * windowScale);
            // At least an eighth of the icon's square must be dark. For sides of 14, 21 and 28 the
            // count has to exceed 24, 55 and 98.
            EXPECT_GT (darkPixelsInCentre (image, iconSide, 0.3f), iconSide * iconSide / 8); // the dark loudspeaker

            button.setToggleState (false, juce::dontSendNotification);
            image = render (button);
            EXPECT_TRUE (coloursMatch (image.getPixelAt (side / 2, 2 * side / 20), juce::Colour (0xffffffff), 6));
            // The two limits together pin down grey: enough pixels are darker than 0.75, which
            // white is not, and none is darker than 0.3.
            EXPECT_GT (darkPixelsInCentre (image, iconSide, 0.75f), iconSide * iconSide / 8); // grey on white
            EXPECT_EQ (darkPixelsInCentre (image, iconSide, 0.3f), 0); // and not dark

            // Needed on each pass, because the look is declared after the button and so is
            // destroyed before it.
            button.setLookAndFeel (nullptr);
        }
    }

    // Grey text on the grey fill read as a disabled button: the label is near-black.
    TEST (PopupWindowLook, ButtonLabelsAreDarkOnTheGreyFill)
    {
        LookBench bench (1024, 1.0f);
        PopupWindowLook look (bench.group);
        juce::TextButton button ("Cancel");
        button.setLookAndFeel (&look);

        const auto image = bench.renderChild (button, { 0, 0, 90, 36 });
        EXPECT_TRUE (coloursMatch (image.getPixelAt (4, 18), juce::Colour (0xffc8c8c8)));
        // The fill 0xc8 has a brightness of about 0.78, well above 0.2, so the pixels counted here
        // belong to the label.
        EXPECT_GT (darkPixelsInCentre (image, 30, 0.2f), 20);
        button.setLookAndFeel (nullptr);
    }

    TEST (DirectionGroupLook, PressedButNotToggledAlreadyShowsOn)
    {
        LookBench bench (26, 1.0f);
        DirectionGroupLook look (bench.group);
        juce::TextButton button;
        button.setName ("RightBtn");
        button.setLookAndFeel (&look);

        // The first small square of the 22 × 22 grid centred in the 26 × 26 button.
        auto image = bench.renderChild (button, { 0, 0, 26, 26 });
        // The grid starts at (26 − 22) / 2 = 2, so pixel (3, 3) lies just inside its first square.
        EXPECT_TRUE (coloursMatch (image.getPixelAt (3, 3), juce::Colour (0xffe1e1e1)));
        button.setState (juce::Button::buttonDown);
        image = render (button);
        // The toggle state is still off, so the change of colour must come from the press alone.
        EXPECT_FALSE (button.getToggleState());
        EXPECT_TRUE (coloursMatch (image.getPixelAt (3, 3), juce::Colour (0xff81eacb)));
        button.setLookAndFeel (nullptr);
    }

    TEST (ComboBoxLooks, TextBoxSitsOneRealPixelInsideTheBox)
    {
        LookBench bench (438, 1.0f);
        MainAreaComboBoxLook look (bench.group);
        juce::ComboBox box;
        box.setLookAndFeel (&look);
        box.setEditableText (true);
        bench.group.addAndMakeVisible (box);
        box.setBounds (0, 0, 200, 22);

        // The look supplies the box's text label. The cast checks that it is the restricted kind
        // and not a plain JUCE label.
        auto* label = dynamic_cast<InputRestrictedLabel*> (box.getChildComponent (0));
        ASSERT_NE (label, nullptr);
        EXPECT_EQ (label->getBounds(), juce::Rectangle<int> (9, 1, 200 - 18 - 9, 20)); // y 1 to 21
        EXPECT_NEAR (label->getFont().getHeight(), 12.0f * 1.4f, 0.01f);
        EXPECT_EQ (box.findColour (juce::ComboBox::textColourId), juce::Colour (0xff191919));

        label->showEditor();
        auto* editor = label->getCurrentTextEditor();
        ASSERT_NE (editor, nullptr);
        // Emptied first so that the count starts from zero. The text inserted next is exactly 20
        // characters long, which fills the limit without exceeding it.
        editor->setText ("");
        editor->insertTextAtCaret ("twenty characters ok");
        EXPECT_FALSE (label->isShowingLengthSign());
        editor->insertTextAtCaret ("a name that is far longer than twenty");
        // Nothing of the second insertion gets in, because the limit was already reached.
        EXPECT_EQ (editor->getText(), "twenty characters ok");
        // The refused characters leave a sign: a red outline and a tooltip that says why.
        EXPECT_TRUE (label->isShowingLengthSign());
        EXPECT_EQ (editor->findColour (juce::TextEditor::focusedOutlineColourId), juce::Colour (0xffff0000));
        EXPECT_EQ (editor->getTooltip(), InputRestrictedLabel::lengthSignText());
        // Discards the typed text and destroys the text editor, so the editor pointer must not be
        // used after this.
        label->hideEditor (true);
        EXPECT_FALSE (label->isShowingLengthSign());

        // The arrow: a dark triangle whose top edge starts at (w − 18, 10).
        const auto image = render (box);
        // Four pixels right of the arrow's left corner and one below its top edge. The next check
        // takes the same column above the arrow, where the box's fill shows.
        EXPECT_TRUE (coloursMatch (image.getPixelAt (200 - 18 + 4, 11), juce::Colour (0xff191919), 40));
        EXPECT_TRUE (coloursMatch (image.getPixelAt (200 - 18 + 4, 3), juce::Colour (0xffffffff)));
        box.setLookAndFeel (nullptr);
    }

    TEST (SliderGroupLook, DrawsAValueBarUpToThePosition)
    {
        LookBench bench (252, 1.0f);
        SliderGroupLook look (bench.group);
        juce::Slider slider (juce::Slider::LinearBar, juce::Slider::TextBoxRight);
        slider.setLookAndFeel (&look);
        slider.setRange (0.0, 100.0, 1.0);
        // 50 in a range of 0 to 100 puts the position halfway along, so x 50 falls on the value
        // bar and x 150 beyond it.
        slider.setValue (50.0);
        const auto image = bench.renderChild (slider, { 0, 0, 252, 30 });
        EXPECT_TRUE (coloursMatch (image.getPixelAt (50, 16), juce::Colour (0xffe1e1e1))); // value bar
        EXPECT_TRUE (coloursMatch (image.getPixelAt (150, 16), juce::Colour (0xff969696))); // track
        slider.setLookAndFeel (nullptr);
    }

    TEST (BarsGroupLook, SelectedActiveAndInactivePages)
    {
        // Joins a button with the page state that the look asks for. The flags are plain fields
        // that trigger no repaint, so a new image is needed after each change.
        struct Bar : juce::TextButton
            , BarsGroupLook::BarState
        {
            bool active = true, selected = false;
            bool isActivePage() const override { return active; }
            bool isSelectedPage() const override { return selected; }
        };

        LookBench bench (26, 1.0f);
        BarsGroupLook look (bench.group);
        Bar bar;
        bar.setButtonText ("3");
        bar.setLookAndFeel (&look);

        auto image = bench.renderChild (bar, { 0, 0, 26, 20 });
        EXPECT_TRUE (coloursMatch (image.getPixelAt (3, 10), juce::Colour (0xffffffff)));
        bar.selected = true;
        image = render (bar);
        // The expected colour has alpha 0x40, about a quarter, so the selected page is
        // see-through. Storing such a pixel with premultiplied alpha rounds its channels, hence
        // the tolerance.
        EXPECT_TRUE (coloursMatch (image.getPixelAt (3, 10), juce::Colour (0x4081eacb), 6));
        bar.selected = false;
        bar.active = false;
        image = render (bar);
        EXPECT_TRUE (coloursMatch (image.getPixelAt (3, 10), juce::Colour (0xffe1e1e1)));
        bar.setLookAndFeel (nullptr);
    }

    TEST (SelfPaintingButtons, ChordsetPlayShowsPlayOrStop)
    {
        ChordsetPlayButton button;
        button.setSize (60, 45); // 1.5 ×
        auto image = render (button);
        EXPECT_TRUE (coloursMatch (image.getPixelAt (26, 22), juce::Colour (0xff191919))); // inside the triangle
        // This pixel is left of the triangle but inside the stop square, so checking it again
        // after setPlaying tells the two icons apart.
        EXPECT_TRUE (coloursMatch (image.getPixelAt (22, 15), juce::Colour (0xffffffff))); // left of it
        button.setPlaying (true);
        image = render (button);
        EXPECT_TRUE (coloursMatch (image.getPixelAt (22, 15), juce::Colour (0xff646464))); // inside the stop square
        EXPECT_TRUE (coloursMatch (image.getPixelAt (5, 5), juce::Colour (0xff969696)));
    }

} // namespace
} // namespace chord_velvane::ui::test
