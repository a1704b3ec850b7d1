/*
 * Builds the direction buttons and keeps them matching the running-direction settings. A click
 * writes to the manager, whose notification leads back to showSettings, which sets the toggle
 * states. The buttons never hold a setting of their own, so a change made elsewhere shows up the
 * same way.
 */
#include "ui/sequence/DirectionGroup.h"
#include "ui/widgets/AccessibleControl.h"

namespace chord_velvane::ui::simple
{

namespace
{
    // Names, titles and the two indices below share one order; moving an entry means moving it in
    // all of them.
    constexpr const char* buttonNames[] = { "RightBtn", "DownBtn", "ClockWiseBtn", "CounterClockWiseBtn", "ReverseBtn", "SwitchBackBtn" };
    constexpr const char* buttonTitles[] = { "Steps run right", "Steps run down", "Steps run clockwise", "Steps run counter-clockwise",
                                             "Reverse", "Switch back" };
    constexpr int orderRadioGroup = 1;
    constexpr int reverseIndex = 4;
    constexpr int switchBackIndex = 5;
} // namespace

DirectionGroup::DirectionGroup (RunningDirectionModeManager& directionsToUse)
    : directions (directionsToUse)
{
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        buttons[i] = std::make_unique<DirectionButton> (buttonNames[i], look);
        buttons[i]->setTitle (buttonTitles[i]);
        addAndMakeVisible (*buttons[i]);
    }

    // The button's index is also the direction value handed to the manager, so the order buttons
    // must come first.
    for (int direction = 0; direction < numOrderButtons; ++direction)
    {
        // One order is on at a time: a screen reader reads them as a set of radio buttons.
        getButton (direction).setRadioGroupId (orderRadioGroup, juce::dontSendNotification);
        getButton (direction).onClick = [this, direction]
        {
            // Clicking the order that is already on sends nothing to the manager.
            if (directions.getDirection() != direction)
                directions.setDirection (direction);
        };
    }

    getButton (reverseIndex).onClick = [this]
    { directions.toggleReverse(); };
    getButton (switchBackIndex).onClick = [this]
    { directions.toggleSwitchBack(); };

    // Listening reports only later changes, so the current settings are shown once here.
    showSettings();
    directions.addListener (this);
}

DirectionGroup::~DirectionGroup()
{
    directions.removeListener (this);
}

void DirectionGroup::showSettings()
{
    // Sending no notification keeps these updates from running the onClick handlers and writing
    // back to the manager.
    for (int direction = 0; direction < numOrderButtons; ++direction)
        getButton (direction).setToggleState (directions.getDirection() == direction, juce::dontSendNotification);

    getButton (reverseIndex).setToggleState (directions.isReverse(), juce::dontSendNotification);
    getButton (switchBackIndex).setToggleState (directions.isSwitchBack(), juce::dontSendNotification);
}

void DirectionGroup::resized()
{
    // Design: 26 x 26 buttons from x 9, 16 apart, with a wider gap of 30 before the switches.
    int x = 9;

    for (int i = 0; i < (int) buttons.size(); ++i)
    {
        buttons[(size_t) i]->setBounds (scaler.scale (x, 0, 26, 26));
        // The left edges come out at 9, 51, 93, 135, 191 and 233; the last button ends at 259,
        // leaving 9 of the 268 free as on the left.
        x += 26 + (i == reverseIndex - 1 ? 30 : 16);
    }
}

} // namespace chord_velvane::ui::simple
