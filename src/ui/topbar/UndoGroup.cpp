/*
 * Builds an undo and a redo button on the same undo manager, styles both with one shared look and
 * puts a caption under each. Positions are in design units and scaled on resize.
 */
#include "ui/topbar/UndoGroup.h"

#include "ui/look/ThemeColours.h"

namespace chord_velvane::ui::simple
{

UndoGroup::UndoGroup (juce::UndoManager& undoManager, juce::TooltipWindow* tooltipWindow)
    : undoButton (UndoButton::Direction::undo, undoManager, tooltipWindow)
    , redoButton (UndoButton::Direction::redo, undoManager, tooltipWindow)
{
    for (auto* caption : { &undoCaption, &redoCaption })
    {
        caption->setJustificationType (juce::Justification::centred);
        caption->setInterceptsMouseClicks (false, false);
        caption->setBorderSize ({});
        caption->setColour (juce::Label::textColourId, themeColour (colours::undoGroup::caption));
        addAndMakeVisible (caption);
    }

    for (auto* button : { &undoButton, &redoButton })
    {
        button->setLookAndFeel (&look);
        addAndMakeVisible (button);
    }
}

UndoGroup::~UndoGroup()
{
    // Both buttons point at the look member, so they are detached before any member is destroyed.
    undoButton.setLookAndFeel (nullptr);
    redoButton.setLookAndFeel (nullptr);
}

void UndoGroup::resized()
{
    undoButton.setBounds (scaler.scale (4, 0, 24, 24));
    // In design units the buttons span 4 to 28 and 38 to 62, the captions below 0 to 32 and 34 to
    // 66, so each pair shares a centre, at 16 and 50.
    redoButton.setBounds (undoButton.getRight() + scaler.scale (10), 0, scaler.scale (24), scaler.scale (24));

    for (auto* caption : { &undoCaption, &redoCaption })
        caption->setFont (scaler.font (10.0f, juce::Font::bold));

    undoCaption.setBounds (scaler.scale (0, 24, 32, 15));
    redoCaption.setBounds (undoCaption.getRight() + scaler.scale (2), scaler.scale (24), scaler.scale (32), scaler.scale (15));
}

} // namespace chord_velvane::ui::simple
