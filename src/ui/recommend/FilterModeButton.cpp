/*
 * Two buttons act as one switch over a filter mode that lives in a manager. A click only writes
 * the mode there; the toggle states are set in refresh(), which reads the mode back when the
 * manager reports a change, so a change made elsewhere shows here too. The constructor calls
 * refresh() itself to show the mode that was already set.
 */
#include "ui/recommend/FilterModeButton.h"

#include "ui/look/DrawingPrimitives.h"
#include "ui/look/ThemeColours.h"
#include "ui/widgets/AccessibleControl.h"
#include "ui/look/TextFit.h"

namespace chord_velvane::ui::simple
{

FilterModeButton::FilterModeButton (StandardFilterModeManager& filterModeToUse)
    : filterMode (filterModeToUse)
{
    velvaneButton.onClick = [this]
    { filterMode.setMode (StandardFilterModeManager::velvaneFilter); };
    voicingButton.onClick = [this]
    { filterMode.setMode (StandardFilterModeManager::voicingFilter); };

    for (auto* button : { &velvaneButton, &voicingButton })
    {
        makeKeyboardFocusable (*button);
        button->setLookAndFeel (&look);
        addAndMakeVisible (button);
    }

    filterMode.addListener (this);
    refresh();
}

FilterModeButton::~FilterModeButton()
{
    // The manager is only referenced and may live longer than this component, so it must not keep
    // a pointer to it.
    filterMode.removeListener (this);
    velvaneButton.setLookAndFeel (nullptr);
    voicingButton.setLookAndFeel (nullptr);
}

void FilterModeButton::refresh()
{
    const auto mode = filterMode.getMode();
    // Without a notification, because these states only mirror the mode and must not run onClick
    // and write it again.
    velvaneButton.setToggleState (mode == StandardFilterModeManager::velvaneFilter, juce::dontSendNotification);
    voicingButton.setToggleState (mode == StandardFilterModeManager::voicingFilter, juce::dontSendNotification);
}

juce::Rectangle<int> FilterModeButton::velvaneCaptionBounds() const
{
    return scaler.scale (0, 0, 38, 10);
}

void FilterModeButton::paint (juce::Graphics& g)
{
    // The radius of 18 is half the width of 36, which makes both ends half circles.
    drawing::framedRectangle (g, scaler.scale (1, 13, 36, 70).toFloat(),
                              themeColour (colours::recommend::filterModePill),
                              themeColour (colours::recommend::filterModePillOutline),
                              scaler.scaleFloat (18.0f), scaler.scaleFloat (1.0f));

    g.setColour (themeColour (colours::recommend::filterModeCaption));
    const auto font = scaler.font (10.0f, juce::Font::bold);
    const auto velvaneCaption = velvaneCaptionBounds();
    // Starts at 10 + 75 = 85 design units, 2 below the end of the pill at 13 + 70 = 83.
    const juce::Rectangle<int> voicingCaption (0, velvaneCaption.getBottom() + scaler.scale (75), scaler.scale (38), scaler.scale (12));
    textfit::drawText (g, "Velvane", font, velvaneCaption.toFloat(), juce::Justification::centred);
    textfit::drawText (g, "Voicing", font, voicingCaption.toFloat(), juce::Justification::centred);
}

void FilterModeButton::resized()
{
    // Both buttons keep 3 design units to the pill: 16 - 13 at the top and 83 - 80 at the bottom.
    velvaneButton.setBounds (scaler.scale (4, 16, 30, 30));
    voicingButton.setBounds (scaler.scale (4, 50, 30, 30));
}

} // namespace chord_velvane::ui::simple
