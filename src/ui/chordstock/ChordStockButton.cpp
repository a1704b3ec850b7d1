/*
 * Turns presses on one chord slot into sound, selection and drags, and paints the slot from its
 * chord's state. Mouse and keyboard share one path: press starts the chord, changes the selection
 * and fills the drag payload, then releaseChord ends the sound and finishPress settles the
 * selection. The button itself is the note source tag, so a release ends what its own press
 * started. Changes to the chord, step focus, key or scale arrive through listeners and lead to a
 * repaint; a changed chord also rebuilds the tip and the accessible title.
 */
#include "ui/chordstock/ChordStockButton.h"

#include "chords/ChordLabel.h"
#include "model/editing/DropOperations.h"
#include "model/editing/UndoConvention.h"
#include "ui/look/TextFit.h"
#include "ui/look/ThemeColours.h"
#include "ui/widgets/ButtonTip.h"
#include "ui/widgets/DragTargets.h"
#include "ui/widgets/NoteNames.h"

namespace chord_velvane::ui::simple
{

namespace
{
    constexpr const char* noteOnTransaction = "ChordStockButton: Note On";
    constexpr const char* draggedKind = "ChordData";
    constexpr int triggerVelocity = 100;
} // namespace

// The chord object is fetched once and kept for the button's life. Edits to it arrive through
// stepDataChanged, and the destructor can deregister from the very object registered with here.
ChordStockButton::ChordStockButton (int slotIndexToUse, const ChordStockContext& contextToUse)
    : slotIndex (slotIndexToUse)
    , context (contextToUse)
    , chord (context.chordsetFocus.getWorkingChordset()->getChord (slotIndexToUse))
{
    setName ("ChordStockButton" + juce::String (slotIndex));
    showChordText();
    chord->addListener (this);
    context.stepFocus.addListener (this);
    context.keyScale.addListener (this);
}

ChordStockButton::~ChordStockButton()
{
    context.bridge.silence (this); // destroyed mid-press (the window closed): no note hangs
    context.keyScale.removeListener (this);
    context.stepFocus.removeListener (this);
    chord->removeListener (this);
}

//==============================================================================
bool ChordStockButton::acceptsMouse (const juce::MouseEvent& e) const
{
    return e.mods.isLeftButtonDown() && isEnabled();
}

void ChordStockButton::mouseEnter (const juce::MouseEvent& e)
{
    if (tooltipText.isNotEmpty())
        showTip (e.getScreenPosition(), tooltipText);
}

// Repeats the enter handling so that the tip follows the pointer across the slot.
void ChordStockButton::mouseMove (const juce::MouseEvent& e)
{
    mouseEnter (e);
}

void ChordStockButton::mouseExit (const juce::MouseEvent&)
{
    context.tooltips.hideTip();
    pressed = false;
}

void ChordStockButton::mouseDown (const juce::MouseEvent& e)
{
    // While Space or Return holds this slot the mouse stays out, here and in mouseUp: both routes
    // use the same source tag, so a mouse release would cut off the chord the key still holds.
    if (!acceptsMouse (e) || isHeldByKeyboard())
        return;

    press (e.mods);
    dragOut.begin();
}

void ChordStockButton::press (const juce::ModifierKeys& mods)
{
    beginTransaction (context.chordsetFocus.getUndoManager().get(), noteOnTransaction);

    // The last two arguments are length and start, as in ChordsetPreviewPlayer::play. Here no real
    // length is given (-1.0): the chord sounds until releaseChord. An empty slot plays nothing but
    // can still be selected.
    if (!chord->isEmpty())
        context.bridge.scheduleChord (this, chordTriggerKind, chord->getNoteNumbers(), triggerVelocity, -1.0, 0.0);

    // The selection must change before the payload is filled, since the drag carries the chords
    // selected after the press.
    selectionChangedOnPress = changeSelection (mods);
    dragPayload.fill (context.chordsetFocus.getSelectedChords());
    pressed = true;
    repaint();
}

// Applies the press to the selection and returns whether it changed, which finishPress needs. With
// slots 2 and 4 selected, a plain press on 4 changes nothing and returns false, so both can be
// dragged; if it ends as a click, finishPress then focuses 4 alone. A plain press on 6 focuses 6
// at once and returns true.
bool ChordStockButton::changeSelection (const juce::ModifierKeys& mods)
{
    auto& focus = context.chordsetFocus;
    const auto before = focus.getSelectedSlots();
    // JUCE maps this to Cmd on macOS and to Ctrl elsewhere.
    const auto ctrl = mods.isCommandDown();
    const auto shift = mods.isShiftDown();

    if (ctrl && !shift)
        focus.toggleFocus (slotIndex);
    else if (shift && !ctrl)
        focus.setFocusRange (slotIndex);
    else if (shift)
        focus.focusRange (slotIndex);
    else if (!focus.isSlotSelected (slotIndex))
        focus.focusSingle (slotIndex);

    return focus.getSelectedSlots() != before;
}

void ChordStockButton::mouseDrag (const juce::MouseEvent& e)
{
    // Without an accepted press, or with nothing selected to carry, a mouse movement is no drag.
    if (!pressed || dragPayload.isEmpty())
        return;

    showTip (e.getScreenPosition(), dropFeedbackAt (*this, dragPayload, e.getScreenPosition(), draggedKind));

    // Out of the window the chord goes to the host as a MIDI file. Not before: inside the
    // window it is on its way to a slot or a step, which the operating system's drag would
    // take over.
    dragOut.dragChordOutIfOutsideWindow (e, *chord);
}

void ChordStockButton::mouseUp (const juce::MouseEvent& e)
{
    // JUCE still reports the released button in a mouse-up, so this test recognises the end of a
    // left press.
    if (!e.mods.isLeftButtonDown() || !isEnabled() || isHeldByKeyboard())
        return;

    // The sound ends and a new undo transaction begins before the drop is applied, so the drop
    // does not join the transaction opened by the press.
    releaseChord();
    finishPress (dropPayloadAt (*this, dragPayload, e.getScreenPosition()));

    // Puts the note names back where the drag feedback was shown, if the pointer is still over the
    // slot.
    if (contains (e.getPosition()) && tooltipText.isNotEmpty())
        showTip (e.getScreenPosition(), tooltipText);
}

void ChordStockButton::releaseFromKeyboard()
{
    releaseChord();
    // A key cannot drop anything, so its release counts as a click.
    finishPress (true);
}

void ChordStockButton::releaseChord()
{
    context.bridge.release (this);
    beginEmptyTransaction (context.chordsetFocus.getUndoManager().get());
}

void ChordStockButton::finishPress (bool wasClick)
{
    // A click focuses only this one, unless its press changed the selection already.
    if (wasClick && !selectionChangedOnPress)
        context.chordsetFocus.focusSingle (slotIndex);

    // An empty payload and a cleared flag make mouseDrag return early until the next press.
    dragPayload.clear();
    pressed = false;
    repaint();
}

bool ChordStockButton::isSelectedForAccessibility() const
{
    return context.chordsetFocus.isSlotSelected (slotIndex);
}

//==============================================================================
int ChordStockButton::queryDrop (const StepDataDragPayload& payload)
{
    return DropOperations::queryChordSlotDrop (payload, *chord);
}

void ChordStockButton::acceptDrop (const StepDataDragPayload& payload)
{
    DropOperations::acceptChordSlotDrop (payload, context.chordsetFocus, slotIndex);
}

//==============================================================================
void ChordStockButton::stepDataChanged (BaseStepData&)
{
    // The text is rebuilt first because the refresh below shows it as the new tip.
    showChordText();
    refreshTipUnderMouse (*this, context.tooltips, tooltipText, [this] (juce::Point<int> position, const juce::String& tip)
                          { showTip (position, tip); });
    repaint();
}

void ChordStockButton::showChordText()
{
    tooltipText = noteNamesText (chord->getNoteNumbers());
    // Slots count from 0 in the code but from 1 for the user: slot 0 is announced as "Chord slot
    // 1".
    setAccessibleTitle (*this, chordPlaceTitle ("Chord slot " + juce::String (slotIndex + 1), chord->isEmpty(), chord->getName()));
}

//==============================================================================
ChordStockButton::Colours ChordStockButton::coloursForState() const
{
    namespace c = colours::chordStock;
    const auto col = [] (int index)
    { return themeColour (index); };

    // Emptiness is tested before the scale, so an empty slot keeps its own look in every key. Its
    // suffix colour stays default, as its label has no suffix to draw.
    if (chord->isEmpty())
        return pressed ? Colours { col (c::pressedEmptyFill), col (c::pressedEmptyOutline), col (c::pressedEmptyText), {}, col (c::pressedEmptyBar) }
                       : Colours { col (c::emptyFill), col (c::emptyOutline), col (c::emptyText), {}, col (c::emptyBar) };

    if (context.keyScale.areAllNotesInKeyScale (chord->getNoteNumbers()))
        return pressed ? Colours { col (c::pressedInScaleFill), col (c::pressedInScaleOutline), col (c::pressedInScaleText), col (c::pressedInScaleSuffix), col (c::pressedInScaleBar) }
                       : Colours { col (c::inScaleFill), col (c::inScaleOutline), col (c::inScaleText), col (c::inScaleSuffix), col (c::inScaleBar) };

    return pressed ? Colours { col (c::pressedOutOfScaleFill), col (c::pressedOutOfScaleOutline), col (c::pressedOutOfScaleText), col (c::pressedOutOfScaleSuffix), col (c::pressedOutOfScaleBar) }
                   : Colours { col (c::outOfScaleFill), col (c::outOfScaleOutline), col (c::outOfScaleText), col (c::outOfScaleSuffix), col (c::outOfScaleBar) };
}

// Ignores the button's own highlight and down flags and uses pressed, which mouse and keyboard
// presses both set.
void ChordStockButton::paintButton (juce::Graphics& g, bool, bool)
{
    const auto colours = coloursForState();
    const auto thickness = scaler.scaleFloat (pressed ? 3.0f : 1.0f);
    const auto corner = scaler.scaleFloat (10.0f);

    // A tab: rounded on top, square at the bottom where it meets the panel.
    const auto tab = [corner] (juce::Rectangle<float> r)
    {
        juce::Path path;
        path.addRoundedRectangle (r.getX(), r.getY(), r.getWidth(), r.getHeight(), corner, corner, true, true, false, false);
        return path;
    };

    const auto bounds = getLocalBounds().toFloat();
    g.setColour (colours.fill);
    g.fillPath (tab (bounds));

    // The step focus replaces only the outline colour; fill, text and bar still show the slot's
    // state.
    const auto focused = context.stepFocus.isFocused (chord.get());
    g.setColour (focused ? themeColour (colours::chordStock::focusedOutline) : colours.outline);
    // A stroke is centred on its path, so the tab is inset by half the thickness. A pressed slot's
    // 3 px line moves in by 1.5 px and its outer edge meets the bounds instead of being clipped.
    g.strokePath (tab (bounds.reduced (thickness / 2.0f)), juce::PathStrokeType (thickness));

    g.setColour (colours.bar);
    g.fillRect (scaler.scale (22, 7, 26, 4));

    paintLabel (g, colours);
}

void ChordStockButton::paintLabel (juce::Graphics& g, const Colours& colours) const
{
    const auto label = chord->isEmpty() ? ChordLabel { "-", {} } : splitChordLabel (chord->getName(), ChordLabelStyle::chordStock);

    // One line or two in the 66 × 26 box, the font shrunk as far as the widest names need.
    g.setColour (colours.text);
    textfit::drawLines (g, label.getLines(), scaler.font (14.0f), scaler.scale (2, 17, 66, 26).toFloat(), juce::Justification::centred);

    // The suffix sits below the name box, which ends at 17 + 26 = 43; this one runs from 47 to 57
    // in the 60 high slot.
    g.setColour (colours.suffix);
    textfit::drawText (g, label.voicingSuffix, scaler.font (10.0f), scaler.scale (20, 47, 30, 10).toFloat(), juce::Justification::centred);
}

void ChordStockButton::showTip (juce::Point<int> screenPosition, const juce::String& tip)
{
    lastTipText = tip;
    context.tooltips.displayTip (screenPosition, tip);
}

} // namespace chord_velvane::ui::simple
