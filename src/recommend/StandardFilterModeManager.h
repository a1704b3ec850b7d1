#pragma once

#include "common/ListenerArray.h"

namespace chord_velvane
{

/** Which candidates a recommendation list shows: the chords that may follow ("Velvane") or the
    other root-position voicings ("Voicing"). */
class StandardFilterModeManager
{
public:
    static constexpr int velvaneFilter = 0;
    static constexpr int voicingFilter = 1;

    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void filterModeChanged (StandardFilterModeManager& /*changedManager*/) {}
    };

    int getMode() const noexcept { return mode; }

    /** Stores a new filter mode and tells every listener; the current mode again is ignored. */
    void setMode (int newMode);

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

private:
    int mode = velvaneFilter;
    ListenerArray<Listener, juce::CriticalSection> listeners;
};

} // namespace chord_velvane
