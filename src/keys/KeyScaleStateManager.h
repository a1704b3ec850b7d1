#pragma once

#include "common/Observable.h"
#include "keys/KeyStateManager.h"
#include "keys/ScaleStateManager.h"

namespace chord_velvane
{

/** The instance's key and scale selection (kept with the saved state). It decides which chords and keys are shown as fitting;
    it does not change which chords are recommended. Relays the changes of its key and scale
    managers to its own listeners, the most recently added first. */
class KeyScaleStateManager : public Observable<KeyScaleStateManager>
    , private KeyStateManager::Listener
    , private ScaleStateManager::Listener
{
public:
    struct Listener : ListenerInterface
    {
        virtual void keyChanged() {}
        virtual void scaleChanged() {}
    };

    KeyStateManager& getKeyStateManager() noexcept { return keyStateManager; }
    ScaleStateManager& getScaleStateManager() noexcept { return scaleStateManager; }
    const KeyStateManager& getKeyStateManager() const noexcept { return keyStateManager; }
    const ScaleStateManager& getScaleStateManager() const noexcept { return scaleStateManager; }

    /** Whether the note's pitch class lies in the selected scale built on the selected key. */
    bool isPitchInKeyScale (int noteNumber) const;

    /** True when every note fits (and for no notes at all). */
    bool areAllNotesInKeyScale (const juce::Array<int>& noteNumbers) const;

private:
    void keyChanged() override
    {
        notify ([] (Listener& l)
                { l.keyChanged(); });
    }
    void scaleChanged() override
    {
        notify ([] (Listener& l)
                { l.scaleChanged(); });
    }

    KeyStateManager keyStateManager;
    ScaleStateManager scaleStateManager;
    ListenerRegistration<KeyStateManager> keyRegistration { keyStateManager, this };
    ListenerRegistration<ScaleStateManager> scaleRegistration { scaleStateManager, this };
};

} // namespace chord_velvane
