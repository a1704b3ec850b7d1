#pragma once

#include <juce_core/juce_core.h>

namespace chord_velvane
{

/** The listener list of a state manager: registration is guarded by a critical section, and
    listeners are called from the most recently added to the first. A listener may remove itself
    (or another) while being called. */
template <typename ListenerType>
using GuardedListenerList = juce::ListenerList<ListenerType, juce::Array<ListenerType*, juce::CriticalSection>>;

} // namespace chord_velvane
