// The Standalone app's title bar: the tempo field of the sequencer's own clock, and the look
// that draws JUCE's parts of the window in the embedded typeface.

#include "UiTestSupport.h"

#include "ui/standalone/StandaloneLook.h"
#include "ui/standalone/TempoField.h"

#include <gtest/gtest.h>

namespace chord_velvane::ui::test
{
namespace
{
    using simple::TempoField;

    // The text typed and the tempo the field should hold afterwards. A shown value of 120 also
    // means that no change is handed on, as that is the starting tempo.
    struct TypedTempo
    {
        const char* typed;
        double shown;
    };

    // GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
    // TypedTempo. The quotes keep the empty text visible in the output.
    void PrintTo (const TypedTempo& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

    class TempoFieldTyping : public ::testing::TestWithParam<TypedTempo>
    {
    protected:
        TempoFieldTyping() { field.setBounds (0, 0, 160, 20); }

        /** Types into the box as a user does: a click opens its editor, Return closes it. */
        void type (const juce::String& text)
        {
            // The editor exists only between showEditor and hideEditor. Passing false to
            // hideEditor keeps the typed text; true would discard it. A failed assertion leaves
            // this function only, not the test that calls it.
            auto* box = findChildOfType<juce::Label> (field.getSlider());
            ASSERT_NE (box, nullptr);
            box->showEditor();
            ASSERT_NE (box->getCurrentTextEditor(), nullptr);
            box->getCurrentTextEditor()->setText (text, false);
            box->hideEditor (false);
        }

        // Looks at direct children only and returns the first match, or null when there is none.
        template <typename Child>
        static Child* findChildOfType (juce::Component& parent)
        {
            for (auto* child : parent.getChildren())
                if (auto* found = dynamic_cast<Child*> (child))
                    return found;
            return nullptr;
        }

        // Declared before field, whose callback appends to it, so it is built first and destroyed
        // last.
        juce::Array<double> handedOn;
        TempoField field { 40.0, 240.0, 120.0, [this] (double bpm) { handedOn.add (bpm); } };
    };

    TEST_P (TempoFieldTyping, KeepsAWholeTempoInsideTheRangeAndHandsOnEachChange)
    {
        const auto& c = GetParam();
        type (c.typed);

        EXPECT_DOUBLE_EQ (field.getTempo(), c.shown);
        EXPECT_EQ (field.getSlider().getTextFromValue (field.getTempo()), juce::String ((int) c.shown) + " BPM");
        if (c.shown == 120.0)
            EXPECT_TRUE (handedOn.isEmpty());
        else
            EXPECT_EQ (handedOn, juce::Array<double> ({ c.shown }));
    }

    // Fractions round to whole tempos (88.6 gives 89), and values outside 40 to 240 stop at the
    // nearer end. Text without a number keeps 120 instead of counting as 0, which would end at 40.
    const TypedTempo typedTempos[] = {
        { "90", 90.0 },
        { "90 BPM", 90.0 },
        { "88.6", 89.0 },
        { "40", 40.0 },
        { "240", 240.0 },
        { "10", 40.0 },
        { "1000", 240.0 },
        { "fast", 120.0 },
        { "", 120.0 },
    };

    INSTANTIATE_TEST_SUITE_P (StandaloneTempo, TempoFieldTyping, ::testing::ValuesIn (typedTempos));

    TEST (StandaloneTempoField, ItsArrowsStepByOneAndStopAtTheEnds)
    {
        juce::Array<double> handedOn;
        TempoField field (40.0, 240.0, 239.0, [&] (double bpm) { handedOn.add (bpm); });
        field.setBounds (0, 0, 160, 20);

        juce::Array<juce::Button*> arrows;
        for (auto* child : field.getSlider().getChildren())
            if (auto* button = dynamic_cast<juce::Button*> (child))
                arrows.add (button);
        ASSERT_EQ (arrows.size(), 2);
        // The plus sign tells the arrows apart, so the order of the slider's children does not
        // matter.
        auto* up = arrows[0]->getButtonText() == "+" ? arrows[0] : arrows[1];
        auto* down = up == arrows[0] ? arrows[1] : arrows[0];

        // From 239 the first click reaches 240 and the second has no room left, so it hands
        // nothing on. With the step down, the list ends as 240, 239.
        up->triggerClick();
        up->triggerClick();
        chord_velvane::test::dispatchPendingMessages();
        EXPECT_DOUBLE_EQ (field.getTempo(), 240.0);
        down->triggerClick();
        chord_velvane::test::dispatchPendingMessages();
        EXPECT_DOUBLE_EQ (field.getTempo(), 239.0);
        EXPECT_EQ (handedOn, juce::Array<double> ({ 240.0, 239.0 }));
    }

    TEST (StandaloneLook, DrawsJucesOwnTextInTheEmbeddedTypeface)
    {
        // A machine without fonts of its own still shows the title, the menu and the dialogs.
        simple::StandaloneLook look;
        // The font names no typeface of its own, so the look has to supply the embedded one.
        const auto typeface = look.getTypefaceForFont (juce::Font (14.0f));
        ASSERT_NE (typeface, nullptr);
        EXPECT_EQ (typeface->getName(), "Inter");
    }
} // namespace
} // namespace chord_velvane::ui::test
