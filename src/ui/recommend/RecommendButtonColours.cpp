/*
 * Sorts a chord into one of three drawing states and maps that state, with the pressed flag, to
 * four theme colour indices. The two steps are separate, so the colours depend on the state alone
 * and not on the chord or the filters.
 */
#include "ui/recommend/RecommendButtonColours.h"

#include "recommend/ChordFitsFilters.h"
#include "ui/look/ThemeColours.h"

namespace chord_velvane::ui::simple
{

RecommendChordState recommendChordState (const BaseStepData& chord,
                                         const KeyScaleStateManager& keyScale,
                                         const RootPolyStateManager& rootPoly)
{
    // Tested before the filters, so a chord without notes is empty whatever key, scale or filters
    // are set.
    if (chord.isEmpty())
        return RecommendChordState::empty;

    return chordFitsFilters (chord, keyScale, rootPoly) ? RecommendChordState::fits : RecommendChordState::doesNotFit;
}

RecommendButtonColours recommendButtonColours (RecommendChordState state, bool pressed)
{
    using namespace colours::recommend;

    switch (state)
    {
        case RecommendChordState::fits:
            return pressed ? RecommendButtonColours { pressedFitsFill, pressedFitsOutline, pressedFitsName, pressedSuffix }
                           : RecommendButtonColours { fitsFill, fitsOutline, fitsName, suffix };
        case RecommendChordState::doesNotFit:
            return pressed ? RecommendButtonColours { pressedUnfitFill, pressedUnfitOutline, pressedUnfitName, pressedSuffix }
                           : RecommendButtonColours { unfitFill, unfitOutline, unfitName, suffix };
        case RecommendChordState::empty:
            break;
    }

    // Reached for the empty state: all four parts get the same index, and pressed makes no
    // difference.
    return { emptyButton, emptyButton, emptyButton, emptyButton };
}

} // namespace chord_velvane::ui::simple
