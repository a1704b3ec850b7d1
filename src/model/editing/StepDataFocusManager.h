#pragma once

#include "common/Observable.h"
#include "model/editing/ChordsetDataFocusManager.h"
#include "model/editing/SequenceDataFocusManager.h"
#include "model/editing/StepPlacement.h"

namespace chord_velvane
{

/** The single edit target of keyboards, velocity and gate controls, copy and paste: the focused
    steps or the selected chord slots, whichever changed last. While a recommended chord is
    played it stands in for the whole focus as the override (getFocused); the editing
    operations always act on the focus list itself.

    Message thread only; the listener list is locked and calls the most recently added first. */
class StepDataFocusManager : public Observable<StepDataFocusManager>
    , public SequenceDataFocusManager::Listener
    , public ChordsetDataFocusManager::Listener
{
public:
    struct Listener : ListenerInterface
    {
        virtual void focusChanged() {}
    };

    static constexpr int defaultVelocity = 100;
    static constexpr int defaultGateLength = 4;

    /** Registers with both focus managers; the focus list stays empty until one of them reports. */
    StepDataFocusManager (SequenceDataFocusManager& sequenceFocus, ChordsetDataFocusManager& chordsetFocus);
    ~StepDataFocusManager() override;

    /** Makes the list's first item current and, if the list differs from the focus list, makes it
        the focus list, clears the override and notifies. */
    void setFocusList (const StepDataList& items);

    /** Makes that slot of the working chordset the focus list, as at the end of start-up. */
    void focusChordSlot (int slotIndex);

    /** Makes the item current and lets it stand for the focus; notifies when it changed. */
    void setOverride (std::shared_ptr<BaseStepData> item);
    void clearOverride();

    /** The override alone while one is set, else the focus list. */
    StepDataList getFocused() const;
    const StepDataList& getFocusList() const noexcept { return focusList; }
    std::shared_ptr<BaseStepData> getCurrentItem() const { return currentItem; }
    std::shared_ptr<BaseStepData> getOverride() const { return overrideItem; }
    bool isFocused (const BaseStepData* item) const;

    /** Whether every item of the focus list held the same notes when the list was set. */
    bool areAllFocusedEqual() const noexcept { return allFocusedEqual; }

    /** Removes the note from every focused item if any holds it, else adds it to all. */
    void toggleNoteInFocus (int noteNumber);
    void addNoteToFocus (int noteNumber);
    void removeNoteFromFocus (int noteNumber);
    void clearFocused();

    /** Writes copied items onto the focus: steps keep their spacing and spill onto later pages
        (nothing beyond the last page), other items go side by side; onto chord slots up to the
        last slot. Copies of mixed classes paste nothing. The focus does not change. */
    void pasteOntoFocus (const StepDataList& copies);

    // SequenceDataFocusManager::Listener
    void focusedStepsChanged() override;

    // ChordsetDataFocusManager::Listener
    void focusedChordsChanged() override;

private:
    void pasteOntoSteps (const StepDataList& orderedCopies, const juce::Array<int>& offsets);
    void pasteOntoChordSlots (const StepDataList& orderedCopies);
    bool computeAllFocusedEqual() const;
    void notifyFocusChanged();

    SequenceDataFocusManager& sequenceFocus;
    ChordsetDataFocusManager& chordsetFocus;
    StepDataList focusList;
    std::shared_ptr<BaseStepData> currentItem;
    std::shared_ptr<BaseStepData> overrideItem;
    bool allFocusedEqual = true;

    JUCE_DECLARE_NON_COPYABLE (StepDataFocusManager)
};

} // namespace chord_velvane
