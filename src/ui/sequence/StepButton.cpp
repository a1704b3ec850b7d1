/*
 * Ties one grid cell to whichever StepData sits at its index on the current page, and turns
 * presses into sound, focus changes and drags. A mouse or key press goes through press(), which
 * schedules the step's notes, changes the focus and fills the drag payload; the release goes
 * through finishPress(), which settles the focus and empties the payload. A page change swaps the
 * attached step in attachTo(), while a change in the step itself rebuilds its texts. Notes are
 * scheduled and released with this button as their owner, so a press needs its matching release.
 */
#include "ui/sequence/StepButton.h"

#include "chords/ChordLabel.h"
#include "engine/MidiMessageBridge.h"
#include "model/editing/DropOperations.h"
#include "ui/look/DrawingPrimitives.h"
#include "ui/look/TextFit.h"
#include "ui/look/ThemeColours.h"
#include "ui/widgets/ButtonTip.h"
#include "ui/widgets/DragTargets.h"
#include "ui/widgets/NoteNames.h"

namespace chord_velvane::ui::simple
{

namespace
{
    constexpr const char* draggedKind = "StepData";
} // namespace

StepButton::StepButton (int stepIndexToUse, const SequenceContext& contextToUse, const PlayingStepHighlight& highlightToUse)
    : stepIndex (stepIndexToUse)
    , context (contextToUse)
    , highlight (highlightToUse)
{
    setName ("StepButton" + juce::String (stepIndex));
    // The step has to be attached before anything reads it: apart from attachTo(), the methods use
    // step without a null test.
    attachTo (context.sequenceFocus.getCurrentPageData()->getStep (stepIndex));
    context.sequenceFocus.addListener (this);
    context.stepFocus.addListener (this);
}

StepButton::~StepButton()
{
    context.bridge.silence (this); // destroyed mid-press (the window closed): no note hangs
    context.stepFocus.removeListener (this);
    context.sequenceFocus.removeListener (this);
    step->removeListener (this);
}

void StepButton::attachTo (std::shared_ptr<StepData> newStep)
{
    // Null only on the first call, from the constructor. Later the old step must lose its listener
    // before the pointer is replaced, or it would go on reporting changes to a button that shows
    // another step.
    if (step != nullptr)
        step->removeListener (this);

    step = std::move (newStep);
    step->addListener (this);
    showStepText();
}

//==============================================================================
void StepButton::mouseEnter (const juce::MouseEvent& e)
{
    showStepText();
    mouseMove (e);
}

void StepButton::mouseMove (const juce::MouseEvent& e)
{
    if (tooltipText.isNotEmpty())
        showTip (e.getScreenPosition(), tooltipText);
}

void StepButton::mouseExit (const juce::MouseEvent&)
{
    context.tooltips.hideTip();
}

void StepButton::mouseDown (const juce::MouseEvent& e)
{
    // Mouse and keyboard presses share one note owner, one payload and one selectionChangedOnPress
    // flag, so a mouse press is ignored while a key holds the button.
    if (!e.mods.isLeftButtonDown() || !isEnabled() || isHeldByKeyboard())
        return;

    press (e.mods);
}

void StepButton::press (const juce::ModifierKeys& mods)
{
    for (const auto& note : step->getNotes())
        context.bridge.schedule (this, plainNoteKind, note->getNoteNumber(), note->getVelocity(), -1.0, 0.0);

    selectionChangedOnPress = changeSelection (mods);

    // Filled after the selection change, so that pressing an unfocused step drags that step and
    // not the ones focused before.
    const auto& focused = context.sequenceFocus.getFocusedSteps();
    dragPayload.fill (StepDataList (focused.begin(), focused.end()));
}

// Compares the focus before and after the press and returns whether it differs. A plain press on a
// step that is already focused changes nothing, which keeps a group of focused steps together for
// a drag.
bool StepButton::changeSelection (const juce::ModifierKeys& mods)
{
    auto& focus = context.sequenceFocus;
    const auto before = focus.getFocusedSteps();
    const auto page = focus.getCurrentPage();
    const auto ctrl = mods.isCommandDown();
    const auto shift = mods.isShiftDown();

    if (ctrl && !shift)
        focus.toggleFocus (stepIndex);
    else if (shift && !ctrl)
        focus.setFocusRange (page, stepIndex);
    else if (shift)
        focus.focusRange (page, stepIndex);
    else if (!focus.isStepFocused (page, stepIndex))
        focus.focusSingle (stepIndex);

    return focus.getFocusedSteps() != before;
}

void StepButton::mouseDrag (const juce::MouseEvent& e)
{
    // press() fills the payload and finishPress() empties it, so outside a press there is no drag
    // feedback.
    if (!e.mods.isLeftButtonDown() || dragPayload.isEmpty())
        return;

    showTip (e.getScreenPosition(), dropFeedbackAt (*this, dragPayload, e.getScreenPosition(), draggedKind));
}

void StepButton::mouseUp (const juce::MouseEvent& e)
{
    // JUCE still reports the button that was let go in mouseUp, so the left-button test works here
    // as it does in mouseDown().
    if (!e.mods.isLeftButtonDown() || !isEnabled() || isHeldByKeyboard())
        return;

    context.bridge.release (this);
    // The drop must come before finishPress() empties the payload; its return value tells
    // finishPress() whether to treat the release as a click.
    finishPress (dropPayloadAt (*this, dragPayload, e.getScreenPosition()));

    // The tip may still hold drag feedback, so over this button the chord's text replaces it.
    if (contains (e.getPosition()) && tooltipText.isNotEmpty())
        showTip (e.getScreenPosition(), tooltipText);
}

void StepButton::releaseFromKeyboard()
{
    context.bridge.release (this);
    finishPress (true);
}

// With steps 1 and 3 focused, a plain click on 3 leaves the flag false and narrows the focus to 3.
// A Ctrl click that adds 3 to a focused 1 sets the flag, so both stay focused.
void StepButton::finishPress (bool wasClick)
{
    // A click focuses only this one, unless its press changed the focus already.
    if (wasClick && !selectionChangedOnPress)
        context.sequenceFocus.focusSingle (stepIndex);

    dragPayload.clear();
}

bool StepButton::isSelectedForAccessibility() const
{
    return context.sequenceFocus.isStepFocused (context.sequenceFocus.getCurrentPage(), stepIndex);
}

//==============================================================================
int StepButton::queryDrop (const StepDataDragPayload& payload)
{
    return DropOperations::queryStepDrop (payload, *step);
}

void StepButton::acceptDrop (const StepDataDragPayload& payload)
{
    DropOperations::acceptStepDrop (payload, context.sequenceFocus, context.sequenceFocus.getCurrentPage(), stepIndex);
}

//==============================================================================
void StepButton::stepDataChanged (BaseStepData&)
{
    // The text is rebuilt first because the tip refresh below is handed tooltipText.
    showStepText();
    refreshTipUnderMouse (*this, context.tooltips, tooltipText, [this] (juce::Point<int> position, const juce::String& tip)
                          { showTip (position, tip); });
    repaint();
}

void StepButton::focusedPageChanged (std::shared_ptr<PageData>, std::shared_ptr<PageData> current)
{
    attachTo (current->getStep (stepIndex));
    repaint();
}

void StepButton::paintButton (juce::Graphics& g, bool, bool)
{
    namespace c = colours::stepButton;
    // Playing outranks focus: a step that is both gets the plain fill with the thicker playing
    // outline.
    const auto playing = highlight.getHighlightedStep() == stepIndex;
    const auto focused = context.stepFocus.isFocused (step.get());

    const auto fill = focused && !playing ? c::focusedFill : c::fill;
    const auto outline = playing ? c::playingOutline : (focused ? c::focusedOutline : c::outline);
    const auto thickness = scaler.scaleFloat (playing ? 2.0f : 1.0f);
    const auto corner = scaler.scaleFloat (4.0f);

    drawing::framedRectangle (g, getLocalBounds().toFloat(), themeColour (fill), themeColour (outline), corner, thickness);

    if (step->isEmpty())
    {
        g.setColour (themeColour (c::emptyMark));
        // Centred in the 60-unit design width: 22 + 16 + 22 = 60.
        g.fillRoundedRectangle (scaler.scale (22, 22, 16, 16).toFloat(), corner);
        return;
    }

    // A filled step keeps its mark, smaller, above its chord's name, so that a bar reads as a
    // progression.
    g.setColour (themeColour (c::notesMark));
    g.fillRoundedRectangle (scaler.scale (26, 6, 8, 8).toFloat(), scaler.scaleFloat (2.0f));
    paintChordName (g);
}

void StepButton::paintChordName (juce::Graphics& g) const
{
    namespace c = colours::stepButton;
    const auto label = splitChordLabel (step->getName(), ChordLabelStyle::chordStock);

    g.setColour (themeColour (c::chordName));
    // The name's area ends at 17 + 28 = 45, one design unit above the voicing suffix at 46.
    textfit::drawLines (g, label.getLines(), scaler.font (12.0f), scaler.scale (3, 17, 54, 28).toFloat(), juce::Justification::centred);

    g.setColour (themeColour (c::voicingSuffix));
    textfit::drawText (g, label.voicingSuffix, scaler.font (9.0f), scaler.scale (15, 46, 30, 10).toFloat(), juce::Justification::centred);
}

void StepButton::showTip (juce::Point<int> screenPosition, const juce::String& tip)
{
    lastTipText = tip;
    context.tooltips.displayTip (screenPosition, tip);
}

// An empty step gets an empty tooltip, which the mouse handlers take as nothing to show. Indices
// count from zero but are spoken from one: stepIndex 4 on page 0 reads "Step 5, page 1".
void StepButton::showStepText()
{
    tooltipText = step->isEmpty() ? juce::String()
                                  : step->getName() + "\r\n" + noteNamesText (step->getNoteNumbers());

    const auto place = "Step " + juce::String (stepIndex + 1) + ", page " + juce::String (context.sequenceFocus.getCurrentPage() + 1);
    setAccessibleTitle (*this, chordPlaceTitle (place, step->isEmpty(), step->getName()));
}

} // namespace chord_velvane::ui::simple
