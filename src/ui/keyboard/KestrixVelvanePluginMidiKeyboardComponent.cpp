/*
 * Draws a piano keyboard that highlights the notes of the focused items, edits them by mouse and
 * sounds the pressed keys. A press takes two separate paths: the mouse callbacks change the notes
 * through the focus manager, while the keyboard state's note-on and note-off go to the bridge for
 * sound. Changes come back through stepDataChanged() and focusChanged(), which rebuild shownNotes;
 * painting, the spoken value and scrolling all read that list. Listeners added in the constructor
 * or on a focus change have to be removed before the component goes.
 */
#include "ui/keyboard/KestrixVelvanePluginMidiKeyboardComponent.h"

#include "engine/MidiMessageBridge.h"
#include "model/editing/StepPlacement.h"
#include "model/editing/UndoConvention.h"
#include "ui/look/EditorFonts.h"
#include "ui/look/ThemeColours.h"
#include "ui/widgets/AccessibleControl.h"
#include "ui/widgets/NoteNames.h"

#include <algorithm>
#include <array>

namespace chord_velvane::ui::simple
{

namespace
{
    constexpr int designWhiteKeyWidth = 24;
    constexpr float blackKeyLengthProportion = 28.0f / 44.0f;
    constexpr float blackKeyWidthProportion = 17.0f / 24.0f;
    // Passed to the bridge as the length of a key press, whose end is not known yet:
    // handleNoteOff() ends the note.
    constexpr double heldLength = -1.0;

