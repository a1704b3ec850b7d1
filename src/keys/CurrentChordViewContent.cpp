/*
 * Turns the focused item into display text, using its dynamic type to choose between a chord
 * slot's place, a step's place and no place.
 */
#include "keys/CurrentChordViewContent.h"

#include "model/ChordData.h"
#include "model/ChordsetData.h"
#include "model/PageData.h"
#include "model/StepData.h"

namespace chord_velvane
{

CurrentChordViewContent CurrentChordViewContent::forItem (const BaseStepData* item)
{
    // These defaults also serve items that are neither ChordData nor StepData; such an item
    // replaces only the label.
    CurrentChordViewContent content { "-", {}, splitChordLabel ({}, ChordLabelStyle::chordStock) };

    if (item == nullptr)
        return content;

    content.label = splitChordLabel (item->getName(), ChordLabelStyle::chordStock);

    if (auto* chord = dynamic_cast<const ChordData*> (item))
    {
        // Indices count from 0 and the display from 1.
        content.number = juce::String (chord->getSlotIndex() + 1);
        content.total = "/ " + juce::String (ChordsetData::numSlots);
    }
    else if (auto* step = dynamic_cast<const StepData*> (item))
    {
        content.number = juce::String (step->getStepIndex() + 1);
        content.total = "/ " + juce::String (PageData::numSteps);
    }

    return content;
}

} // namespace chord_velvane
