/*
 * Builds the chord-stock panel from eight child components and places them. The constructor hands
 * each child the context or the one part of it that it works with, and no later calls pass between
 * them here. Positions are fixed design units that the scaler converts on each resize.
 */
#include "ui/chordstock/ChordStockArea.h"

#include "ui/look/ThemeColours.h"
#include "ui/widgets/PanelCaption.h"

namespace chord_velvane::ui::simple
{

ChordStockArea::ChordStockArea (const ChordStockContext& context)
    : buttonArea (context)
    , viewCurrentChord (context.stepFocus)
    , buttonsGroup (context)
    , frame ({}, 0, context.chordsetFocus)
    , octaveGroup ("OCTAVE", 12, context.chordsetFocus)
    , transposeGroup ("TRANSPOSE", 1, context.chordsetFocus)
    , keyGroup (context.keyScale)
    , scaleGroup (context.keyScale)
{
    setName ("ChordStockArea");

    // The frame lies behind the four groups it holds.
    for (auto* child : std::initializer_list<juce::Component*> { &buttonArea, &viewCurrentChord, &buttonsGroup, &frame,
                                                                 &octaveGroup, &transposeGroup, &keyGroup, &scaleGroup })
        addAndMakeVisible (*child);
}

ChordStockArea::~ChordStockArea() = default;

void ChordStockArea::paint (juce::Graphics& g)
{
    g.fillAll (themeColour (colours::chordStock::background));

    const auto thickness = scaler.scaleFloat (1.0f);
    drawHorizontalLine (g, thickness / 2.0f, (float) getWidth(), themeColour (colours::chordStock::topLine), thickness);
}

void ChordStockArea::resized()
{
    buttonArea.setBounds (scaler.scale (9, 10, 1006, 60));
    viewCurrentChord.setBounds (scaler.scale (9, 80, 226, 60));
    buttonsGroup.setBounds (scaler.scale (256, 85, 158, 50));
    // Spans 430 to 1008, and the four groups below run from 434 to 1004, which leaves 4 units at
    // either side. Moving a group means checking the frame too.
    frame.setBounds (scaler.scale (430, 85, 578, 51));
    octaveGroup.setBounds (scaler.scale (434, 85, 120, 51));
    // Placed from the octave group's actual right edge, so the gap holds after rounding. In design
    // units it runs from 564 to 704, 15 short of the key group at 719.
    transposeGroup.setBounds (octaveGroup.getRight() + scaler.scale (10), scaler.scale (85), scaler.scale (140), scaler.scale (51));
    keyGroup.setBounds (scaler.scale (434 + 285, 85, 95, 51));
    scaleGroup.setBounds (scaler.scale (434 + 390, 85, 180, 51));
}

} // namespace chord_velvane::ui::simple
