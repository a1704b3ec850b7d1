#pragma once

#include "common/ListenerArray.h"
#include "recommend/FilterFlags.h"

namespace chord_velvane
{

/** The root filter of a recommendation pane: one flag per pitch class C..B of a chord's lowest
    note, all on at first. */
class RootStateManager
{
public:
    static constexpr int numPitchClasses = 12;

    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void rootStateChanged() {}
    };

    /** False for a pitch class outside 0..11. */
    bool isOn (int pitchClass) const noexcept { return flags.isOn (pitchClass); }

    /** Applies the filter toggle rule and tells the listeners, even when nothing changed; a
        pitch class outside 0..11 is ignored. */
    void toggle (int pitchClass);

    bool allEqual (bool value) const noexcept { return flags.allEqual (value); }

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

private:
    FilterFlags<numPitchClasses> flags;
    ListenerArray<Listener, juce::CriticalSection> listeners;
};

} // namespace chord_velvane
