#pragma once

#include "ui/sequence/BarButton.h"

#include <array>

namespace chord_velvane::ui::simple
{

/** The eight bar (page) buttons in a row; the mouse wheel over them shows the previous or the
    next page. */
class BarsGroup : public juce::Component
{
public:
    static constexpr int numBars = 8;

    explicit BarsGroup (SequenceDataFocusManager& sequenceFocus);
    ~BarsGroup() override;

    BarButton& getButton (int barIndex) { return *buttons[(size_t) barIndex]; }

    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void resized() override;

private:
    SequenceDataFocusManager& sequenceFocus;
    LayoutScaler scaler { *this, 250 };
    // One look for the eight bars (a look of JUCE's each cost the window's opening its colour
    // table eight times); it draws each bar to its own width. Built before the bars.
    BarsGroupLook look { *this, 250 };
    std::array<std::unique_ptr<BarButton>, numBars> buttons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BarsGroup)
};

} // namespace chord_velvane::ui::simple
