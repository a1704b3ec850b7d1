/*
 * Keeps the recommendation list in step with what it depends on by listening to the mode, the
 * chord-stock focus, the selected chord's notes and the filter mode. The callbacks check whether
 * the change matters and then lead to rebuild(), which recomputes the list from the first selected
 * chord and notifies its own listeners. Outside Standard mode nothing is recomputed, so the last
 * list stays.
 */
#include "recommend/ChordRecommendFilterManager.h"

#include "chords/ChordTable.h"
#include "recommend/ChordStockSelection.h"

namespace chord_velvane
{

namespace
{
    constexpr int fewestNotesForRecommendations = 3;

    juce::Array<juce::Array<int>> candidatesFor (const BaseStepData* chord, int filterMode)
    {
        // No selection or a chord under three notes gives an empty list, which rebuild() still
        // stores, clearing the earlier recommendations.
        if (chord == nullptr || chord->getNumNotes() < fewestNotesForRecommendations)
            return {};

        const auto notes = chord->getNoteNumbers();

        switch (filterMode)
        {
            case StandardFilterModeManager::velvaneFilter: return nextChordNoteLists (notes);
            case StandardFilterModeManager::voicingFilter: return voicingChordNoteLists (notes);
            default: return {};
        }
    }
}

ChordRecommendFilterManager::ChordRecommendFilterManager (ChordRecommendModeManager& modeManagerToUse,
                                                          SequenceDataFocusManager&,
                                                          ChordsetDataFocusManager& chordsetFocusToUse)
    : modeManager (modeManagerToUse)
    , chordsetFocus (chordsetFocusToUse)
{
    modeManager.addListener (this);
    chordsetFocus.addListener (this);
    filterModeManager.addListener (this);
    ChordStockSelection::addNoteListener (chordsetFocus, this);
}

ChordRecommendFilterManager::~ChordRecommendFilterManager()
{
    // The managers passed in by reference may live on after this object, so each registration from
    // the constructor is undone, in reverse order.
    ChordStockSelection::removeNoteListener (chordsetFocus, this);
    filterModeManager.removeListener (this);
    chordsetFocus.removeListener (this);
    modeManager.removeListener (this);
}

bool ChordRecommendFilterManager::isStandardMode() const noexcept
{
    return modeManager.getMode() == ChordRecommendModeManager::standardMode;
}

void ChordRecommendFilterManager::stepDataChanged (BaseStepData& chord)
{
    // Edits to a chord other than the selected one cannot change the list.
    if (isStandardMode() && ChordStockSelection::isSelectedChord (chordsetFocus, chord))
        rebuild();
}

void ChordRecommendFilterManager::recommendModeChanged (int newMode)
{
    if (newMode != ChordRecommendModeManager::standardMode)
        return;

    // Coming back to Standard always starts from the follow-ups. The filter-mode listeners are
    // told, but the list is rebuilt once, below.
    {
        // While this is set, filterModeChanged() skips its rebuild. The inner scope restores the
        // flag before the rebuild below.
        const juce::ScopedValueSetter<bool> resetting (resettingFilterMode, true);
        filterModeManager.setMode (StandardFilterModeManager::velvaneFilter);
    }

    rebuild();
}

void ChordRecommendFilterManager::focusedChordsChanged()
{
    if (isStandardMode())
        rebuild();
}

void ChordRecommendFilterManager::filterModeChanged (StandardFilterModeManager&)
{
    if (isStandardMode() && !resettingFilterMode)
        rebuild();
}

void ChordRecommendFilterManager::rebuild()
{
    if (!isStandardMode())
        return;

    // Held in a local so that the raw pointer passed on stays valid during the computation.
    const auto selectedChord = ChordStockSelection::firstSelectedChord (chordsetFocus);
    // Stored before the notification, so listeners that read the list in their callback get the
    // new one.
    recommendations.store (candidatesFor (selectedChord.get(), filterModeManager.getMode()));

    notify ([] (Listener& l)
            { l.recommendationsChanged(); });
}

} // namespace chord_velvane
