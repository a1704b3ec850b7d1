#pragma once

#include "common/Observable.h"

#include <atomic>

namespace chord_velvane
{

/** Which recommendation mode the plug-in instance is in: Standard (one list for the selected
    chord-stock slot) or Performance (two panes that follow the chords played). */
class ChordRecommendModeManager : public Observable<ChordRecommendModeManager>
{
public:
    static constexpr int standardMode = 1;
    static constexpr int performanceMode = 2;

    struct Listener : ListenerInterface
    {
        virtual void recommendModeChanged (int /*newMode*/) {}
    };

    int getMode() const noexcept { return mode.load(); }

    /** Stores a new mode and tells every listener; the current mode again is ignored. */
    void setMode (int newMode);

private:
    std::atomic<int> mode { standardMode };
};

} // namespace chord_velvane
