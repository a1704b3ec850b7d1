#pragma once

#include "keys/KeyScaleStateManager.h"
#include "engine/MidiMessageBridge.h"
#include "model/editing/ChordsetDataFocusManager.h"
#include "model/editing/StepDataDroppableComponent.h"
#include "model/editing/StepDataFocusManager.h"
#include "ui/chordstock/ChordStockContext.h"
#include "ui/look/LayoutScaler.h"
#include "ui/widgets/KeyboardPlayableButton.h"
#include "ui/widgets/MidiFileDragOut.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** One of the thirteen chord slots of the working chordset. Pressing plays the chord and
    selects slots by the modifier keys (Ctrl toggles, Shift selects a range, Ctrl+Shift extends
    it); dragging carries the selected chords to another slot or a step, or out of the window
    as a MIDI file; slots, steps and recommended chords can be dropped onto it. With keyboard
    focus, Space or Return plays and selects it as a click does. */
class ChordStockButton : public KeyboardPlayableButton
    , public StepDataDroppableComponent
    , private BaseStepData::Listener
    , private StepDataFocusManager::Listener
    , private KeyScaleStateManager::Listener
{
public:
    ChordStockButton (int slotIndex, const ChordStockContext& context);
    ~ChordStockButton() override;

    int getSlotIndex() const noexcept { return slotIndex; }
    const std::shared_ptr<ChordData>& getChord() const noexcept { return chord; }
    const juce::String& getTooltipText() const noexcept { return tooltipText; }
    /** The text this slot last showed in the tooltip window (note names or drag feedback). */
    const juce::String& getLastTipText() const noexcept { return lastTipText; }
    bool isPressed() const noexcept { return pressed; }

    // StepDataDroppableComponent
    void acceptDrop (const StepDataDragPayload& payload) override;
    int queryDrop (const StepDataDragPayload& payload) override;

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

protected:
    void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;

private:
    /** The colours of one slot state. */
    struct Colours
    {
        juce::Colour fill, outline, text, suffix, bar;
    };

    Colours coloursForState() const;
    void paintLabel (juce::Graphics&, const Colours&) const;
    void stepDataChanged (BaseStepData&) override;
    void focusChanged() override { repaint(); }
    void keyChanged() override { repaint(); }
    void scaleChanged() override { repaint(); }

    bool acceptsMouse (const juce::MouseEvent&) const;
    void press (const juce::ModifierKeys&);
    bool changeSelection (const juce::ModifierKeys&);
    void releaseChord();
    void finishPress (bool wasClick);
    void pressFromKeyboard() override { press ({}); }
    void releaseFromKeyboard() override;
    bool isSelectedForAccessibility() const override;
    void showTip (juce::Point<int> screenPosition, const juce::String& text);
    void showChordText();

    const int slotIndex;
    const ChordStockContext context;
    const std::shared_ptr<ChordData> chord;
    LayoutScaler scaler { *this, 70 };
    juce::String tooltipText, lastTipText;
    StepDataDragPayload dragPayload;
    bool pressed = false;
    bool selectionChangedOnPress = false;
    MidiFileDragOut dragOut;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChordStockButton)
};

} // namespace chord_velvane::ui::simple
