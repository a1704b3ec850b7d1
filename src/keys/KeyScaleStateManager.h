#pragma once

#include "common/ListenerArray.h"
#include "keys/KeyStateManager.h"
#include "keys/ScaleStateManager.h"

namespace chord_velvane
{

/** The editor's key and scale selection. It decides which chords and keys are shown as fitting;
    it does not change which chords are recommended. Relays the changes of its key and scale
    managers to its own listeners, the most recently added first. */
class KeyScaleStateManager : private KeyStateManager::Listener
    , private ScaleStateManager::Listener
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void keyChanged() {}
        virtual void scaleChanged() {}
    };

    KeyScaleStateManager();
    ~KeyScaleStateManager() override;

    KeyStateManager& getKeyStateManager() noexcept { return keyStateManager; }
    ScaleStateManager& getScaleStateManager() noexcept { return scaleStateManager; }
    const KeyStateManager& getKeyStateManager() const noexcept { return keyStateManager; }
    const ScaleStateManager& getScaleStateManager() const noexcept { return scaleStateManager; }

    /** Whether the note's pitch class lies in the selected scale built on the selected key. */
    bool isPitchInKeyScale (int noteNumber) const;

    /** True when every note fits (and for no notes at all). */
    bool areAllNotesInKeyScale (const juce::Array<int>& noteNumbers) const;

    void addListener (Listener* listener);
    void removeListener (Listener* listener);

private:
    void keyChanged() override;
    void scaleChanged() override;

    KeyStateManager keyStateManager;
    ScaleStateManager scaleStateManager;
    ListenerArray<Listener, juce::CriticalSection> listeners;

    JUCE_DECLARE_NON_COPYABLE (KeyScaleStateManager)
};

} // namespace chord_velvane
