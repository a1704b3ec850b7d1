#pragma once

#include "ui/look/LayoutScaler.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** What every look class shares: JUCE's V4 look that answers the embedded Inter for the
    default sans-serif typeface, and a scaler whose reference is the
    component that owns the look, with that component's design width. Its labels (combo-box
    texts, slider values) are drawn by the editor's text-fit rule (textfit::drawLabel), so they
    shrink rather than lose letters. */
class ScaledLook : public juce::LookAndFeel_V4
{
public:
    ScaledLook (const juce::Component& owner, int ownerDesignWidth);

    const LayoutScaler& getScaler() const noexcept { return scaler; }

    void drawLabel (juce::Graphics&, juce::Label&) override;
    juce::Typeface::Ptr getTypefaceForFont (const juce::Font&) override;

protected:
    LayoutScaler scaler;
};

} // namespace chord_velvane::ui::simple
