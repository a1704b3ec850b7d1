#pragma once

#include "ui/look/ScaledLook.h"

namespace chord_velvane::ui::simple
{

/** The page (bar) buttons of the sequence panel (26 wide; BarsGroup holds one for its eight
    buttons, and each is drawn to its own width, as its own look would draw it): selected
    pages are mint with a solid outline, active pages white, pages beyond the sequence's page
    count grey with a dashed outline; the page number in bold. */
class BarsGroupLook : public ScaledLook
{
public:
    /** What the look asks a bar button; a button that does not implement it counts as active and
        shows its toggle state as selected. */
    class BarState
    {
    public:
        virtual ~BarState() = default;
        virtual bool isActivePage() const = 0;
        virtual bool isSelectedPage() const = 0;
    };

    BarsGroupLook (const juce::Component& owner, int ownerDesignWidth = 26);

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour, bool isHighlighted, bool isDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isHighlighted, bool isDown) override;

private:
    enum class State
    {
        selected,
        active,
        inactive
    };

    static State stateOf (const juce::Button&);
    /** Sizes in proportion to the button drawn, whatever component owns the look. */
    static LayoutScaler scalerFor (const juce::Button& button) { return { button, 26 }; }
};

} // namespace chord_velvane::ui::simple
