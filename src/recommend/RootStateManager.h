#pragma once

#include "recommend/FilterStateManager.h"

namespace chord_velvane
{

/** The root filter of a recommendation pane: one flag per pitch class C..B of a chord's lowest
    note, all on at first. */
class RootStateManager : public FilterStateManager<RootStateManager, 12>
{
public:
    static constexpr int numPitchClasses = numFlags;

    struct Listener : ListenerInterface
    {
        virtual void rootStateChanged() {}
    };

    static void announceChange (Listener& l) { l.rootStateChanged(); }
};

} // namespace chord_velvane
