/*
 * Keeps a combo box and the mode manager in step in both directions. A choice in the box goes
 * through onChange to setMode, and a mode change from anywhere comes back through
 * recommendModeChanged, which updates the box silently so that the two do not call each other in a
 * loop.
 */
#include "ui/recommend/RecommendModeGroup.h"

#include "ui/look/ThemeColours.h"
#include "ui/widgets/AccessibleControl.h"

namespace chord_velvane::ui::simple
{

RecommendModeGroup::RecommendModeGroup (ChordRecommendModeManager& modeManagerToUse)
    : modeManager (modeManagerToUse)
{
    // The item ids are the mode constants themselves, so ids and modes are passed on without
    // translation.
    comboBox.addItem ("Standard", ChordRecommendModeManager::standardMode);
    comboBox.addItem ("Performance Mode", ChordRecommendModeManager::performanceMode);
    comboBox.setSelectedId (modeManager.getMode(), juce::dontSendNotification);
    comboBox.setTitle ("Mode");
    makeKeyboardFocusable (comboBox);
    comboBox.onChange = [this]
    {
        const auto id = comboBox.getSelectedId();

        // JUCE reports id 0 when nothing is selected, which is no mode; an unchanged mode is not
        // set again.
        if (id != 0 && id != modeManager.getMode())
            modeManager.setMode (id);
    };

    comboBox.setLookAndFeel (&comboLook);
    caption.setInterceptsMouseClicks (false, false);
    caption.setBorderSize ({});
    caption.setColour (juce::Label::textColourId, themeColour (colours::topBar::caption));
    addAndMakeVisible (caption);
    addAndMakeVisible (comboBox);
    modeManager.addListener (this);
}

RecommendModeGroup::~RecommendModeGroup()
{
    modeManager.removeListener (this);
    // The box only points to comboLook, so it lets go of it before the members are destroyed.
    comboBox.setLookAndFeel (nullptr);
}

void RecommendModeGroup::recommendModeChanged (int newMode)
{
    comboBox.setSelectedId (newMode, juce::dontSendNotification);
}

void RecommendModeGroup::resized()
{
    caption.setFont (scaler.font (12.0f, juce::Font::bold));
    caption.setBounds (scaler.scale (0, 7, 38, 12));
    comboBox.setBounds (scaler.scale (48), 0, scaler.scale (150), getHeight());
}

} // namespace chord_velvane::ui::simple
