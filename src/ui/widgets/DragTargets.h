#pragma once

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

} // namespace chord_velvane::ui::simple