    bool isBlackKey (int midiNoteNumber)
    {
        return juce::MidiMessage::isMidiNoteBlack (midiNoteNumber);
    }
} // namespace

KestrixVelvanePluginMidiKeyboardComponent::KestrixVelvanePluginMidiKeyboardComponent (juce::MidiKeyboardState& heldKeys,
                                                                                      std::shared_ptr<juce::UndoManager> undo,
                                                                                      MidiMessageBridge& noteBridge,
                                                                                      StepDataFocusManager& focusManager,
                                                                                      KeyScaleStateManager& keyScaleManager)
    : juce::MidiKeyboardComponent (heldKeys, horizontalKeyboard)
    , keyboardState (heldKeys)
    , undoManager (std::move (undo))
    , bridge (noteBridge)
    , focus (focusManager)
    , keyScale (keyScaleManager)
{
    setName ("KestrixVelvanePluginMidiKeyboardComponent");
    setTitle ("Keyboard");
    makeKeyboardFocusable (*this); // reached with Tab, never focused by a click
    setLookAndFeel (&look);
    setBlackNoteLengthProportion (blackKeyLengthProportion);
    setBlackNoteWidthProportion (blackKeyWidthProportion);
    // The strip's 42 white keys are six octaves, so a view starting at 48 reaches up to 119.
    setLowestVisibleKey (48);
    setKeyPressBaseOctave (6);

    // The scroll buttons are taken away, not switched off: switching them off would also stop
    // the wheel from scrolling. The strip shows 42 white keys.
    removeAllChildren();

    focus.addListener (this);
    keyScale.addListener (this);
    observeFocusedItems();
    // Runs after the items are observed, because it collects the notes from them. There is no
    // width yet, so scrollToShowNotes() returns at once and the first layout does the scrolling.
    updateShownNotes();
}

KestrixVelvanePluginMidiKeyboardComponent::~KestrixVelvanePluginMidiKeyboardComponent()
{
    // Destroyed while a key is held (the window closed): a key waiting to sound never does,
    // and a sounding one gets its note-off, through handleNoteOff, as a release would.
    bridge.cancel (this);
    // Channel 0 means all channels. This has to happen in this destructor: by the time the base
    // class's runs, the handleNoteOff() override is gone and the bridge would hear nothing.
    keyboardState.allNotesOff (0);

    stopObservingItems();
    keyScale.removeListener (this);
    focus.removeListener (this);
    setLookAndFeel (nullptr);
}

std::unique_ptr<juce::AccessibilityHandler> KestrixVelvanePluginMidiKeyboardComponent::createAccessibilityHandler()
{
    // The screen reader reads the notes the keys show after the title: "Keyboard, C3 E3 G3".
    return std::make_unique<juce::AccessibilityHandler> (*this, juce::AccessibilityRole::group, juce::AccessibilityActions(),
                                                         createReadOnlyValue ([this]
                                                                              { return shownNotesText(); }));
}

juce::String KestrixVelvanePluginMidiKeyboardComponent::shownNotesText() const
{
    return shownNotes.isEmpty() ? juce::String ("no notes") : noteNamesText (shownNotes);
}

void KestrixVelvanePluginMidiKeyboardComponent::resized()
{
    const auto scaledKeyWidth = scaler.scaleFloat ((float) designWhiteKeyWidth);
    // A scaled width of 0 or less is replaced by the design width, so key positions keep a usable
    // unit. A changed key width makes the base class call resized() again; that nested pass finds
    // the width unchanged and goes no deeper.
    setKeyWidth (scaledKeyWidth > 0.0f ? scaledKeyWidth : (float) designWhiteKeyWidth);
    juce::MidiKeyboardComponent::resized();

    // Only the first layout: later ones come from scrolling, which the wheel must keep.
    if (!laidOut && getWidth() > 0)
    {
        // Set before scrolling, since a moved view lays the keyboard out again and would otherwise
        // come back in here.
        laidOut = true;
        scrollToShowNotes();
    }
}

//==============================================================================
bool KestrixVelvanePluginMidiKeyboardComponent::areNotesVisible (const juce::Array<int>& notes) const
{
    constexpr auto tolerance = 0.01f;
    for (const auto note : notes)
    {
        // getKeyStartPosition() is relative to the scrolled view, while getKeyPosition() counts
        // from note 0, so only its length is used here.
        const auto key = getKeyStartPosition (note);
        const auto end = key + getKeyPosition (note, getKeyWidth()).getLength();
        if (key < -tolerance || end > (float) getWidth() + tolerance)
            return false;
    }
    return true;
}

void KestrixVelvanePluginMidiKeyboardComponent::scrollToShowNotes()
{
    if (shownNotes.isEmpty() || getWidth() <= 0 || areNotesVisible (shownNotes))
        return;

    const auto [lowest, highest] = std::minmax_element (shownNotes.begin(), shownNotes.end());
    setLowestVisibleKey (lowestVisibleKeyShowing (*lowest, *highest));
}

int KestrixVelvanePluginMidiKeyboardComponent::lowestVisibleKeyShowing (int lowestNote, int highestNote) const
{
    // The strip starts on a white key, so the view moves in whole white keys.
    const auto whiteKeyAtOrBelow = [] (int note)
    { return isBlackKey (note) ? note - 1 : note; };
    const auto startOf = [this] (int note)
    { return getKeyPosition (note, getKeyWidth()).getStart(); };
    const auto endOf = [this] (int note)
    { return getKeyPosition (note, getKeyWidth()).getEnd(); };

    const auto firstShown = whiteKeyAtOrBelow (lowestNote);
    const auto current = getLowestVisibleKey();

    // Down to the lowest note when it lies below the view.
    if (startOf (lowestNote) < startOf (current))
        return firstShown;

    // Up, one white key at a time, until the highest note's key ends inside the view; never past
    // the lowest note, so a chord wider than the strip shows from its bottom.
    auto first = whiteKeyAtOrBelow (current);
    // With 24-pixel keys and a 1008-pixel strip starting at 48, a highest note of 124 needs 1752 -
    // 672 = 1080 pixels. For a lowest note of 60 the loop steps through 48, 50, 52 and 53, where
    // 1752 - 744 = 1008 fits, and 53 is returned. A step is 2 when a black key follows, otherwise
    // 1.
    const auto visibleWidth = (float) getWidth() + 0.01f;
    while (first < firstShown && endOf (highestNote) - startOf (first) > visibleWidth)
        first += isBlackKey (first + 1) ? 2 : 1;

    return first;
}

juce::Range<float> KestrixVelvanePluginMidiKeyboardComponent::getKeyPosition (int midiNoteNumber, float whiteKeyWidth) const
{
    // Black keys sit centred on the boundary between their two white neighbours.
    static const auto offsets = []
    {
        const auto r = blackKeyWidthProportion;
        return std::array<float, 12> { 0.0f, 1.0f - r / 2.0f, 1.0f, 2.0f - r / 2.0f, 2.0f, 3.0f,
                                       4.0f - r / 2.0f, 4.0f, 5.0f - r / 2.0f, 5.0f, 6.0f - r / 2.0f, 6.0f };
    }();

    const auto pitchClass = midiNoteNumber % 12;
    // Counted from note 0 in white key widths, seven to an octave. For 61 at width 24 the start is
    // 24 × (1 - 17/48) + 7 × 24 × 5 = 15.5 + 840 = 855.5 and the end 872.5, centred on the
    // boundary at 864.
    const auto start = whiteKeyWidth * offsets[(size_t) pitchClass] + 7.0f * whiteKeyWidth * (float) (midiNoteNumber / 12);
    const auto width = isBlackKey (midiNoteNumber) ? blackKeyWidthProportion * whiteKeyWidth : whiteKeyWidth;
    return { start, start + width };
}

//==============================================================================
juce::Colour KestrixVelvanePluginMidiKeyboardComponent::dimmedOutsideKeyScale (int midiNoteNumber, juce::Colour colour) const
{
    if (keyScale.isPitchInKeyScale (midiNoteNumber))
        return colour;
    return colour.interpolatedWith (themeColour (colours::keyboard::outOfScaleDim), 0.5f);
}

void KestrixVelvanePluginMidiKeyboardComponent::drawWhiteNote (int midiNoteNumber, juce::Graphics& g, juce::Rectangle<float> area,
                                                               bool isDown, bool isOver, juce::Colour lineColour, juce::Colour textColour)
{
    auto fill = findColour (whiteNoteColourId);
    if (shownNotes.contains (midiNoteNumber))
        fill = themeColour (colours::keyboard::shownNote);
    else
    {
        if (isDown)
            fill = findColour (keyDownOverlayColourId);
        if (isOver)
            fill = fill.overlaidWith (findColour (mouseOverKeyOverlayColourId));
    }

    // Made opaque because the down colour replaces the white fill and may be translucent, which
    // would let what is underneath show.
    g.setColour (dimmedOutsideKeyScale (midiNoteNumber, fill).withAlpha (1.0f));
    g.fillRect (area);

    if (const auto text = getWhiteNoteText (midiNoteNumber); text.isNotEmpty())
    {
        const auto fontHeight = juce::jmin (0.9f * (float) designWhiteKeyWidth, 12.0f) * scaler.getRatio();
        g.setColour (textColour);
        // The embedded face itself: a font by the default name would be looked up through JUCE's
        // default look, which reads the system's fonts.
        const auto& face = EditorTypefaces::get().regular;
        g.setFont ((face != nullptr ? juce::Font (face) : juce::Font()).withHeight (fontHeight).withHorizontalScale (0.8f));
        g.drawText (text, area.withTrimmedLeft (1.0f).withTrimmedBottom (2.0f), juce::Justification::centredBottom, false);
    }

    if (!lineColour.isTransparent())
    {
        g.setColour (lineColour);
        // A key draws just its left edge, which also closes the key before it; the last key has
        // none after it and draws its right edge too.
        g.fillRect (area.withWidth (1.0f));
        if (midiNoteNumber == getRangeEnd())
            g.fillRect (area.withLeft (area.getRight() - 1.0f));
    }
}

void KestrixVelvanePluginMidiKeyboardComponent::drawBlackNote (int midiNoteNumber, juce::Graphics& g, juce::Rectangle<float> area,
                                                               bool isDown, bool isOver, juce::Colour noteFillColour)
{
    auto base = noteFillColour;
    auto fill = base;
    if (shownNotes.contains (midiNoteNumber))
        fill = themeColour (colours::keyboard::shownNote);
    else
    {
        if (isDown)
            fill = fill.overlaidWith (findColour (keyDownOverlayColourId));
        if (isOver)
            fill = fill.overlaidWith (findColour (mouseOverKeyOverlayColourId));
    }

    fill = dimmedOutsideKeyScale (midiNoteNumber, fill);
    // The base is dimmed along with the fill, so the two still compare equal on a key with no
    // highlight, and the frame matches the dimmed key.
    base = dimmedOutsideKeyScale (midiNoteNumber, base);

    g.setColour (base);
    g.fillRect (area);
    if (fill != base)
    {
        // A frame of the key's own colour stays on the left, right and bottom.
        const auto frame = scaler.scaleFloat (1.0f);
        g.setColour (fill);
        g.fillRect (area.getX() + frame, area.getY(), area.getWidth() - 2.0f * frame, area.getHeight() - frame);
    }
}

//==============================================================================
bool KestrixVelvanePluginMidiKeyboardComponent::focusIsEditable() const
{
    const auto focused = focus.getFocused();
    if (focused.empty())
        return false;
    const auto& first = *focused.front();
    return StepPlacement::isStep (first) || StepPlacement::isChordSlot (first);
}

bool KestrixVelvanePluginMidiKeyboardComponent::mouseDownOnKey (int midiNoteNumber, const juce::MouseEvent&)
{
    if (focusIsEditable())
    {
        // mouseDraggedToKey() begins no transaction, so the notes of one stroke over several keys
        // belong with this one until the mouse goes up.
        beginTransaction (undoManager.get(), TransactionNames::keyboardToggleNote);
        focus.toggleNoteInFocus (midiNoteNumber);
        // Read after the toggle, so shownNotes has to be up to date by then through
        // stepDataChanged(). Pressing 60 when it is not shown adds it and the drag goes on adding;
        // pressing it when shown removes it and the drag goes on removing.
        dragMode = shownNotes.contains (midiNoteNumber) ? 1 : -1;
    }
    return true; // the note sounds either way
}

bool KestrixVelvanePluginMidiKeyboardComponent::mouseDraggedToKey (int midiNoteNumber, const juce::MouseEvent&)
{
    if (focusIsEditable())
    {
        // Adds or removes rather than toggles, so crossing the same key twice leaves it in the
        // same state.
        if (dragMode == 1)
            focus.addNoteToFocus (midiNoteNumber);
        else if (dragMode == -1)
            focus.removeNoteFromFocus (midiNoteNumber);
    }
    return true;
}

void KestrixVelvanePluginMidiKeyboardComponent::mouseUpOnKey (int, const juce::MouseEvent&)
{
    beginEmptyTransaction (undoManager.get());
}

void KestrixVelvanePluginMidiKeyboardComponent::handleNoteOn (juce::MidiKeyboardState*, int, int midiNoteNumber, float)
{
    // The owner pointer given here is the one sendNoteOff() and cancel() get, so they reach this
    // keyboard's notes. The velocity passed in is not used: a press sounds with auditionVelocity.
    bridge.schedule (this, plainNoteKind, midiNoteNumber, auditionVelocity, heldLength, 0.0);
    // The base handler is not called, so the repaint is requested here.
    repaint();
}

void KestrixVelvanePluginMidiKeyboardComponent::handleNoteOff (juce::MidiKeyboardState*, int, int midiNoteNumber, float)
{
    bridge.sendNoteOff (this, midiNoteNumber);
    repaint();
}

//==============================================================================
void KestrixVelvanePluginMidiKeyboardComponent::stepDataChanged (BaseStepData&)
{
    updateShownNotes();
    repaint();
}

void KestrixVelvanePluginMidiKeyboardComponent::focusChanged()
{
    // The old items must be let go first, as observeFocusedItems() overwrites the list that says
    // which ones to leave.
    stopObservingItems();
    observeFocusedItems();
    updateShownNotes();
    repaint();
}

void KestrixVelvanePluginMidiKeyboardComponent::observeFocusedItems()
{
    observedItems = focus.getFocused();
    for (const auto& item : observedItems)
        item->addListener (this);
}

void KestrixVelvanePluginMidiKeyboardComponent::stopObservingItems()
{
    for (const auto& item : observedItems)
        item->removeListener (this);
    observedItems.clear();
}

void KestrixVelvanePluginMidiKeyboardComponent::updateShownNotes()
{
    const auto before = shownNotes;
    shownNotes.clearQuick();
    for (const auto& item : observedItems)
        for (const auto note : item->getNoteNumbers())
            shownNotes.addIfNotAlreadyThere (note);

    // Compared so that an edit leaving the notes as they were neither announces a new value to the
    // screen reader nor moves a view the user has scrolled.
    if (shownNotes != before)
    {
        notifyValueChanged (*this);
        scrollToShowNotes();
    }
}

} // namespace chord_velvane::ui::simple
