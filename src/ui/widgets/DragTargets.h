#pragma once

#include "model/editing/StepDataDroppableComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** The component under a screen position: any window of the process (so chords can be dropped
    on another open plug-in window), else the source's own top-level component (which also
    finds targets when the editor is not on the desktop, as in headless tests). */
juce::Component* componentAtScreenPosition (juce::Component& source, juce::Point<int> screenPosition);

/** The component itself or its nearest parent that implements Target; null when none does. */
template <typename Target>
Target* findTargetFrom (juce::Component* component)
{
    for (auto* c = component; c != nullptr; c = c->getParentComponent())
        if (auto* target = dynamic_cast<Target*> (c))
            return target;

    return nullptr;
}

/** The end of a chord drag from `source` (a slot or a step) at a screen position: the payload is
    dropped on the droppable component under it, unless that is the source. Returns true when
    the mouse was released over the source itself (a click rather than a drag). */
bool dropPayloadAt (juce::Component& source, const StepDataDragPayload& payload, juce::Point<int> screenPosition);

/** The feedback shown while a drag from `source` is over a screen position: what a drop on the
    droppable component there would do ("Paste: Cmaj7", "Move: StepDatas"...). */
juce::String dropFeedbackAt (juce::Component& source, const StepDataDragPayload& payload, juce::Point<int> screenPosition, const juce::String& itemKind);

} // namespace chord_velvane::ui::simple
