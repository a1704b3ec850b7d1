#pragma once

#include "common/Observable.h"
#include "model/ChordsetData.h"

#include <memory>
#include <vector>

namespace chord_velvane
{

/** The working chordset (the chord stock that is edited and played; library chordsets are only
    copied into it and saved from it) and its selected slots, never none. The anchor is where a
    range starts; lastToggleAdded says whether a range adds or removes slots.

    Listeners are told when the selection changes and when the notes of a selected slot change.
    Message thread only; the listener list is locked and calls the most recently added first. */
class ChordsetDataFocusManager : public Observable<ChordsetDataFocusManager>
    , private BaseStepData::Listener
{
public:
    struct Listener : ListenerInterface
    {
        virtual void focusedChordsChanged() {}
    };

    explicit ChordsetDataFocusManager (std::shared_ptr<juce::UndoManager> undoManager);
    ~ChordsetDataFocusManager() override;

    const std::shared_ptr<ChordsetData>& getWorkingChordset() const noexcept { return workingChordset; }
    const std::shared_ptr<juce::UndoManager>& getUndoManager() const noexcept { return undoManager; }

    /** Selected slot indices in selection order. */
    const juce::Array<int>& getSelectedSlots() const noexcept { return selectedSlots; }

    /** The chords of the selected slots, in selection order. */
    std::vector<std::shared_ptr<BaseStepData>> getSelectedChords() const;

    bool isSlotSelected (int slotIndex) const { return selectedSlots.contains (slotIndex); }
    int getAnchor() const noexcept { return anchor; }
    bool getLastToggleAdded() const noexcept { return lastToggleAdded; }

    /** Selects only this slot and makes it the anchor. Always notifies. */
    void focusSingle (int slotIndex);
    void addToFocus (int slotIndex);

    /** Deselects a slot, unless it is the only one. */
    void removeFromFocus (int slotIndex);

    /** Selects or deselects a slot and makes it the anchor. */
    void toggleFocus (int slotIndex);

    /** Adds (or, after a removal, removes) every slot from the anchor to this one. */
    void focusRange (int slotIndex);

    /** Selects exactly the slots from the anchor to this one. */
    void setFocusRange (int slotIndex);

    /** Selects the slots of those chords that belong to the working chordset, in list order;
        nothing changes when none does. The anchor becomes slot 0. */
    void focusChords (const std::vector<std::shared_ptr<BaseStepData>>& chords);

    /** Takes a whole selection back (as a saved session returns): the slots in selection order
        and the anchor. Ignored when a slot or the anchor lies outside 0..12, a slot repeats or
        there is none (returns false); otherwise always notifies. */
    bool restoreSelection (const juce::Array<int>& slots, int anchorSlot);

private:
    void stepDataChanged (BaseStepData& changedChord) override;

    bool addSlot (int slotIndex);
    bool removeSlot (int slotIndex);
    bool applyRange (int slotIndex);
    int slotOf (const BaseStepData* chord) const;
    void notifyChordsChanged();

    std::shared_ptr<juce::UndoManager> undoManager;
    std::shared_ptr<ChordsetData> workingChordset;
    juce::Array<int> selectedSlots { 0 };
    int anchor = 0;
    bool lastToggleAdded = true;

    JUCE_DECLARE_NON_COPYABLE (ChordsetDataFocusManager)
};

} // namespace chord_velvane
