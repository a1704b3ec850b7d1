#pragma once

#include "common/Observable.h"

namespace chord_velvane
{

/** Which candidates a recommendation list shows: the chords that may follow ("Velvane") or the
    other root-position voicings ("Voicing"). */
class StandardFilterModeManager : public Observable<StandardFilterModeManager>
{
public:
    static constexpr int velvaneFilter = 0;
    static constexpr int voicingFilter = 1;

    struct Listener : ListenerInterface
    {
        virtual void filterModeChanged (StandardFilterModeManager& /*changedManager*/) {}
    };

    int getMode() const noexcept { return mode; }

    /** Stores a new filter mode and tells every listener; the current mode again is ignored. */
    void setMode (int newMode);

private:
    int mode = velvaneFilter;
};

} // namespace chord_velvane
