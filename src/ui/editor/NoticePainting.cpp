/*
 * Paints a notice in three layers, back to front: the rounded panel, its outline, then the
 * message, with corner, stroke and font sized through the caller's scaler.
 */
#include "ui/editor/NoticePainting.h"

#include "ui/look/ThemeColours.h"

namespace chord_velvane::ui::simple
{

void paintNotice (juce::Graphics& g, const juce::Component& notice, const LayoutScaler& scaler,
                  const juce::String& message, juce::Rectangle<int> textArea, int maxLines)
{
    const auto bounds = notice.getLocalBounds().toFloat();
    const auto corner = scaler.scaleFloat (6.0f);
    g.setColour (themeColour (colours::audioNotice::panel));
    g.fillRoundedRectangle (bounds, corner);
    g.setColour (themeColour (colours::audioNotice::outline));
    g.drawRoundedRectangle (bounds.reduced (1.0f), corner, scaler.scaleFloat (2.0f));

    g.setColour (themeColour (colours::audioNotice::text));
    g.setFont (scaler.font (12.0f));
    // The last argument is the smallest horizontal scale allowed, so 1.0f keeps the letters
    // unsqueezed.
    g.drawFittedText (message, textArea, juce::Justification::centredLeft, maxLines, 1.0f);
}

} // namespace chord_velvane::ui::simple
