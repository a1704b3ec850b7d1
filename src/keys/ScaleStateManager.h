#pragma once

#include "common/Observable.h"

#include <juce_core/juce_core.h>

namespace chord_velvane
{

/** The table of 23 scales (pitch-class offsets above the key) and the one that is selected,
    initially "CHROMA". Listeners are told when the selection changes, the most recently added
    first. */
class ScaleStateManager : public Observable<ScaleStateManager>
{
public:
    static constexpr int numScales = 23;

    struct Listener : ListenerInterface
    {
        virtual void scaleChanged() {}
    };

    int getNumScales() const noexcept { return numScales; }

    /** The scale's display name, or an empty string outside 0..22. */
    juce::String getScaleName (int index) const;

    /** The scale's offsets 0..11, ascending; empty outside 0..22. */
    juce::Array<int> getScaleOffsets (int index) const;

    int getScale() const noexcept { return selectedIndex; }

    /** Ignored outside 0..22 and when unchanged; otherwise selects and notifies. */
    void setScale (int index);

    /** Whether the offset (0..11) above the key belongs to the selected scale. */
    bool isInScale (int offset) const;

private:
    int selectedIndex = 0;
};

} // namespace chord_velvane
