#pragma once

#include "common/Observable.h"

#include <juce_core/juce_core.h>

namespace chord_velvane
{

/** The twelve keys (C .. B, sharps only) and the one that is selected, initially C.
    Listeners are told when the selection changes, the most recently added first. */
class KeyStateManager : public Observable<KeyStateManager>
{
public:
    static constexpr int numKeys = 12;

    struct Listener : ListenerInterface
    {
        virtual void keyChanged() {}
    };

    int getNumKeys() const noexcept { return numKeys; }

    /** The key's name, or an empty string outside 0..11. */
    juce::String getKeyName (int index) const;

    /** The selected key's semitone above C (equal to its index). */
    int getKey() const noexcept { return selectedIndex; }

    /** Ignored outside 0..11 and when unchanged; otherwise selects and notifies. */
    void setKey (int index);

private:
    int selectedIndex = 0;
};

} // namespace chord_velvane
