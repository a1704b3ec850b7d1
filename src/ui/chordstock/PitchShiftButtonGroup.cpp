/*
 * Builds either a caption with two shift buttons or, for an empty title, a bare background frame.
 * The title decides this once in the constructor and also fixes the design width that scales the
 * layout. Both buttons end in shift, which moves the whole working chordset; paint and resized
 * branch on the same frame test.
 */
#include "ui/chordstock/PitchShiftButtonGroup.h"

#include "keys/ChordsetShift.h"
#include "ui/look/ThemeColours.h"
#include "ui/widgets/PanelCaption.h"
#include "ui/widgets/AccessibleControl.h"

namespace chord_velvane::ui::simple
{

namespace
{
    /** The design width of a group by its title: the frame spans the octave, transpose, key and
        scale groups. */
    int designWidthFor (const juce::String& title)
    {
        // Any title other than the empty one and "TRANSPOSE" gets the octave width.
        return title.isEmpty() ? 578 : (title == "TRANSPOSE" ? 140 : 120);
    }
} // namespace

PitchShiftButtonGroup::PitchShiftButtonGroup (const juce::String& titleToUse, int semitoneStepToUse, ChordsetDataFocusManager& chordsetFocusToUse)
    : title (titleToUse)
    , semitoneStep (semitoneStepToUse)
    , chordsetFocus (chordsetFocusToUse)
    , designWidth (designWidthFor (titleToUse))
{
    setName (title.isEmpty() ? juce::String ("PitchShiftFrame") : title);

    // The frame adds no children and lets clicks through to what lies behind it.
    if (title.isEmpty())
    {
        setInterceptsMouseClicks (false, false);
        return;
    }

    titleLabel.setText (title, juce::dontSendNotification);
    makeCaption (titleLabel, themeColour (colours::pitchKeyScale::caption));
    downButton.onClick = [this]
    { shift (-1); };
    upButton.onClick = [this]
    { shift (1); };

    makeAccessibleControl (downButton, titleFromCaption (title) + " down");
    makeAccessibleControl (upButton, titleFromCaption (title) + " up");

    for (auto* button : { &downButton, &upButton })
        button->setLookAndFeel (&buttonLook);

    for (auto* child : std::initializer_list<juce::Component*> { &titleLabel, &downButton, &upButton })
        addAndMakeVisible (*child);
}

PitchShiftButtonGroup::~PitchShiftButtonGroup()
{
    // Components do not own their look, so both buttons let go of buttonLook before the members
    // are destroyed.
    for (auto* button : { &downButton, &upButton })
        button->setLookAndFeel (nullptr);
}

bool PitchShiftButtonGroup::shift (int steps)
{
    // "-" in a group with a step of 12 passes -1 × 12 = -12 semitones.
    return shiftChordset (*chordsetFocus.getWorkingChordset(), steps * semitoneStep);
}

void PitchShiftButtonGroup::paint (juce::Graphics& g)
{
    namespace c = colours::pitchKeyScale;

    if (isFrame())
    {
        g.setColour (themeColour (c::frameFill));
        g.fillRoundedRectangle (getLocalBounds().toFloat(), scaler.scaleFloat (4.0f));
        return;
    }

    drawHorizontalLine (g, (float) scaler.scale (40), (float) getWidth(), themeColour (c::line), scaler.scaleFloat (1.0f));
}

void PitchShiftButtonGroup::resized()
{
    if (isFrame())
        return;

    // The design width tells the two button groups apart, so a new width in designWidthFor affects
    // this choice too.
    const auto isOctave = designWidth == 120;
    titleLabel.setFont (scaler.font (12.0f));
    titleLabel.setBounds (isOctave ? scaler.scale (36, 18, 48, 14) : scaler.scale (32, 18, 75, 14));
    downButton.setBounds (scaler.scale (8, 15, 20, 20));
    // Leaves 8 on the right, like the down button on the left: at width 120 it runs from 92 to
    // 112.
    upButton.setBounds (scaler.scale (designWidth - 28, 15, 20, 20));
}

} // namespace chord_velvane::ui::simple
