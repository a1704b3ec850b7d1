#pragma once

#include "keys/KeyScaleStateManager.h"
#include "model/BaseStepData.h"
#include "model/editing/StepDataFocusManager.h"
#include "ui/look/KestrixVelvanePluginMidiKeyboardComponentLook.h"
#include "ui/look/LayoutScaler.h"

#include <juce_audio_utils/juce_audio_utils.h>

#include <memory>

namespace chord_velvane
{
class MidiMessageBridge;
}

namespace chord_velvane::ui::simple
{

/** The piano strip along the bottom of the editor. It shows the notes of whatever is focused
    (selected steps or chord slots) in the accent colour and dims keys outside the key and scale.

    A press on a key adds the note to every focused item, or removes it from all of them when any
    holds it; dragging across keys goes on adding or removing in the same sense, all in one undo
    transaction. Every key that goes down also sounds through the note bridge, at velocity 100
    whatever the click position, until it comes up again. Computer-keyboard notes sound too but
    edit nothing.

    When the shown notes change (another chord is selected, or a chord's notes change) and some
    of them lie outside the visible keys, the strip scrolls by the fewest white keys that bring
    them all into view; a chord wider than the strip shows from its lowest note. It scrolls the
    same way when first laid out; the mouse wheel scrolls freely between. */
class KestrixVelvanePluginMidiKeyboardComponent : public juce::MidiKeyboardComponent
    , private BaseStepData::Listener
    , private StepDataFocusManager::Listener
    , private KeyScaleStateManager::Listener
{
public:
    KestrixVelvanePluginMidiKeyboardComponent (juce::MidiKeyboardState&, std::shared_ptr<juce::UndoManager>, MidiMessageBridge&,
                                               StepDataFocusManager&, KeyScaleStateManager&);
    ~KestrixVelvanePluginMidiKeyboardComponent() override;

    static constexpr int auditionVelocity = 100;

    /** The distinct notes of the focused items, in the order the items hold them. */
    const juce::Array<int>& getShownNotes() const noexcept { return shownNotes; }

    /** The shown notes as a screen reader reads them ("C3 E3 G3", or "no notes"). */
    juce::String shownNotesText() const;

    /** Whether the whole key of every note lies inside the visible part of the strip. */
    bool areNotesVisible (const juce::Array<int>& notes) const;

    /** 1 when the gesture's press added its note, −1 when it removed it, 0 before any press. */
    int getDragMode() const noexcept { return dragMode; }

    void resized() override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;
    juce::Range<float> getKeyPosition (int midiNoteNumber, float keyWidth) const override;

private:
    void drawWhiteNote (int midiNoteNumber, juce::Graphics&, juce::Rectangle<float> area, bool isDown, bool isOver,
                        juce::Colour lineColour, juce::Colour textColour) override;
    void drawBlackNote (int midiNoteNumber, juce::Graphics&, juce::Rectangle<float> area, bool isDown, bool isOver,
                        juce::Colour noteFillColour) override;

    bool mouseDownOnKey (int midiNoteNumber, const juce::MouseEvent&) override;
    bool mouseDraggedToKey (int midiNoteNumber, const juce::MouseEvent&) override;
    void mouseUpOnKey (int midiNoteNumber, const juce::MouseEvent&) override;

    // The keyboard state's notes only feed the bridge.
    void handleNoteOn (juce::MidiKeyboardState*, int midiChannel, int midiNoteNumber, float velocity) override;
    void handleNoteOff (juce::MidiKeyboardState*, int midiChannel, int midiNoteNumber, float velocity) override;

    void stepDataChanged (BaseStepData&) override;
    void focusChanged() override;
    void keyChanged() override { repaint(); }
    void scaleChanged() override { repaint(); }

    bool focusIsEditable() const;
    void observeFocusedItems();
    void stopObservingItems();
    void updateShownNotes();
    void scrollToShowNotes();
    int lowestVisibleKeyShowing (int lowestNote, int highestNote) const;
    juce::Colour dimmedOutsideKeyScale (int midiNoteNumber, juce::Colour) const;

    juce::MidiKeyboardState& keyboardState; // the keys held now
    std::shared_ptr<juce::UndoManager> undoManager;
    MidiMessageBridge& bridge;
    LayoutScaler scaler { *this, 1008 };
    StepDataFocusManager& focus;
    KeyScaleStateManager& keyScale;
    StepDataList observedItems;
    juce::Array<int> shownNotes;
    int dragMode = 0;
    bool laidOut = false;
    KestrixVelvanePluginMidiKeyboardComponentLook look;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KestrixVelvanePluginMidiKeyboardComponent)
};

} // namespace chord_velvane::ui::simple
