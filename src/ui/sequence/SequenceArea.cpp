/*
 * Composes the sequence column: it hands each child the managers it needs from the context, paints
 * the rounded panel behind them and lays them out from top to bottom. The children do not know
 * each other; they stay consistent by sharing the same managers.
 */
#include "ui/sequence/SequenceArea.h"

#include "ui/look/ThemeColours.h"

namespace chord_velvane::ui::simple
{

// Both slider groups get a plain pointer to the same undo manager, which they do not own, so it
// must outlive them.
SequenceArea::SequenceArea (const SequenceContext& context, LibraryFiles files)
    : sequenceGroup (context, std::move (files))
    , playRecGroup (context.state)
    , pageInfoLabel (context.state, context.sequenceFocus)
    , playingStepLabel (context.state)
    , barsGroup (context.sequenceFocus)
    , directionGroup (context.direction)
    , stepButtonArea (context)
    , gateLengthSliderGroup (context.stepFocus, context.sequenceFocus.getUndoManager().get())
    , velocitySliderGroup (context.stepFocus, context.sequenceFocus.getUndoManager().get())
{
    setName ("SequenceArea");

    // The order matters for drawing: the two readouts lie within the bounds of playRecGroup and
    // are added after it, so they appear on top.
    for (auto* child : std::initializer_list<juce::Component*> { &sequenceGroup, &playRecGroup, &pageInfoLabel, &playingStepLabel, &barsGroup,
                                                                 &directionGroup, &stepButtonArea, &gateLengthSliderGroup, &velocitySliderGroup })
        addAndMakeVisible (*child);
}

SequenceArea::~SequenceArea() = default;

void SequenceArea::paint (juce::Graphics& g)
{
    g.setColour (themeColour (colours::sequence::panel));
    g.fillRoundedRectangle (scaler.scale (0, 19, 268, 478).toFloat(), scaler.scaleFloat (4.0f));
}

void SequenceArea::resized()
{
    // The panel's top is at 19; each number is scaled on its own.
    const auto top = 19;
    sequenceGroup.setBounds (scaler.scale (0, top, 268, 62));
    playRecGroup.setBounds (scaler.scale (9, top + 62, 250, 30));
    pageInfoLabel.setBounds (scaler.scale (9 + 132, top + 62 + 4, 54, 22));
    playingStepLabel.setBounds (pageInfoLabel.getRight() + scaler.scale (8), scaler.scale (top + 62 + 4), scaler.scale (48), scaler.scale (22));
    barsGroup.setBounds (scaler.scale (9, top + 100, 250, 20));
    // Placed from the scaled bottom of the bars, so the gap holds whatever the rounding: at design
    // size the bars end at 139 and this row starts at 147.
    directionGroup.setBounds (scaler.scale (0), barsGroup.getBottom() + scaler.scale (8), scaler.scale (268), scaler.scale (28));
    stepButtonArea.setBounds (scaler.scale (8, top + 162, 252, 252));
    // At design size the steps end at 433, this slider spans 441 to 461 and the velocity slider
    // 469 to 489, which leaves 8 above the panel's lower edge at 497.
    gateLengthSliderGroup.setBounds (scaler.scale (8), stepButtonArea.getBottom() + scaler.scale (8), scaler.scale (252), scaler.scale (20));
    velocitySliderGroup.setBounds (scaler.scale (8), gateLengthSliderGroup.getBottom() + scaler.scale (8), scaler.scale (252), scaler.scale (20));
}

} // namespace chord_velvane::ui::simple
