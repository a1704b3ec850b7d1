#pragma once

#include "ui/look/ScaledLook.h"

namespace chord_velvane::ui::simple
{

/** A page (bar) button of the sequence panel (each BarButton owns one, 26 wide): selected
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
};

} // namespace chord_velvane::ui::simple
