#include "ui/look/ViewCurrentChordLook.h"

namespace chord_velvane::ui::simple
{

ViewCurrentChordLook::ViewCurrentChordLook (const juce::Component& owner, int ownerDesignWidth)
    : ScaledLook (owner, ownerDesignWidth)
{
}

void ViewCurrentChordLook::drawLabel (juce::Graphics& g, juce::Label& label)
{
    g.fillAll (label.findColour (juce::Label::backgroundColourId));
    if (label.isBeingEdited())
        return;

    juce::AttributedString text;
    text.append (label.getText(), label.getFont(), label.findColour (juce::Label::textColourId));
    text.setJustification (label.getJustificationType());
    text.setLineSpacing (scaler.scaleFloat (-4.0f));
    text.setWordWrap (juce::AttributedString::byWord);

    const auto area = label.getBorderSize().subtractedFrom (label.getLocalBounds()).toFloat();
    juce::TextLayout layout;
    layout.createLayout (text, area.getWidth());
    layout.draw (g, area);
}

} // namespace chord_velvane::ui::simple
