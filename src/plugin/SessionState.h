#pragma once

#include "engine/RunningDirectionModeManager.h"
#include "keys/KeyScaleStateManager.h"
#include "model/editing/ChordsetDataFocusManager.h"
#include "recommend/ChordRecommendFilterManager.h"
#include "recommend/PerformanceModeRecommendManager.h"
#include "recommend/RootPolyStateManager.h"

#include <juce_data_structures/juce_data_structures.h>

#include <array>

namespace chord_velvane
{

/** What the musician set around the data, kept with the host-saved state so a project reopens
    as it was left: key and scale, the running direction, the chord-stock selection with its
    anchor, and each recommendation pane's filter mode and root and note-count filters.

    It travels as one extra child of the state element ("SessionState"), after the chordset and
    the sequence, so a reader that knows only those two finds them unchanged. Every field is
    read on its own: a missing or damaged one takes its default and the rest still apply. The
    recommendation mode is not part of it: each opening of the editor starts in Standard mode.
    Message thread only. */
class SessionState
{
public:
    static constexpr const char* tag = "SessionState";
    static constexpr int numPanes = 3; // Standard, Performance left, Performance right

    struct Targets
    {
        KeyScaleStateManager& keyScale;
        RunningDirectionModeManager& runningDirection;
        ChordsetDataFocusManager& chordsetFocus;
        ChordRecommendFilterManager& standardList;
        PerformanceModeRecommendManager& performanceLists;
        std::array<RootPolyStateManager*, numPanes> paneFilters;
    };

    explicit SessionState (Targets);

    /** The session as the state's extra child. */
    juce::ValueTree write() const;

    /** Applies a stored session; an invalid tree (an old state without one) or any field of it
        that is missing or damaged brings that part back to its default. */
    void restore (const juce::ValueTree& stored);

private:
    StandardFilterModeManager& filterModeOf (int pane) const;

    void restoreKeyScale (const juce::ValueTree&);
    void restoreRunningDirection (const juce::ValueTree&);
    void restoreChordStockSelection (const juce::ValueTree&);
    void restorePane (int pane, const juce::ValueTree&);

    Targets targets;
};

} // namespace chord_velvane
