#pragma once

#include "common/Observable.h"
#include "recommend/FilterFlags.h"

namespace chord_velvane
{

/** A recommendation filter's flags as a watched manager. Manager is the filter class itself: it
    names its nested Listener and says, in a static announceChange, which callback a toggle
    calls. */
template <typename Manager, int flagCount>
class FilterStateManager : public Observable<Manager>
{
public:
    static constexpr int numFlags = flagCount;

    /** False for an index outside the flags. */
    bool isOn (int index) const noexcept { return flags.isOn (index); }

    /** Applies the filter toggle rule and tells the listeners, even when nothing changed; an
        index outside the flags is ignored. */
    void toggle (int index)
    {
        if (flags.toggle (index))
            this->notify ([] (typename Manager::Listener& l)
                          { Manager::announceChange (l); });
    }

    bool allEqual (bool value) const noexcept { return flags.allEqual (value); }

    using Values = typename FilterFlags<(std::size_t) flagCount>::Values;

    const Values& getValues() const noexcept { return flags.values(); }

    /** Sets every flag at once (as a saved session comes back) and tells the listeners when
        that changed anything; flags with none on are ignored. */
    void setValues (const Values& newValues)
    {
        if (newValues != flags.values() && flags.assign (newValues))
            this->notify ([] (typename Manager::Listener& l)
                          { Manager::announceChange (l); });
    }

private:
    FilterFlags<(std::size_t) flagCount> flags;
};

} // namespace chord_velvane
