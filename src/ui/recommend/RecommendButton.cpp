/*
 * Shows the chord in one slot of a paged list, plays it and drops it on a target. The shown chord
 * follows the page, while a press pins its own chord, which stays the one played, dragged and
 * dropped until the release. Mouse and keyboard presses share the start step; only a mouse release
 * adds the drop. The drag payload and the focus override are shared through the context, so they
 * are filled at the start of a press and cleared at its end.
 */
#include "ui/recommend/RecommendButton.h"

#include "chords/ChordLabel.h"
#include "model/editing/StepDataDroppableComponent.h"
#include "ui/look/ThemeColours.h"
#include "ui/widgets/NoteNames.h"

namespace chord_velvane::ui::simple
{

// The chord stays null here: chordInSlot is virtual and reaches the derived class only once its
// own constructor runs, so that constructor makes the first showCurrentSlot call.
RecommendButton::RecommendButton (const RecommendPanelContext& contextToUse,
                                  PageStateManager& pagesToUse,
                                  RootPolyStateManager& rootPolyToUse,
                                  int positionOnPage,
                                  int numItemsPerPage,
                                  const juce::String& transactionName)
    : context (contextToUse)
    , pages (pagesToUse)
    , rootPoly (rootPolyToUse)
    , position (positionOnPage)
    , itemsPerPage (numItemsPerPage)
    , noteOnTransactionName (transactionName)
{
    context.stepFocus.addListener (this);
    pages.addListener (this);
    context.keyScale.addListener (this);
    rootPoly.addListener (this);
}

RecommendButton::~RecommendButton()
{
    // Destroyed mid-press (the window closed): the chord ends and the override goes with it.
    context.mainController.silenceSource (this);
    // The shared override and payload are cleared only if this button is playing, so destroying an
    // idle button leaves another button's press alone.
    if (playingChord != nullptr)
        forgetPlayingChord();

    if (chord != nullptr)
        chord->removeListener (this);

    rootPoly.removeListener (this);
    context.keyScale.removeListener (this);
    pages.removeListener (this);
    context.stepFocus.removeListener (this);
}

void RecommendButton::showCurrentSlot()
{
    // Stop listening to the old chord first, or its later edits would still refresh this button.
    if (chord != nullptr)
        chord->removeListener (this);

    // Slots run on across pages: current page 2 with 16 items per page and position 5 gives slot
    // 37.
    chord = chordInSlot (pages.getCurrentPage() * itemsPerPage + position);
    jassert (chord != nullptr);
    chord->addListener (this);
    chordNotesChanged();
}

RecommendChordState RecommendButton::getChordState() const
{
    return recommendChordState (*chord, context.keyScale, rootPoly);
}

bool RecommendButton::isDrawnPressed() const
{
    // Compares the object, not the notes: an equal chord in another slot does not light this
    // button.
    return isDown() || (!chord->isEmpty() && context.stepFocus.getOverride() == chord);
}

void RecommendButton::paintButton (juce::Graphics& g, bool, bool)
{
    const auto state = getChordState();

    if (state == RecommendChordState::empty)
        return;

    const auto colours = recommendButtonColours (state, isDrawnPressed());
    const auto label = splitChordLabel (getButtonText(), ChordLabelStyle::recommendationButton);
    painter.drawRecommendButton (g, *this,
                              { themeColour (colours.fill), themeColour (colours.outline), themeColour (colours.name), themeColour (colours.suffix) },
                              label.mainText, label.voicingSuffix);
}

//==============================================================================
void RecommendButton::stepDataChanged (BaseStepData&) { chordNotesChanged(); }
void RecommendButton::focusChanged() { repaint(); }
void RecommendButton::currentPageChanged (int) { showCurrentSlot(); }

void RecommendButton::chordNotesChanged()
{
    // The full name too: a long name is drawn smaller (or narrower) on the pad.
    tooltipText = chord->isEmpty() ? juce::String() : chord->getName() + "\r\n" + noteNamesText (chord->getNoteNumbers());
    setButtonText (chord->getName());

    // Spoken numbers start at 1 and run on across pages: slot 37 is read as 38.
    const auto number = pages.getCurrentPage() * itemsPerPage + position + 1;
    setAccessibleTitle (*this, chordPlaceTitle (getListName() + " " + juce::String (number), chord->isEmpty(), chord->getName()));
    repaint();
}

//==============================================================================
void RecommendButton::showTooltip (const juce::MouseEvent& e, const juce::String& tip)
{
    if (context.tooltipWindow != nullptr && tip.isNotEmpty())
        context.tooltipWindow->displayTip (e.getScreenPosition(), tip);
}

void RecommendButton::hideTooltip()
{
    if (context.tooltipWindow != nullptr)
        context.tooltipWindow->hideTip();
}

void RecommendButton::mouseEnter (const juce::MouseEvent& e)
{
    juce::TextButton::mouseEnter (e);
    showTooltip (e, tooltipText);
}

void RecommendButton::mouseMove (const juce::MouseEvent& e)
{
    juce::TextButton::mouseMove (e);
    showTooltip (e, tooltipText);
}

void RecommendButton::mouseExit (const juce::MouseEvent& e)
{
    juce::TextButton::mouseExit (e);
    hideTooltip();
}

void RecommendButton::mouseDown (const juce::MouseEvent& e)
{
    // Returning before the base call keeps an empty button from going down, and leaves a keyboard
    // press undisturbed by the mouse.
    if (chord->isEmpty() || isHeldByKeyboard())
        return;

    juce::TextButton::mouseDown (e);
    if (startPlaying())
        dragOut.begin();
}

bool RecommendButton::startPlaying()
{
    if (chord->isEmpty() || playingChord != nullptr)
        return false;

    // Held apart from the shown chord, since a page change during the press replaces that one.
    playingChord = chord;
    context.mainController.triggerChord (this, playingChord->getNoteNumbers(), noteOnTransactionName);
    context.dragPayload.fill ({ playingChord });
    context.stepFocus.setOverride (playingChord);
    repaint();
    return true;
}

void RecommendButton::stopPlaying()
{
    if (playingChord == nullptr)
        return;

    context.mainController.releaseSource (this);
    forgetPlayingChord();
}

// Does not end the notes; callers release or silence the source first.
void RecommendButton::forgetPlayingChord()
{
    context.stepFocus.clearOverride();
    context.dragPayload.clear();
    playingChord = nullptr;
    repaint();
}

void RecommendButton::mouseDrag (const juce::MouseEvent& e)
{
    if (playingChord == nullptr)
        return;

    juce::TextButton::mouseDrag (e);
    showTooltip (e, "Paste:" + playingChord->getName());
    dragOut.dragChordOutIfOutsideWindow (e, *playingChord);
}

void RecommendButton::mouseUp (const juce::MouseEvent& e)
{
    if (playingChord == nullptr || isHeldByKeyboard())
        return;

    juce::TextButton::mouseUp (e);
    context.mainController.releaseSource (this);

    // A release carries the buttons as they were before it: only the left button drops.
    if (e.mods.isLeftButtonDown())
        dropOntoTargetUnderMouse (e);

    // Comes after the drop, which still needs the payload that this clears.
    forgetPlayingChord();

    if (getLocalBounds().contains (e.getPosition()))
        showTooltip (e, tooltipText);
    else
        hideTooltip();
}

void RecommendButton::dropOntoTargetUnderMouse (const juce::MouseEvent& e)
{
    // Hidden first so that the hit test below cannot find the tip window, itself a child of the
    // editor, instead of the target.
    hideTooltip();
    auto* window = getTopLevelComponent();
    const auto where = e.getEventRelativeTo (window).getPosition();

    if (!window->getLocalBounds().contains (where))
        return;

    // The hit test returns the innermost component, which may be a child of the target, so the
    // search walks outwards; the first target found takes the drop and ends it.
    for (auto* c = window->getComponentAt (where); c != nullptr; c = c->getParentComponent())
    {
        if (auto* target = dynamic_cast<StepDataDroppableComponent*> (c))
        {
            target->acceptDrop (context.dragPayload);
            return;
        }
    }
}

} // namespace chord_velvane::ui::simple
