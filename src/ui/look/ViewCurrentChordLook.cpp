/*
 * Paints a label's background and then its lines through textfit, with a line step tighter than
 * the font's height.
 */
#include "ui/look/ViewCurrentChordLook.h"

#include "ui/look/TextFit.h"

namespace chord_velvane::ui::simple
{

ViewCurrentChordLook::ViewCurrentChordLook (const juce::Component& owner, int ownerDesignWidth)
    : ScaledLook (owner, ownerDesignWidth)
{
}

void ViewCurrentChordLook::drawLabel (juce::Graphics& g, juce::Label& label)
{
    g.fillAll (label.findColour (juce::Label::backgroundColourId));
    // The label's text editor shows the text during editing; drawing it here too would double it.
    if (label.isBeingEdited())
        return;

    const auto font = label.getFont();
    // Steps are shares of the font height. At scale 1 a font 20 high gives (20 - 4) / 20 = 0.8;
    // ink from 0.1 to 0.9 needs 0.84, so 0.84 wins.
    const auto tighterStep = (font.getHeight() - scaler.scaleFloat (4.0f)) / font.getHeight();
    const auto step = juce::jmax (tighterStep, textfit::inkExtentOf (font).lineStep());

    g.setColour (label.findColour (juce::Label::textColourId));
    const auto area = label.getBorderSize().subtractedFrom (label.getLocalBounds()).toFloat();
    textfit::drawText (g, label.getText(), font, area, label.getJustificationType(), step);
}

} // namespace chord_velvane::ui::simple
