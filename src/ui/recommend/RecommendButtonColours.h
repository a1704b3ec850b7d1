#pragma once

#include "keys/KeyScaleStateManager.h"
#include "model/BaseStepData.h"
#include "recommend/RootPolyStateManager.h"

namespace chord_velvane::ui::simple
{

/** How a recommendation button draws its chord. */
enum class RecommendChordState
{
    empty, // no notes: nothing is drawn
    fits, // in the key and scale and passed by the root and note-count filters
    doesNotFit // drawn greyed out
};

RecommendChordState recommendChordState (const BaseStepData& chord,
                                         const KeyScaleStateManager& keyScale,
                                         const RootPolyStateManager& rootPoly);

/** The theme colour indices of a recommendation button. */
struct RecommendButtonColours
{
    int fill;
    int outline;
    int name;
    int suffix;
};

/** The colours for a chord state, idle or pressed. */
RecommendButtonColours recommendButtonColours (RecommendChordState state, bool pressed);

} // namespace chord_velvane::ui::simple
