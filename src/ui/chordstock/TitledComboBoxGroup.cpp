/*
 * Lays out a caption with a combo box to its right above a thin line, for whichever indexed combo
 * box it is given. It owns the box and lends it its look.
 */
#include "ui/chordstock/TitledComboBoxGroup.h"

#include "ui/look/ThemeColours.h"
#include "ui/widgets/PanelCaption.h"
#include "ui/widgets/AccessibleControl.h"

namespace chord_velvane::ui::simple
{

namespace
{
    constexpr int margin = 8;
    constexpr int gap = 8;
} // namespace

// The box must not be null: it is dereferenced at once.
TitledComboBoxGroup::TitledComboBoxGroup (const juce::String& captionText, int captionWidthToUse, int designWidthToUse, std::unique_ptr<IndexedStateComboBox> box)
    : captionWidth (captionWidthToUse)
    , designWidth (designWidthToUse)
    , caption ({}, captionText)
    , comboBox (std::move (box))
{
    makeCaption (caption, themeColour (colours::pitchKeyScale::caption));
    comboBox->setLookAndFeel (&look);
    makeAccessibleControl (*comboBox, titleFromCaption (captionText));
    addAndMakeVisible (caption);
    addAndMakeVisible (*comboBox);
}

TitledComboBoxGroup::~TitledComboBoxGroup()
{
    // The box must not keep pointing to the look while the members are destroyed.
    comboBox->setLookAndFeel (nullptr);
}

void TitledComboBoxGroup::paint (juce::Graphics& g)
{
    drawHorizontalLine (g, (float) scaler.scale (40), (float) getWidth(), themeColour (colours::pitchKeyScale::line), scaler.scaleFloat (1.0f));
}

void TitledComboBoxGroup::resized()
{
    caption.setFont (scaler.font (12.0f));
    caption.setBounds (scaler.scale (margin, 18, captionWidth, 14));

    // The box fills what is left up to the right margin: for "KEY" it starts at 8 + 25 + 8 = 41
    // and is 95 - 41 - 8 = 46 wide.
    const auto boxX = margin + captionWidth + gap;
    comboBox->setBounds (caption.getRight() + scaler.scale (gap), scaler.scale (14), scaler.scale (designWidth - boxX - margin), scaler.scale (22));
}

} // namespace chord_velvane::ui::simple
