/*
 * Draws a combo box, places its text and paints its pop-up menu from one small style record. JUCE
 * calls these methods separately, and the record keeps them in step: the arrow starts and the text
 * box ends at the same arrowRightX, and the box and its menu rows share a fill and a font size.
 * The derived looks at the end only supply the values or swap the text box. Sizes scale with the
 * owner's width, so the design width passed in must be that owner's.
 */
#include "ui/look/ComboBoxLooks.h"

#include "ui/look/ThemeColours.h"
#include "ui/widgets/InputRestrictedLabel.h"

namespace chord_velvane::ui::simple
{

FlatComboBoxLook::FlatComboBoxLook (const juce::Component& owner, int ownerDesignWidth, Style styleToUse)
    : ScaledLook (owner, ownerDesignWidth)
    , style (styleToUse)
{
}

void FlatComboBoxLook::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int, juce::ComboBox&)
{
    const auto bounds = juce::Rectangle<int> (width, height).toFloat();
    const auto corner = scaler.scaleFloat (4.0f);
    const auto thickness = scaler.scaleFloat (1.0f);

    g.setColour (themeColour (style.fill));
    g.fillRoundedRectangle (bounds, corner);
    g.setColour (themeColour (colours::comboBox::outline));
    // Inset by half the thickness, so that the stroke's outer edge falls on the bounds and is not
    // clipped.
    g.drawRoundedRectangle (bounds.reduced (thickness / 2.0f), corner, thickness);

    const auto side = static_cast<float> (scaler.scale (style.arrowWidth));
    const auto x = static_cast<float> (width - scaler.scale (style.arrowRightX));
    const auto y = static_cast<float> (scaler.scale (style.arrowY));
    juce::Path arrow;
    // An equilateral triangle pointing down, hence the height of side × √3 / 2. At design size, a
    // side of 9 and an arrowRightX of 18 in a box 200 wide span x from 182 to 191, with the tip
    // about 7.8 below the base.
    arrow.addTriangle (x, y, x + side, y, x + side / 2.0f, y + side * std::sqrt (3.0f) / 2.0f);
    g.setColour (themeColour (colours::comboBox::arrow));
    g.fillPath (arrow);
}

void FlatComboBoxLook::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    const auto x = scaler.scale (style.textBoxX);
    // In that same box, a textBoxX of 9 gives a label 200 - 18 - 9 = 173 wide, ending at 182 where
    // the arrow starts. One pixel stays free above and below for the outline.
    label.setBounds (x, 1, box.getWidth() - scaler.scale (style.arrowRightX) - x, box.getHeight() - 2);
    // Keep the text clear of the arrow: a name that fills the box stops short of it. The border
    // is set from the label's default each time: grown from the current one, it would keep the
    // margin of the largest size the window ever had.
    const juce::BorderSize<int> labelDefault { 1, 5, 1, 5 };
    label.setBorderSize ({ labelDefault.getTop(), labelDefault.getLeft(), labelDefault.getBottom(), juce::jmax (labelDefault.getRight(), scaler.scale (6)) });
    label.setFont (scaler.font (style.fontSize));
    box.setColour (juce::ComboBox::textColourId, themeColour (colours::comboBox::text));
}

void FlatComboBoxLook::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    // This colour stays visible wherever the items do not paint: in the one-pixel margin around
    // each row and across separators.
    g.fillAll (themeColour (colours::comboBox::outline));
    g.setColour (themeColour (colours::comboBox::outline));
    g.drawRect (0, 0, width, height, 1);
}

void FlatComboBoxLook::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator, bool, bool, bool isTicked, bool hasSubMenu,
                                          const juce::String& text, const juce::String& shortcutKeyText, const juce::Drawable* icon, const juce::Colour*)
{
    if (isSeparator)
        return;

    g.setColour (themeColour (style.fill));
    g.fillRect (area.reduced (1));

    const auto textColour = themeColour (colours::comboBox::text);
    auto r = area.reduced (1);
    auto font = scaler.font (style.fontSize);
    // Caps the font for low rows: an area 28 high leaves 26 after the margin, so the font is at
    // most 20 high.
    const auto maxFontHeight = static_cast<float> (r.getHeight()) / 1.3f;
    if (font.getHeight() > maxFontHeight)
        font.setHeight (maxFontHeight);

    // The column is taken off even when there is neither icon nor tick, so that the texts of all
    // rows of one height line up.
    auto iconArea = r.removeFromLeft (juce::roundToInt (maxFontHeight)).toFloat();
    if (icon != nullptr)
    {
        icon->drawWithin (g, iconArea, juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize, 1.0f);
    }
    else if (isTicked)
    {
        const auto tick = getTickShape (1.0f);
        g.setColour (textColour);
        g.fillPath (tick, tick.getTransformToScaleToFit (iconArea.reduced (iconArea.getWidth() / 5.0f, 0.0f), true));
    }

    g.setColour (textColour);
    if (hasSubMenu)
    {
        // The arrow's strip comes off the right before the text is placed, so a long name cannot
        // run under it.
        const auto arrowHeight = 0.6f * font.getAscent();
        const auto x = static_cast<float> (r.removeFromRight (static_cast<int> (arrowHeight)).getX());
        const auto halfHeight = static_cast<float> (r.getCentreY());
        juce::Path path;
        path.startNewSubPath (x, halfHeight - arrowHeight / 2.0f);
        path.lineTo (x + arrowHeight * 0.6f, halfHeight);
        path.lineTo (x, halfHeight + arrowHeight / 2.0f);
        g.strokePath (path, juce::PathStrokeType (2.0f));
    }

    r.removeFromRight (3);
    g.setFont (font);
    g.drawFittedText (text, r, juce::Justification::centredLeft, 1);

    if (shortcutKeyText.isNotEmpty())
    {
        auto shortcutFont = font;
        shortcutFont.setHeight (font.getHeight() * 0.75f);
        shortcutFont.setHorizontalScale (0.95f);
        g.setFont (shortcutFont);
        g.drawText (shortcutKeyText, r, juce::Justification::centredRight, true);
    }
}

juce::Label* EditableComboBoxLook::createComboBoxTextBox (juce::ComboBox&)
{
    // The combo box takes ownership of the label.
    return new InputRestrictedLabel();
}

MainAreaComboBoxLook::MainAreaComboBoxLook (const juce::Component& owner, int ownerDesignWidth)
    : EditableComboBoxLook (owner, ownerDesignWidth, { colours::comboBox::fill, 9, 12.0f, 9, 18, 10 })
{
}

SequenceComboBoxLook::SequenceComboBoxLook (const juce::Component& owner, int ownerDesignWidth)
    : EditableComboBoxLook (owner, ownerDesignWidth, { colours::comboBox::sequenceFill, 8, 10.0f, 9, 18, 8 })
{
}

// Built on the plain flat look, so the text box is JUCE's default label.
ChordStockAreaComboBoxLook::ChordStockAreaComboBoxLook (const juce::Component& owner, int ownerDesignWidth)
    : FlatComboBoxLook (owner, ownerDesignWidth, { colours::comboBox::fill, 8, 12.0f, 11, 14, 7 })
{
}

} // namespace chord_velvane::ui::simple
