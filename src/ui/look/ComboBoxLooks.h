#pragma once

#include "ui/look/ScaledLook.h"

namespace chord_velvane::ui::simple
{

/** The flat combo boxes: a rounded box in the look's fill colour with a thin dark outline and a
    small downward triangle, and a dark pop-up menu whose items repeat the box's fill.

    Each look fixes the fill, where the text box goes, the text font and the arrow:
    - MainAreaComboBoxLook: the chordset combo (owner: ChordsetGroup, 438 wide), editable;
    - SequenceComboBoxLook: the sequence combo (owner: SequenceGroup, 268 wide), editable;
    - ChordStockAreaComboBoxLook: the key and scale combos (owners: KeyComboBoxGroup, 95 wide;
      ScaleComboBoxGroup, 180 wide). */
class FlatComboBoxLook : public ScaledLook
{
public:
    struct Style
    {
        int fill; // theme colour index
        int textBoxX; // design pixels; the text box ends where the arrow begins
        float fontSize; // design size of the text and menu items (Inter plain)
        int arrowWidth, arrowRightX, arrowY; // the arrow's top-left corner is at (width - arrowRightX, arrowY)
    };

    FlatComboBoxLook (const juce::Component& owner, int ownerDesignWidth, Style);

    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;
    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                            const juce::String& text, const juce::String& shortcutKeyText, const juce::Drawable* icon, const juce::Colour* textColour) override;

protected:
    Style style;
};

/** A flat combo box whose text can be typed in: its text box is an InputRestrictedLabel. */
class EditableComboBoxLook : public FlatComboBoxLook
{
public:
    using FlatComboBoxLook::FlatComboBoxLook;

    juce::Label* createComboBoxTextBox (juce::ComboBox&) override;
};

class MainAreaComboBoxLook : public EditableComboBoxLook
{
public:
    MainAreaComboBoxLook (const juce::Component& owner, int ownerDesignWidth = 438);
};

class SequenceComboBoxLook : public EditableComboBoxLook
{
public:
    SequenceComboBoxLook (const juce::Component& owner, int ownerDesignWidth = 268);
};

class ChordStockAreaComboBoxLook : public FlatComboBoxLook
{
public:
    ChordStockAreaComboBoxLook (const juce::Component& owner, int ownerDesignWidth);
};

} // namespace chord_velvane::ui::simple
