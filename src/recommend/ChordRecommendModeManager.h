#pragma once

#include "common/ListenerArray.h"

#include <atomic>

namespace chord_velvane
{

/** Which recommendation mode the plug-in instance is in: Standard (one list for the selected
    chord-stock slot) or Performance (two panes that follow the chords played). */
class ChordRecommendModeManager
{
public:
    static constexpr int standardMode = 1;
    static constexpr int performanceMode = 2;

    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void recommendModeChanged (int /*newMode*/) {}
    };

    int getMode() const noexcept { return mode.load(); }

    /** Stores a new mode and tells every listener; the current mode again is ignored. */
    void setMode (int newMode);

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

private:
    std::atomic<int> mode { standardMode };
    ListenerArray<Listener, juce::CriticalSection> listeners;
};

} // namespace chord_velvane
